// Rosters and results brought from Windows carry code-page-932 names on disk.
// The program keeps such a name decoded; each file is opened by that name,
// saved over in place (no UTF-8 twin appears beside it), and copy, rename,
// delete, the backup and the record import take it along with its rules and
// record.
#include "datamgmt/DataOps.h"
#include "platform/SafeWrite.h"
#include "record/RecordFile.h"
#include "record/RecordImport.h"
#include "results/ResultFile.h"
#include "roster/RosterFile.h"
#include "rules/RulesFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "1年1組.MEM", its rules and its record, and "結果.RLT", in code page 932.
const QByteArray kCpRoster = QByteArray("1\x94\x4e"
                                        "1\x91\x67.MEM");
// Companion names append their extension to the whole roster name, .MEM included, so the result
// ends in .MEM.RUL. The definitions run from top to bottom, so kCpRoster has to stay above the two
// names built from it.
const QByteArray kCpRules = kCpRoster + ".RUL";
const QByteArray kCpRecord = kCpRoster + ".REC";
// The first byte, 8c, can only continue a UTF-8 sequence and not start one, so no UTF-8 reading of
// this name succeeds.
const QByteArray kCpResult = QByteArray("\x8c\x8b\x89\xca.RLT");

QByteArray Utf8(const char *text) { return QString::fromUtf8(text).toUtf8(); }

// Writes through the system calls so that the path bytes reach the file system unconverted. The Qt
// checks return from this helper alone: a failure is recorded, but the calling test runs on.
void Put(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The path is shown in hex because its bytes may not be printable text.
    QVERIFY2(fd >= 0, path.toHex().constData());
    // A short write counts as a failure too, since the byte counts must match.
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

// The file's bytes, or "<missing>".
QByteArray Bytes(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY);
    // The marker makes a missing file differ from real contents without a separate check. Two
    // missing files still compare equal, so a comparison of two Bytes results needs a look at the
    // names as well.
    if (fd < 0)
        return "<missing>";
    QByteArray bytes;
    char buf[4096];
    ssize_t n;
    // A read error ends the loop just as the end of the file does, leaving the bytes gathered so
    // far.
    while ((n = ::read(fd, buf, sizeof buf)) > 0)
        bytes.append(buf, qsizetype(n));
    ::close(fd);
    return bytes;
}

// The names in a folder as the file system spells them, sorted.
QList<QByteArray> Names(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    // A folder that cannot be opened gives the same empty list as an empty folder.
    if (!dir)
        return names;
    while (const dirent *e = ::readdir(dir)) {
        // The name is copied at once because the next readdir call may overwrite the entry.
        const QByteArray name(e->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(dir);
    // readdir promises no order. Sorting is by byte value, so the code-page roster (31 94 ...)
    // comes before its UTF-8 twin (31 e5 ...).
    std::sort(names.begin(), names.end());
    return names;
}

// Puts an expected list into the order Names returns, so tests can write names in whatever order
// reads best.
QList<QByteArray> Sorted(QList<QByteArray> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

const QList<Rules::Member> kMembers{{QStringLiteral("山田太郎"), Sex::Male},
                                    {QStringLiteral("佐藤花子"), Sex::Female}};

// Roster slots count from 1: members[0] goes to MemberName[1], and slot 0 is left alone. Slots
// past the new count are not cleared.
void FillRoster(AppState &st, const QList<Rules::Member> &members)
{
    st.MemberCount = qint16(members.size());
    for (int i = 0; i < members.size(); ++i) {
        st.MemberName[i + 1] = members[i].name;
        st.MemberSex[i + 1] = members[i].sex;
    }
}

// Encodes the members through a fresh state, giving the exact contents expected on disk after a
// save. If the encoder yields nothing, the marker text takes its place.
QByteArray RosterBytes(const QList<Rules::Member> &members)
{
    AppState st;
    FillRoster(st, members);
    return RosterFileBytes(st.MemberName, st.MemberSex, st.MemberCount).value_or("<unwritable>");
}

// Seats count from 0 here, unlike the roster slots in FillRoster. The first member takes seats[0],
// and seats beyond the list keep their default value.
ResultSeats SeatsOf(const QList<Rules::Member> &members)
{
    ResultSeats seats;
    for (int i = 0; i < members.size(); ++i)
        seats[i] = {members[i].name, Sex::FlagOf(members[i].sex)};
    return seats;
}

QByteArray ResultBytes(const QList<Rules::Member> &members) { return ResultFile::Encode(SeatsOf(members)).bytes; }

// The sex is fixed to male, so the name passed in must belong to a male member, as kMembers[0] and
// the third member added in the first test do.
Rules::SeatRules FrontRule(const QString &name)
{
    Rules::SeatRules rules;
    rules.front = {{name, Sex::Male}};
    return rules;
}

// Time, seats and mark are the same on each call; only the file name varies. Records made with
// A.RLT, B.RLT and C.RLT therefore differ in that one field, which tells an old record from a
// rewritten one.
QList<Record::Seating> OneSeating(const QString &file)
{
    const ResultSeats seats = SeatsOf(kMembers);
    return {{QStringLiteral("2026/12/01 09:00"), file, Record::Mark(seats), seats}};
}

} // namespace

class TestWindowsNames : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Raised before use and not reset, so the folders are named 1, 2, 3 and so on, and each test
    // or data row that asks for one starts with untouched files.
    int folders = 0;

    // A new folder with the roster, its rules and its record under their
    // code-page-932 names; returns its path, *native its bytes.
    QString WindowsFolder(QByteArray *native)
    {
        const QString folder = dir.filePath(QString::number(++folders));
        *native = QFile::encodeName(folder);
        // On failure the returned path is null although *native is already set.
        if (::mkdir(native->constData(), 0755) != 0)
            return QString();
        Put(*native + '/' + kCpRoster, RosterBytes(kMembers));
        Put(*native + '/' + kCpRules, Rules::RulesFileBytes(FrontRule(kMembers[0].name)).value_or("<unwritable>"));
        Put(*native + '/' + kCpRecord, Record::RecordFileBytes(OneSeating(QStringLiteral("A.RLT"))).value_or("-"));
        return folder;
    }

private slots:
    // Reads all three files by the decoded name, saves changed contents by that same name, then
    // looks at the raw names on disk to see where the bytes went.
    void rosterWithRulesAndRecordIsSavedInPlace()
    {
        QByteArray native;
        const QString folder = WindowsFolder(&native);
        const QString roster = folder + QStringLiteral("/1年1組.MEM");

        const RosterReadResult read = ReadRosterFile(roster);
        QVERIFY(read.ok());
        QCOMPARE(read.count, 2);
        // Names read from a roster count from 1, so index 2 is the second member.
        QCOMPARE(read.names[2], QStringLiteral("佐藤花子"));
        const Rules::RulesRead rules = Rules::ReadRulesFile(Rules::RulesFilePath(roster));
        QVERIFY(rules.ok());
        QCOMPARE(rules.rules, FrontRule(kMembers[0].name));
        const Record::RecordRead record = Record::ReadRecordFile(Record::RecordFilePath(roster));
        QVERIFY(record.ok());
        QCOMPARE(record.seatings, OneSeating(QStringLiteral("A.RLT")));

        // A third member makes the new roster and rules differ from those on disk, so a save that
        // did nothing would show.
        const QList<Rules::Member> more = kMembers + QList<Rules::Member>{{QStringLiteral("鈴木一郎"), Sex::Male}};
        AppState st;
        FillRoster(st, more);
        QVERIFY(WriteRosterFile(roster, st).ok);
        QVERIFY(Rules::RewriteRulesFile(roster, FrontRule(more[2].name)).ok);
        QVERIFY(Record::WriteRecord(roster, OneSeating(QStringLiteral("B.RLT"))).ok);
        // Had the save gone to a UTF-8 name, the old bytes would still be found under these
        // code-page names.
        QCOMPARE(Bytes(native + '/' + kCpRoster), RosterBytes(more));
        QCOMPARE(Bytes(native + '/' + kCpRules), Rules::RulesFileBytes(FrontRule(more[2].name)).value());
        QCOMPARE(Bytes(native + '/' + kCpRecord),
                 Record::RecordFileBytes(OneSeating(QStringLiteral("B.RLT"))).value());
        // Exactly three names may remain, which also rules out a leftover temporary file.
        QCOMPARE(Names(native), Sorted({kCpRoster, kCpRules, kCpRecord}));

        // Rules taken off: the rules file itself goes.
        QVERIFY(Rules::SaveRules(roster, Rules::SeatRules{}).ok);
        QCOMPARE(Names(native), Sorted({kCpRoster, kCpRecord}));
    }

    void resultIsOpenedAndSavedOver()
    {
        QByteArray native;
        const QString folder = WindowsFolder(&native);
        Put(native + '/' + kCpResult, ResultBytes(kMembers));
        const QString result = folder + QStringLiteral("/結果.RLT");
        const ResultFile::Read read = ResultFile::ReadFile(result);
        QVERIFY(read.ok);
        QCOMPARE(read.records.first(), (ResultSeat{QStringLiteral("山田太郎"), 0}));

        // Exchanging the two seats changes the encoded bytes, so the comparison below can tell the
        // new file from the old.
        const QList<Rules::Member> swapped{kMembers[1], kMembers[0]};
        QVERIFY(WriteWholeFile(result, ResultBytes(swapped)));
        QCOMPARE(Bytes(native + '/' + kCpResult), ResultBytes(swapped));
        QCOMPARE(Names(native), Sorted({kCpRoster, kCpRules, kCpRecord, kCpResult}));
    }

    void dataCommandsTakeRulesAndRecordAlong_data()
    {
        // An empty error column means the command must succeed. The names column is the whole
        // folder afterwards, already sorted.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QList<QByteArray>>("names");
        const QList<QByteArray> windows{kCpRoster, kCpRules, kCpRecord};
        // A new name given to a command is expected on disk in UTF-8, even when its source has a
        // code-page name.
        const QByteArray copy = Utf8("2年.MEM");
        const QList<QByteArray> copies{copy, copy + ".RUL", copy + ".REC"};
        QTest::newRow("copy") << "copy" << QStringLiteral("2年.MEM") << QString() << Sorted(windows + copies);
        QTest::newRow("rename") << "rename" << QStringLiteral("2年.MEM") << QString() << Sorted(copies);
        QTest::newRow("delete") << "delete" << QString() << QString() << QList<QByteArray>{};
        // The target is the decoded form of the source's own name. No file has those UTF-8 bytes,
        // so the clash shows only if the code-page name is recognised.
        QTest::newRow("rename onto the Windows name")
            << "rename" << QStringLiteral("1年1組.MEM")
            << QStringLiteral("「1年1組.MEM」という名前のファイルが既にあります。") << Sorted(windows);
        QTest::newRow("copy onto itself") << "copy" << QStringLiteral("1年1組.MEM")
                                          << QStringLiteral("コピー元と同じファイルです。") << Sorted(windows);
    }
    void dataCommandsTakeRulesAndRecordAlong()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QFETCH(QString, error);
        QFETCH(QList<QByteArray>, names);
        QByteArray native;
        const QString folder = WindowsFolder(&native);
        // Contents are read before the command runs, because rename and delete take the source
        // files away.
        const QByteArray roster = Bytes(native + '/' + kCpRoster);
        const QByteArray rules = Bytes(native + '/' + kCpRules);
        const QByteArray record = Bytes(native + '/' + kCpRecord);
        const QString source = folder + QStringLiteral("/1年1組.MEM");
        // In the delete row the target is empty and this path goes unused.
        const QString to = folder + QLatin1Char('/') + target;
        const DataOps::Result r = command == QLatin1String("copy")     ? DataOps::CopyDataFileWithRules(source, to)
                                  : command == QLatin1String("rename") ? DataOps::RenameDataFileWithRules(source, to)
                                                                       : DataOps::DeleteDataFileWithRules(source);
        // The message is compared before the flag, so an unexpected failure prints its own text.
        QCOMPARE(r.error, error);
        QCOMPARE(r.ok, error.isEmpty());
        QCOMPARE(Names(native), names);
        // Whatever stands under a name holds what it held.
        for (const QByteArray &name : names) {
            // The expected contents follow from the extension alone, which works for old and new
            // names alike; a name ending in plain .MEM falls through to the roster.
            const QByteArray expected = name.endsWith(".RUL") ? rules : name.endsWith(".REC") ? record : roster;
            QCOMPARE(Bytes(native + '/' + name), expected);
        }
    }

    // The backup copies by the bytes of the names; a record the program made
    // for the Windows roster has a UTF-8 name and goes along all the same.
    void backupTakesWindowsNamesAndTheirCompanions()
    {
        QByteArray native;
        const QString folder = WindowsFolder(&native);
        // With the code-page record gone, the next write has no file to save over and makes one
        // with a UTF-8 name. The folder then holds both spellings of one roster name.
        QCOMPARE(::unlink((native + '/' + kCpRecord).constData()), 0);
        QVERIFY(Record::WriteRecord(folder + QStringLiteral("/1年1組.MEM"), OneSeating(QStringLiteral("C.RLT"))).ok);
        const QByteArray madeRecord = Utf8("1年1組.MEM.REC");
        QCOMPARE(Names(native), Sorted({kCpRoster, kCpRules, madeRecord}));
        Put(native + '/' + kCpResult, ResultBytes(kMembers));

        const QString dest = folder + QStringLiteral("/バックアップ");
        const DataOps::BackupReport rosters = DataOps::BackupFiles(folder, 0, dest);
        QVERIFY2(rosters.ok(), qPrintable(rosters.failed.join(QLatin1Char('\n'))));
        // Three files arrive but the count is 1: companions are not counted.
        QCOMPARE(rosters.copied, 1);
        // The second run goes into the same destination, which by now holds the first run's files.
        const DataOps::BackupReport results = DataOps::BackupFiles(folder, 1, dest);
        QVERIFY(results.ok());
        QCOMPARE(results.copied, 1);
        const QByteArray to = QFile::encodeName(dest);
        QCOMPARE(Names(to), Sorted({kCpRoster, kCpRules, madeRecord, kCpResult}));
        for (const QByteArray &name : Names(to))
            QCOMPARE(Bytes(to + '/' + name), Bytes(native + '/' + name));
    }

    void recordImportTakesInAWindowsResult()
    {
        QByteArray native;
        const QString folder = WindowsFolder(&native);
        // The seats are exchanged so that this seating differs from the one already in the record.
        Put(native + '/' + kCpResult, ResultBytes({kMembers[1], kMembers[0]}));
        const QString roster = folder + QStringLiteral("/1年1組.MEM");

        const Record::ImportOutcome out = Record::ImportFolder(roster, kMembers, folder);
        QVERIFY(out.ok);
        QCOMPARE(out.message, QStringLiteral("保存済みの結果 1 件を席替えの記録に取り込みました。　"));
        // One seating was there and one is new, while the message above counts only the new one.
        QCOMPARE(out.import.seatings.size(), 2);
        QCOMPARE(out.import.seatings.last().file, QStringLiteral("結果.RLT"));
        // Written into the Windows record, not beside it.
        QCOMPARE(Names(native), Sorted({kCpRoster, kCpRules, kCpRecord, kCpResult}));
        QCOMPARE(Record::ReadRecordFile(Record::RecordFilePath(roster)).seatings, out.import.seatings);
    }

    // Onto another disk the roster and its companions are copied and the
    // originals removed, names and bytes kept.
    void moveOntoAnotherDisk()
    {
        // /dev/shm is normally a memory file system on Linux, and so a different device from the
        // temporary folder.
        QTemporaryDir other(QStringLiteral("/dev/shm/potoran-XXXXXX"));
        struct stat here {
        }, there{};
        // With equal device numbers a plain rename would do and the copying path would go
        // untested, so the test is skipped.
        if (!other.isValid() || ::stat(QFile::encodeName(dir.path()).constData(), &here) != 0
            || ::stat(QFile::encodeName(other.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
            QSKIP("no second file system to move onto");
        QByteArray native;
        const QString folder = WindowsFolder(&native);
        // Sorted order puts .MEM first, then .MEM.REC, then .MEM.RUL. The UTF-8 list below keeps
        // the same order, so index i means the same file in both.
        const QList<QByteArray> windows = Sorted({kCpRoster, kCpRules, kCpRecord});
        QList<QByteArray> bytes;
        for (const QByteArray &name : windows)
            bytes << Bytes(native + '/' + name);
        const DataOps::Result r = DataOps::RenameDataFileWithRules(folder + QStringLiteral("/1年1組.MEM"),
                                                                   other.filePath(QStringLiteral("1年1組.MEM")));
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(Names(native), QList<QByteArray>{});
        const QByteArray moved = QFile::encodeName(other.path());
        const QByteArray utf8 = Utf8("1年1組.MEM");
        const QList<QByteArray> names{utf8, utf8 + ".REC", utf8 + ".RUL"};
        QCOMPARE(Names(moved), names);
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(Bytes(moved + '/' + names[i]), bytes[i]);
    }

    // A rules file the program made for a Windows roster has a UTF-8 name; a
    // second name of it does not make it one without its roster.
    void startKeepsTheRulesOfAWindowsRoster()
    {
        QByteArray native;
        const QString folder = WindowsFolder(&native);
        const QByteArray made = Utf8("1年1組.MEM.RUL");
        QCOMPARE(::rename((native + '/' + kCpRules).constData(), (native + '/' + made).constData()), 0);
        // A hard link gives the same file a second name, for which no GONE.MEM roster exists.
        QCOMPARE(::link((native + '/' + made).constData(), (native + "/GONE.MEM.RUL").constData()), 0);
        // The time passed lies ahead of the clock, later than the files just made. The product,
        // 60000000000, does not fit in 32 bits, hence qint64.
        const QStringList removed = DataOps::RepairRulesPairs(folder, FileClockNow() + qint64(60) * 1000000000);
        QCOMPARE(removed, QStringList{QStringLiteral("GONE.MEM.RUL")});
        QCOMPARE(Names(native), Sorted({kCpRoster, made, kCpRecord}));
    }

    // Folders are compared by their bytes: a link out of a Windows folder
    // into one whose name differs only where neither is UTF-8 leads out.
    void ownFileLinkOutOfAWindowsFolderIsRefused()
    {
        const QByteArray base = QFile::encodeName(dir.path()) + '/';
        const QByteArray home = base + "\x89\xdf\x8b\x8e"; // 過去
        // Only the first byte differs, 89 against 8a. Both are stray continuation bytes in UTF-8
        // and decode to the same replacement character, so decoded paths could not tell the
        // folders apart.
        const QByteArray away = base + "\x8a\xdf\x8b\x8e"; // the same to a UTF-8 reading
        QCOMPARE(::mkdir(home.constData(), 0755), 0);
        QCOMPARE(::mkdir(away.constData(), 0755), 0);
        Put(away + "/A.MEM.RUL", "theirs");
        QCOMPARE(::symlink((away + "/A.MEM.RUL").constData(), (home + "/A.MEM.RUL").constData()), 0);
        const OwnWrite w = WriteOwnFile(dir.filePath(QStringLiteral("過去/A.MEM.RUL")), "ours");
        QVERIFY(!w.ok);
        // The reason is checked too, since a write that failed for another cause would also leave
        // the file alone.
        QCOMPARE(w.refusal, OwnFileRefusal::LeadsOut);
        QCOMPARE(Bytes(away + "/A.MEM.RUL"), QByteArray("theirs"));
        // The separate permission check must reach the same answer as the write itself.
        QVERIFY(
            !MayRewriteOwnFile(dir.filePath(QStringLiteral("過去/A.MEM.RUL")), dir.filePath(QStringLiteral("過去"))));
    }

    // Qt's own removal does not see names that are not UTF-8.
    void cleanupTestCase()
    {
        // Runs once after all tests. The path is passed as an argument without a shell, and a
        // result of 0 means rm both started and succeeded.
        QVERIFY(QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()}) == 0);
    }
};

// Runs the tests on a core application, so no display is needed.
QTEST_GUILESS_MAIN(TestWindowsNames)
#include "test_windowsnames.moc"
