/*
 * Drives the roster reader, the writer and the functions between them and AppState, using real
 * files in temporary folders, and compares exact bytes, status values and message texts. Data
 * flows from dialog entries through CollectEntries into AppState and out through WriteRosterFile,
 * or from bytes through ReadRosterFile and ApplyReadRoster back into AppState. Entries count from
 * 0, while members in AppState and in a read result count from 1 up to 56. Each test builds its
 * own state and folder, so the order of the tests does not matter.
 */
#include "FileBytes.h"
#include "platform/Cp932.h"
#include "roster/RosterFile.h"
#include "state/AppState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// For as long as it lives, this thread cannot read or search past a file's
// permission bits: root's CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH leave the
// effective set (they stay permitted and come back at the end). Nothing
// changes for a user without them.
class WithoutPermissionOverride {
public:
    // If capget fails, saved_ holds nothing worth restoring, so the constructor stops with ok_
    // still false and the destructor then leaves the thread alone.
    WithoutPermissionOverride()
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        // Version 3 of the capability interface passes two 32-bit halves. The two capabilities are
        // numbers 1 and 2, so both bits lie in the first half (mask 6), and the second half goes
        // back as it was read.
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ok_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    // Raising the effective set again needs no privilege beyond the permitted set, which the
    // constructor left untouched.
    ~WithoutPermissionOverride()
    {
        if (ok_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    // A copy would restore the capabilities when it died, while the original still counts on them
    // being lowered.
    WithoutPermissionOverride(const WithoutPermissionOverride &) = delete;
    WithoutPermissionOverride &operator=(const WithoutPermissionOverride &) = delete;
    bool ok() const { return ok_; }

private:
    // Process id 0 means the calling thread, so other threads keep their capabilities.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool ok_ = false;
};

// Slot 0 is skipped because members start at 1. An empty list therefore also proves that count is
// 0, which the rows for rejected files rely on.
QStringList Names(const RosterReadResult &r)
{
    QStringList out;
    for (int i = 1; i <= r.count; ++i)
        out << r.names[i];
    return out;
}

QList<int> Sexes(const RosterReadResult &r)
{
    QList<int> out;
    for (int i = 1; i <= r.count; ++i)
        out << r.sexes[i];
    return out;
}

// Takes triples of entry index, UTF-8 name and tick. Indexes left out keep what a default
// RosterEntries holds, which the tests expect to count as empty entries.
RosterEntries Entries(std::initializer_list<std::tuple<int, const char *, bool>> list)
{
    RosterEntries e;
    for (const auto &[index, name, ticked] : list)
        e[index] = {QString::fromUtf8(name), ticked};
    return e;
}

} // namespace

// Test data columns store their values in QVariant, which needs these types registered. The macro
// must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(RosterReadStatus)
Q_DECLARE_METATYPE(RosterEntries)

class TestRosterFile : public QObject {
    Q_OBJECT
private slots:
    void savedBytesOfCollectedEntries()
    {
        // 太郎 unticked in entry 0, entries 1-3 empty, 花子 ticked in entry 4.
        AppState s;
        s.MemberSex.fill(7); // leftovers of an older roster
        // Empty entries are closed up, so entry 4 becomes member 2. With true as the last argument
        // the ticks become codes, 1 for unticked and 2 for ticked, and the codes beyond the last
        // member are zeroed, which the 7s above make visible.
        CollectEntries(s, Entries({{0, "太郎", false}, {4, "花子", true}}), true);
        QCOMPARE(s.MemberCount, qint16(2));
        QCOMPARE(s.MemberName[1], QStringLiteral("太郎"));
        QCOMPARE(s.MemberName[2], QStringLiteral("花子"));
        QCOMPARE(s.MemberSex[1], qint16(1));
        QCOMPARE(s.MemberSex[2], qint16(2));
        for (int i = 3; i <= 56; ++i)
            QCOMPARE(s.MemberSex[i], qint16(0));
        QCOMPARE(s.MemberName[3], QString());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("1NEN.MEM"));
        const RosterWriteResult w = WriteRosterFile(path, s);
        QVERIFY(w.ok);
        // A saved record is the CP932 name, a comma, a blank, the code, another blank and CR LF.
        // The blank after the digit belongs to the format.
        QCOMPARE(FileBytes(path), QByteArray("\x91\xBE\x98\x59, 1 \r\n\x89\xD4\x8E\x71, 2 \r\n"));
    }

    void collectingNamesOnlyKeepsCodes()
    {
        AppState s;
        s.MemberSex[1] = 2;
        s.MemberSex[2] = 1;
        s.MemberSex[3] = 2;
        s.MemberName[3] = QStringLiteral("old");
        // With false the names are still closed up and the old third name is cleared, but
        // MemberSex is not rewritten: code 3 keeps its 2 although no member stands there any more.
        CollectEntries(s, Entries({{1, "b", false}, {3, "d", false}}), false);
        QCOMPARE(s.MemberCount, qint16(2));
        QCOMPARE(s.MemberName[1], QStringLiteral("b"));
        QCOMPARE(s.MemberName[2], QStringLiteral("d"));
        QCOMPARE(s.MemberName[3], QString());
        QCOMPARE(s.MemberSex[3], qint16(2));
    }

    // Qt Test runs this first and then calls reading() once per row. In the CutShort rows the
    // complete records before the cut are still expected, while the NotText rows expect no
    // records, even where the first line is good.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<RosterReadStatus>("status");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("sexes");

        const auto Ok = RosterReadStatus::Ok;
        const auto Cut = RosterReadStatus::CutShort;
        QTest::newRow("cp932") << QByteArray("\x91\xBE\x98\x59, 1 \r\n\x89\xD4\x8E\x71, 2 \r\n") << Ok
                               << QStringList{"太郎", "花子"} << QList<int>{1, 2};
        QTest::newRow("quoted name keeps comma and blanks") << QByteArray("\"  Yamada, Taro\", 2 \r\nB, 1 \r\n") << Ok
                                                            << QStringList{"  Yamada, Taro", "B"} << QList<int>{2, 1};
        QTest::newRow("blank lines between records")
            << QByteArray("A, 1 \r\n\r\n  \r\nB, 2 \r\n") << Ok << QStringList{"A", "B"} << QList<int>{1, 2};
        // The same blank line is skipped when another record follows. Here the reader finds bytes
        // left but no further name in them, so the status is CutShort although both records
        // arrive.
        QTest::newRow("blank line after last record")
            << QByteArray("A, 1 \r\nB, 2 \r\n\r\n") << Cut << QStringList{"A", "B"} << QList<int>{1, 2};
        // The end of the file may close a code, but not a name: compare "name cut short" below,
        // where B is dropped.
        QTest::newRow("last line without line end")
            << QByteArray("A, 1 \r\nB, 2") << Ok << QStringList{"A", "B"} << QList<int>{1, 2};
        QTest::newRow("sex field not a number")
            << QByteArray("A, x \r\nB,  \r\nC, 2 \r\n") << Ok << QStringList{"A", "B", "C"} << QList<int>{0, 0, 2};
        // Codes are qint16, whose largest value is 32767. Cutting 99999 down to 16 bits would give
        // -31073, but the reader must give 0, as it does for text.
        QTest::newRow("sex field out of range")
            << QByteArray("A, 99999 \r\n") << Ok << QStringList{"A"} << QList<int>{0};
        QTest::newRow("line feeds only")
            << QByteArray("A,1\nB,2\n") << Ok << QStringList{"A", "B"} << QList<int>{1, 2};
        QTest::newRow("leading blanks skipped, trailing kept")
            << QByteArray("  \tA B  , 1 \r\n") << Ok << QStringList{"A B  "} << QList<int>{1};
        // A line end after the name completes the record with code 0, unlike the end of the file
        // at the same place.
        QTest::newRow("name without code")
            << QByteArray("A\r\nB, 2 \r\n") << Ok << QStringList{"A", "B"} << QList<int>{0, 2};
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF\xE5\xA4\xAA\xE9\x83\x8E, 1 \r\n") << Ok
                                         << QStringList{"太郎"} << QList<int>{1};
        // Without a mark the encoding has to be recognised from the bytes themselves.
        QTest::newRow("utf-8 without mark") << QByteArray("\xE8\x8A\xB1\xE5\xAD\x90,2\n\xE5\xA4\xAA\xE9\x83\x8E,1\n")
                                            << Ok << QStringList{"花子", "太郎"} << QList<int>{2, 1};
        QTest::newRow("empty file") << QByteArray() << Ok << QStringList{} << QList<int>{};
        QTest::newRow("name cut short") << QByteArray("A, 1 \r\nB") << Cut << QStringList{"A"} << QList<int>{1};
        QTest::newRow("comma at the end") << QByteArray("A,") << Cut << QStringList{} << QList<int>{};
        // The open quote swallows the comma and the line end, so no record is ever completed.
        QTest::newRow("unclosed quote") << QByteArray("\"A, 1 \r\n") << Cut << QStringList{} << QList<int>{};
        // DOS and old Windows editors end the file with Ctrl-Z.
        QTest::newRow("ctrl-z at the end")
            << QByteArray("A, 1 \r\nB, 2 \r\n\x1A") << Ok << QStringList{"A", "B"} << QList<int>{1, 2};
        // Ctrl-Z touches the digit here and must not spoil the number.
        QTest::newRow("ctrl-z after the last code")
            << QByteArray("\x91\xBE\x98\x59, 1\x1A") << Ok << QStringList{"太郎"} << QList<int>{1};
        // Ctrl-Z is accepted as the very last byte of the file. Even a line end after it makes the
        // whole file NotText, and record A is not returned.
        QTest::newRow("ctrl-z then a line end")
            << QByteArray("A, 1 \r\n\x1A\r\n") << RosterReadStatus::NotText << QStringList{} << QList<int>{};
        // B is written as \x42 because a hex escape takes in every hex digit that follows, so
        // \x1AB would be read as one number.
        QTest::newRow("ctrl-z inside") << QByteArray("A, 1 \r\n\x1A\x42, 2 \r\n") << RosterReadStatus::NotText
                                       << QStringList{} << QList<int>{};
        QTest::newRow("two ctrl-z") << QByteArray("A, 1 \r\n\x1A\x1A") << RosterReadStatus::NotText << QStringList{}
                                    << QList<int>{};
        // The explicit length of 16 is needed because the data contains zero bytes, at which a
        // plain string conversion would stop.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << RosterReadStatus::NotText
                                << QStringList{} << QList<int>{};
    }

    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(RosterReadStatus, status);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, sexes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.MEM"));
        QVERIFY(WriteBytes(path, bytes));
        const RosterReadResult r = ReadRosterFile(path);
        QCOMPARE(r.status, status);
        // Names and codes are compared for failed reads too, so a reader that leaves half a result
        // behind a NotText status is caught.
        QCOMPARE(Names(r), names);
        QCOMPARE(Sexes(r), sexes);
    }

    // 56 members fit. The 57th record turns the status into TooMany, but the first 56 stay in the
    // result.
    void memberLimit_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<RosterReadStatus>("status");
        QTest::addColumn<int>("count");
        QTest::newRow("56") << 56 << RosterReadStatus::Ok << 56;
        QTest::newRow("57") << 57 << RosterReadStatus::TooMany << 56;
    }

    void memberLimit()
    {
        QFETCH(int, records);
        QFETCH(RosterReadStatus, status);
        QFETCH(int, count);
        QByteArray bytes;
        // The codes alternate, 2 for odd and 1 for even numbers: M56 gets 1 and M57 gets 2. A 57th
        // record written over slot 56 would show in both name and code.
        for (int i = 1; i <= records; ++i)
            bytes += "M" + QByteArray::number(i) + ", " + QByteArray::number(i % 2 + 1) + " \r\n";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.MEM"));
        QVERIFY(WriteBytes(path, bytes));
        const RosterReadResult r = ReadRosterFile(path);
        QCOMPARE(r.status, status);
        QCOMPARE(int(r.count), count);
        QCOMPARE(r.names[56], QStringLiteral("M56"));
        QCOMPARE(r.sexes[56], qint16(1));
    }

    void filesThatCannotBeRead()
    {
        QTemporaryDir dir;
        QCOMPARE(ReadRosterFile(dir.filePath(QStringLiteral("missing.MEM"))).status, RosterReadStatus::CannotOpen);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.MEM")));
        QCOMPARE(ReadRosterFile(dir.filePath(QStringLiteral("folder.MEM"))).status, RosterReadStatus::CannotOpen);
        QCOMPARE(ReadRosterFile(QString()).status, RosterReadStatus::CannotOpen);
        // This device never reaches an end, so it has to be turned away like the folder above, not
        // read until the size limit is hit.
        QCOMPARE(ReadRosterFile(QStringLiteral("/dev/zero")).status, RosterReadStatus::CannotOpen);

        const QString huge = dir.filePath(QStringLiteral("huge.MEM"));
        // One byte above the limit is the smallest file that must be refused for its size.
        QVERIFY(WriteBytes(huge, QByteArray(MaxRosterFileBytes + 1, 'a')));
        QCOMPARE(ReadRosterFile(huge).status, RosterReadStatus::TooLarge);

        const QString locked = dir.filePath(QStringLiteral("locked.MEM"));
        QVERIFY(WriteBytes(locked, "A, 1 \r\n"));
        // An empty permission set clears the read bit for the owner too, so even the user who made
        // the file cannot open it.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        {
            // Root reads the file too unless it gives up its power to.
            const WithoutPermissionOverride asAnyUser;
            // Checked first, so that a failed capset is reported as such and not as a wrong read
            // status. A user without these capabilities passes as well, since dropping bits that
            // are not set succeeds.
            QVERIFY2(asAnyUser.ok(), "the capabilities cannot be lowered");
            QCOMPARE(ReadRosterFile(locked).status, RosterReadStatus::CannotOpen);
        }
    }

    void openFailureMessages()
    {
        QCOMPARE(RosterOpenFailureTitle(), QStringLiteral("名簿の存在確認"));
        for (auto st : {RosterReadStatus::CannotOpen, RosterReadStatus::CutShort, RosterReadStatus::TooMany}) {
            // The two texts differ only in the blank between the sentences: a full-width one for
            // false, an ASCII one for true. An editor that evens out blanks would break this test.
            QCOMPARE(RosterOpenFailureMessage(st, false),
                     QStringLiteral("指定した名簿がありません。　存在を確認して下さい。　"));
            QCOMPARE(RosterOpenFailureMessage(st, true),
                     QStringLiteral("指定した名簿がありません。 存在を確認して下さい。　"));
        }
        // For these two states the file exists but is no roster, so the text is a different one
        // and the flag makes no difference.
        for (auto st : {RosterReadStatus::NotText, RosterReadStatus::TooLarge}) {
            for (bool recent : {false, true})
                QCOMPARE(RosterOpenFailureMessage(st, recent),
                         QStringLiteral("指定したﾌｧｲﾙは名簿として読み込めません。　ﾌｧｲﾙを確認して下さい。　"));
        }
    }

    void readThenSaveGivesTheSameFile()
    {
        // POTORAN_TEST_DATA must be defined as a string literal, because it is joined to the rest
        // of the path at compile time.
        const QString fixture = QStringLiteral(POTORAN_TEST_DATA "/roster/class.MEM");
        const RosterReadResult r = ReadRosterFile(fixture);
        QVERIFY(r.ok());
        QCOMPARE(r.count, qint16(6));
        // The circled digit is a CP932 extension that plain Shift_JIS lacks, so a stricter codec
        // would fail here.
        QCOMPARE(r.names[3], QStringLiteral("①組　鈴木"));
        QCOMPARE(r.names[6], QStringLiteral("田中 一郎 "));
        AppState s;
        ApplyReadRoster(s, r);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("again.MEM"));
        QVERIFY(WriteRosterFile(out, s).ok);
        // Equal bytes are possible only because the fixture already has the writer's layout. A
        // roster in UTF-8 or with bare line feeds would come back changed, as the next test shows.
        QCOMPARE(FileBytes(out), FileBytes(fixture));
    }

    void utf8RosterIsSavedAsCp932()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("u.MEM"));
        QVERIFY(
            WriteBytes(path, "\xE5\xA4\xAA\xE9\x83\x8E,1\n\xE8\x8A\xB1\xE5\xAD\x90\xE3\x80\x9C,2\n")); // 太郎 / 花子〜
        const RosterReadResult r = ReadRosterFile(path);
        QVERIFY(r.ok());
        AppState s;
        ApplyReadRoster(s, r);
        QVERIFY(WriteRosterFile(path, s).ok);
        // The file is replaced under its own path, with CR LF and padded codes in place of the
        // short form. The wave dash U+301C must come out as 81 60, not be refused as unknown.
        QCOMPARE(FileBytes(path), QByteArray("\x91\xBE\x98\x59, 1 \r\n\x89\xD4\x8E\x71\x81\x60, 2 \r\n"));
    }

    // An empty message marks a name that is acceptable. The refused ones would be split, trimmed
    // or unquoted on reading, or cannot be stored.
    void namesThatWouldNotReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("comma")
            << QStringLiteral("山田,太郎")
            << QStringLiteral("No.3 の氏名「山田,太郎」にカンマ（,）は使えません。　別の文字に直して下さい。　");
        QTest::newRow("leading blank") << QStringLiteral(
            " 太郎") << QStringLiteral("No.3 の氏名「 太郎」の先頭に空白は使えません。　空白を取り除いて下さい。　");
        // A tab at the front falls under the rule for leading blanks, not under the one for
        // control characters, so the order of the checks matters.
        QTest::newRow("leading tab") << QStringLiteral(
            "\t太郎") << QStringLiteral("No.3 の氏名「\t太郎」の先頭に空白は使えません。　空白を取り除いて下さい。　");
        QTest::newRow("leading quote")
            << QStringLiteral("\"太郎")
            << QStringLiteral("No.3 の氏名「\"太郎」の先頭に「\"」は使えません。　別の文字に直して下さい。　");
        QTest::newRow("line break") << QStringLiteral("太\n郎")
                                    << QStringLiteral("No.3 の氏名に改行が含まれています。　１行で入力して下さい。　");
        QTest::newRow("control character")
            << QStringLiteral("太\x01郎")
            << QStringLiteral("No.3 の氏名に制御文字が含まれています。　取り除いて下さい。　");
        // The emoji takes two UTF-16 units in a QString. The message must show the whole character
        // and its code point, not one half of the pair.
        QTest::newRow("not in cp932")
            << QStringLiteral("太郎😀")
            << QStringLiteral(
                   "No.3 の氏名「太郎😀」 の「😀」（U+1F600）は保存できない文字です。　別の文字に直して下さい。　");
        // Trailing blanks are fine because the reader keeps them, and a quote has a special
        // meaning only at the start of a field.
        QTest::newRow("fine: inner blank, trailing blank, look-alike") << QStringLiteral("山田 太郎 〜") << QString();
        QTest::newRow("fine: inner quote") << QStringLiteral("太\"郎") << QString();
    }

    void namesThatWouldNotReadBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // The second argument is only the wording put in front of the message. Its number has
        // nothing to do with the member slot used below.
        QCOMPARE(NameProblem(name, QStringLiteral("No.3 の氏名")), message);
        QCOMPARE(NameProblemTitle(), QStringLiteral("氏名の確認"));

        // The writer refuses such a roster as a whole and writes nothing.
        AppState s;
        // The doubtful name comes second, behind a good one. A writer that checked names while
        // writing would already have created the file, and the check for its existence would fail.
        s.MemberCount = 2;
        s.MemberName[1] = QStringLiteral("A");
        s.MemberSex[1] = 1;
        s.MemberName[2] = name;
        s.MemberSex[2] = 2;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("n.MEM"));
        const RosterWriteResult w = WriteRosterFile(path, s);
        QCOMPARE(w.ok, message.isEmpty());
        QCOMPARE(QFile::exists(path), message.isEmpty());
        // The expected name goes through CP932 and back, because a look-alike such as the wave
        // dash need not return as the same character. Comparing with the original name would be
        // too strict.
        if (message.isEmpty())
            QCOMPARE(ReadRosterFile(path).names[2], Cp932::DecodeCp932(Cp932::Encode(name).bytes));
    }

    void writeFailureKeepsOldFile()
    {
        QTemporaryDir dir;
        AppState s;
        s.MemberCount = 1;
        s.MemberName[1] = QStringLiteral("A");
        s.MemberSex[1] = 1;
        // A folder standing at the target path makes the save fail whatever the user's rights are,
        // root included.
        const QString folder = dir.filePath(QStringLiteral("taken.MEM"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.MEM")));
        const RosterWriteResult w = WriteRosterFile(folder, s);
        QVERIFY(!w.ok);
        // Only the fixed beginning is compared; the text after the opening bracket is left free.
        QVERIFY2(
            w.message.startsWith(
                QStringLiteral("名簿ﾌｧｲﾙ「%1」を保存できませんでした。　保存先を確認して下さい。　\n（").arg(folder)),
            qPrintable(w.message));
        QVERIFY(QFileInfo(folder).isDir());

        // Missing parent folders are a failure as well; the file must not appear.
        const QString missingFolder = dir.filePath(QStringLiteral("no/such/place.MEM"));
        QVERIFY(!WriteRosterFile(missingFolder, s).ok);
        QVERIFY(!QFile::exists(missingFolder));
    }

    // The expected pair holds entry indexes, gaps included, not closed-up member numbers. -1
    // stands for no duplicate.
    void duplicates_data()
    {
        QTest::addColumn<RosterEntries>("entries");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("entries 0 and 5 after empty ones")
            << Entries({{0, "太郎", false}, {5, "太郎", false}}) << 0 << 5;
        // The tick is part of the comparison, so two people may share a name if their ticks
        // differ.
        QTest::newRow("same name, different ticks") << Entries({{0, "太郎", false}, {1, "太郎", true}}) << -1 << -1;
        QTest::newRow("same name, both ticked") << Entries({{2, "花子", true}, {40, "花子", true}}) << 2 << 40;
        // Both A (0 and 3) and B (1 and 2) occur twice. The pair with the lowest first index wins,
        // so a single pass that stops at the first repeat would wrongly report 1 and 2.
        QTest::newRow("first pair in order")
            << Entries({{0, "A", false}, {1, "B", false}, {2, "B", false}, {3, "A", false}}) << 0 << 3;
        QTest::newRow("exact text: width and case differ")
            << Entries({{0, "ABC", false}, {1, "ＡＢＣ", false}, {2, "abc", false}}) << -1 << -1;
        QTest::newRow("empty entries are not names") << Entries({}) << -1 << -1;
    }

    void duplicates()
    {
        QFETCH(RosterEntries, entries);
        QFETCH(int, a);
        QFETCH(int, b);
        const auto d = FindDuplicateEntries(entries);
        QCOMPARE(d.has_value(), a >= 0);
        if (d) {
            QCOMPARE(d->first, a);
            QCOMPARE(d->second, b);
        }
    }

    void stateAfterOpenAndNew()
    {
        AppState s;
        s.MemberCount = 3;
        s.MemberName[3] = QStringLiteral("old");
        s.MemberSex[3] = 2;
        s.CondName[4] = QStringLiteral("-");
        s.CondSex[4] = 2;
        s.SeatName[5] = QStringLiteral("x");
        s.SeatSex[5] = 1;
        s.InitSeatName[6] = QStringLiteral("y");
        s.InitSeatFlag[6] = 1;
        RosterReadResult r;
        r.count = 1;
        r.names[1] = QStringLiteral("A");
        r.sexes[1] = 2;
        // Opening a roster replaces the members and clears the names in CondName and SeatName, but
        // leaves CondSex, SeatSex and the InitSeat fields alone. It also sets RosterModified to 1,
        // although the data has just come from a file.
        ApplyReadRoster(s, r);
        QCOMPARE(s.MemberCount, qint16(1));
        QCOMPARE(s.MemberName[1], QStringLiteral("A"));
        QCOMPARE(s.MemberSex[1], qint16(2));
        QCOMPARE(s.MemberName[3], QString());
        QCOMPARE(s.MemberSex[3], qint16(0));
        QCOMPARE(s.CondName[4], QString());
        QCOMPARE(s.CondSex[4], qint16(2));
        QCOMPARE(s.SeatName[5], QString());
        QCOMPARE(s.SeatSex[5], qint16(1));
        QCOMPARE(s.InitSeatName[6], QStringLiteral("y"));
        QCOMPARE(s.RosterModified, qint16(1));
        QCOMPARE(s.RosterFromFile, qint16(1));

        // The second half builds on the first: the member, the seat code and both flags are still
        // set from the open above, so the zeros below show what StartNewRoster clears.
        s.RosterPath = QStringLiteral("/x/A.MEM");
        s.RosterEmpty = 1;
        s.CondSex[4] = 2;
        StartNewRoster(s);
        QCOMPARE(s.RosterPath, QString());
        QCOMPARE(s.RosterEmpty, qint16(0));
        QCOMPARE(s.RosterFromFile, qint16(0));
        QCOMPARE(s.RosterModified, qint16(0));
        QCOMPARE(s.MemberCount, qint16(0));
        QCOMPARE(s.MemberName[1], QString());
        QCOMPARE(s.MemberSex[1], qint16(0));
        // Unlike opening a file, a new roster zeroes these codes too. The InitSeat values survive
        // both.
        QCOMPARE(s.CondSex[4], qint16(0));
        QCOMPARE(s.SeatSex[5], qint16(0));
        QCOMPARE(s.InitSeatName[6], QStringLiteral("y"));
        QCOMPARE(s.InitSeatFlag[6], qint16(1));
    }
};

// No window is needed, so the tests run without a display. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestRosterFile)
#include "test_rosterfile.moc"
