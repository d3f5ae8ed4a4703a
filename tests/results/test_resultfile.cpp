// The result file, the result log list file and the pure editing rules.

#include "platform/Cp932.h"
#include "results/ResultEditing.h"
#include "results/ResultFile.h"
#include "results/ResultHeading.h"
#include "results/ResultLayout.h"
#include "state/AppState.h"
#include "state/ResultLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "FileBytes.h"
#include "HostileFiles.h"

#include <QFileInfo>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The file form of n empty seats: an empty name, the code 0 and CR LF. The tables below append it
// to their hand-written lines to reach 56, so three written lines take EmptyLines(53).
QByteArray EmptyLines(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += ",0\r\n";
    return b;
}

// A result whose seat s holds "N<s>", every third one female.
ResultSeats Numbered()
{
    ResultSeats seats;
    // The names are all different, so two seatings made from this one compare equal only when
    // every seat holds its own member again. The flag is 1 on seats 1, 4, 7 and so on up to 55.
    for (int i = 0; i < 56; ++i)
        seats[i] = {QStringLiteral("N%1").arg(i + 1), qint16(i % 3 == 0 ? 1 : 0)};
    return seats;
}

} // namespace

// Lets a whole seating travel in a QVariant, which the data tables need for addColumn<ResultSeats>
// and QFETCH. It has to stand at global scope and before the first use of the type.
Q_DECLARE_METATYPE(ResultSeats)

class TestResultFile : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot named X_data before X and then calls X once for each row. Here a row
    // pairs a seating with its exact file bytes. Line n belongs to seat n, and the code after the
    // name is flag + 1 for a named seat and 0 for an empty one, so {佐藤, 1} at index 2 becomes the
    // third line with code 2.
    void encodeBytes_data()
    {
        QTest::addColumn<ResultSeats>("seats");
        QTest::addColumn<QByteArray>("bytes");

        // Index 1 is left unset on purpose: the gap between two members must still produce its own
        // ",0" line, or later members would read back one seat too early.
        ResultSeats example;
        example[0] = {QStringLiteral("山田"), 0};
        example[2] = {QStringLiteral("佐藤"), 1};
        QTest::newRow("male, empty, female")
            << example << QByteArray("\x8E\x52\x93\x63,1\r\n,0\r\n\x8D\xB2\x93\xA1,2\r\n") + EmptyLines(53);

        QTest::newRow("all empty") << ResultSeats{} << EmptyLines(56);

        // A flag without a name has no form in the file. The seat is written as ",0" like an
        // untouched one, so its flag reads back as 0.
        ResultSeats flagOnEmpty;
        flagOnEmpty[4] = {QString(), 1};
        QTest::newRow("flag on an empty seat") << flagOnEmpty << EmptyLines(56);

        // A comma would split the line and a leading blank would be dropped on reading, so such
        // names go out in quotes. A quote further inside a name needs nothing: d"e is written as
        // it stands, neither enclosed nor doubled.
        ResultSeats comma;
        comma[0] = {QStringLiteral("a,b"), 0};
        comma[1] = {QStringLiteral(" c"), 1};
        comma[2] = {QStringLiteral("d\"e"), 0};
        QTest::newRow("names kept readable")
            << comma << QByteArray("\"a,b\",1\r\n\" c\",2\r\nd\"e,1\r\n") + EmptyLines(53);

        // U+301C is written as the bytes 81 60, which CP932 reads back as U+FF5E, so the name
        // changes its code point on the way. It sits at index 55 to cover the last line of the
        // file as well, after 55 empty ones.
        ResultSeats lookAlike;
        lookAlike[55] = {QStringLiteral("波\u301C"), 0};
        QTest::newRow("look-alike on the last seat")
            << lookAlike << EmptyLines(55) + QByteArray("\x94\x67\x81\x60,1\r\n");
        // A name read from a UTF-8 file (劣¢): the cent sign goes out as ￠.
        ResultSeats cent;
        cent[0] = {QStringLiteral("劣\u00A2"), 0};
        QTest::newRow("cent sign from a UTF-8 file") << cent << QByteArray("\x97\xF2\x81\x91,1\r\n") + EmptyLines(55);
    }
    void encodeBytes()
    {
        QFETCH(ResultSeats, seats);
        QFETCH(QByteArray, bytes);
        // Encode works on the seating as a whole, and its bytes are first compared with the table
        // and then fed to Parse, so the writer and the reader are held to the same format.
        const ResultFile::Encoded e = ResultFile::Encode(seats);
        QVERIFY(e.ok);
        QCOMPARE(e.bytes, bytes);
        // Whatever the writer produces reads back as it was, flags of empty seats aside.
        const ResultFile::Read back = ResultFile::Parse(e.bytes);
        QVERIFY(back.ok);
        // Checked before the loop because QCOMPARE leaves the slot on a mismatch; with fewer
        // records the indexing below would run past the end.
        QCOMPARE(back.records.size(), 56);
        for (int i = 0; i < 56; ++i) {
            // Look-alikes come back as the CP932 characters they were written as.
            QCOMPARE(back.records[i].name, Cp932::MapLookAlikes(seats[i].name));
            QCOMPARE(back.records[i].flag, seats[i].name.isEmpty() ? qint16(0) : seats[i].flag);
        }
    }

    // The seat column counts from 1, as the message shows it to the user. Messages are compared
    // whole, so the ideographic blanks after the sentences count too.
    void encodeRefusals_data()
    {
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("line break")
            << 12 << QStringLiteral("山田\n太郎")
            << QStringLiteral(
                   "座席 12 の名前に改行が含まれているため、ぽとらん結果を保存できません。　改行を取り除いて下さい。　");
        // The reader takes a quote at the start of a field as the opening of a quoted name, so
        // such a name could not come back as it was. A quote later in the name is accepted, as d"e
        // above shows.
        QTest::newRow("leading quote")
            << 3 << QStringLiteral("\"山田")
            << QStringLiteral(
                   "座席 3 の名前「\"山田」は先頭が「\"」のため、ぽとらん結果を保存できません。　名前を直して下さい。　");
        // The comma asks for quotes around the name and the name itself contains one. Either
        // character alone can be written, but the two together are refused.
        QTest::newRow("comma and quote")
            << 1 << QStringLiteral("a,b\"c")
            << QStringLiteral(
                   "座席 1 の名前「a,b\"c」は「,」と「\"」を両方含むため、ぽとらん結果を保存できません。　名前を直して下さい。　");
        QTest::newRow("not in CP932")
            << 56 << QStringLiteral("김")
            << QStringLiteral("座席 56 の名前 の「김」（U+AE40）は保存できない文字です。　別の文字に直して下さい。　");
    }
    void encodeRefusals()
    {
        QFETCH(int, seat);
        QFETCH(QString, name);
        QFETCH(QString, message);
        ResultSeats seats;
        // Seat numbers start at 1 and the array at 0, so seat 12 is seats[11]. The other 55 seats
        // stay empty: one bad name is enough to refuse the whole result.
        seats[seat - 1].name = name;
        const ResultFile::Encoded e = ResultFile::Encode(seats);
        QVERIFY(!e.ok);
        // A refusal hands back no bytes at all, so there is no partial result that a caller could
        // put in a file.
        QVERIFY(e.bytes.isEmpty());
        QCOMPARE(e.message, message);
    }

    // Rows with ok false carry 0 and an empty name in the remaining columns; parse() returns
    // before it looks at them.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("firstFlag");
        // A short file is accepted and gives as many records as it has lines, without filling up
        // to 56. The flag is the code minus 1, so the code 1 after 山田 gives 0.
        QTest::newRow("three lines") << QByteArray("\x8E\x52\x93\x63,1\r\n,0\r\n\x8D\xB2\x93\xA1,2\r\n") << true << 3
                                     << QStringLiteral("山田") << 0;
        QTest::newRow("56 lines") << QByteArray("\x8D\xB2\x93\xA1,2\r\n") + EmptyLines(55) << true << 56
                                  << QStringLiteral("佐藤") << 1;
        // One line more than there are seats makes the whole file invalid; the surplus is not cut
        // off.
        QTest::newRow("57 lines") << EmptyLines(57) << false << 0 << QString() << 0;
        // No lines is a valid result with no records, which is why parse() must check the count
        // before it touches the first record.
        QTest::newRow("empty file") << QByteArray() << true << 0 << QString() << 0;
        QTest::newRow("no line end at the end") << QByteArray("A,2") << true << 1 << QStringLiteral("A") << 1;
        // Blanks around a field are dropped and the quotes removed, while the comma inside the
        // quotes stays part of the name. The code may have blanks around it too.
        QTest::newRow("quoted and blanks")
            << QByteArray("  \"a,b\" , 2\r\n") << true << 1 << QStringLiteral("a,b") << 1;
        // The same name as in the first row, in UTF-8 bytes. The reader has to tell the two
        // encodings apart from the bytes alone, since Parse is given nothing else.
        QTest::newRow("UTF-8") << QByteArray("\xE5\xB1\xB1\xE7\x94\xB0,1\r\n") << true << 1 << QStringLiteral("山田")
                               << 0;
        // The first line is good, yet the file is refused: one bad line spoils all of it rather
        // than being skipped, which would move later members to other seats.
        QTest::newRow("code not a number") << QByteArray("A,1\r\nB,x\r\n") << false << 0 << QString() << 0;
        QTest::newRow("code missing") << QByteArray("A\r\n") << false << 0 << QString() << 0;
        QTest::newRow("code empty") << QByteArray("A,\r\n") << false << 0 << QString() << 0;
        QTest::newRow("code outside 0..2") << QByteArray("A,5\r\n") << false << 0 << QString() << 0;
        QTest::newRow("extra field") << QByteArray("A,1,2\r\n") << false << 0 << QString() << 0;
        // A name with the code of an empty seat is kept and gets flag 0, the same as with code 1.
        QTest::newRow("name with code 0") << QByteArray("A,0\r\n") << true << 1 << QStringLiteral("A") << 0;
        // DOS and old Windows editors end the file with Ctrl-Z.
        QTest::newRow("ctrl-z at the end")
            << QByteArray("\x8E\x52\x93\x63,1\r\nB,2\r\n\x1A") << true << 2 << QStringLiteral("山田") << 0;
        QTest::newRow("ctrl-z after the last code") << QByteArray("A,2\x1A") << true << 1 << QStringLiteral("A") << 1;
        // Ctrl-Z counts as the end mark only as the very last byte. With a line end after it, it
        // is ordinary content and makes a line without a code.
        QTest::newRow("ctrl-z then a line end") << QByteArray("A,1\r\n\x1A\r\n") << false << 0 << QString() << 0;
        QTest::newRow("ctrl-z inside a line") << QByteArray("A,1\x1A\r\nB,2\r\n") << false << 0 << QString() << 0;
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(int, records);
        QFETCH(QString, firstName);
        QFETCH(int, firstFlag);
        // Parse works on bytes in memory, so the format rules are tested here without a file.
        const ResultFile::Read r = ResultFile::Parse(bytes);
        QCOMPARE(r.ok, ok);
        if (!ok)
            return;
        QCOMPARE(r.records.size(), records);
        if (records > 0) {
            QCOMPARE(r.records[0].name, firstName);
            QCOMPARE(int(r.records[0].flag), firstFlag);
        }
    }

    void readFileFailsWhenMissing()
    {
        QTemporaryDir dir;
        QVERIFY(!ResultFile::ReadFile(dir.filePath(QStringLiteral("nothing.RLT"))).ok);
    }

    void fillingRules()
    {
        // AppState indexes its seats from 1 and ResultSeats from 0: seat 2 is InitSeatName[2]
        // there and run[1] here. The sex 1 or 2 of the run becomes the flag 0 or 1.
        AppState st;
        st.SeatName[1] = QStringLiteral("山田");
        st.SeatSex[1] = 1;
        st.SeatName[2] = QStringLiteral("佐藤");
        st.SeatSex[2] = 2;
        ResultFile::CopyRunToInitial(st);
        QCOMPARE(st.InitSeatName[2], QStringLiteral("佐藤"));
        QCOMPARE(int(st.InitSeatFlag[1]), 0);
        QCOMPARE(int(st.InitSeatFlag[2]), 1);
        const ResultSeats run = ResultFile::FromRun(st);
        QCOMPARE(run[1], (ResultSeat{QStringLiteral("佐藤"), 1}));
        // Changed compares a seating with the initial copy in the state. That copy was just taken
        // from the same run, so there is no difference yet.
        QVERIFY(!ResultFile::Changed(run, st));

        // A file of three records: the initial copy holds them and nothing else.
        ResultSeats fromFile = ResultFile::SeatsOf(
            {{QStringLiteral("A"), 0}, {QString(), 0}, {QStringLiteral("B"), 1}});
        // SetInitial writes all 56 seats, not just the three given. Seat 2 held 佐藤 from the copy
        // above and must be empty now; a version that skipped empty records would leave the old
        // name standing.
        ResultFile::SetInitial(st, fromFile);
        QCOMPARE(st.InitSeatName[1], QStringLiteral("A"));
        QCOMPARE(st.InitSeatName[2], QString());
        QCOMPARE(int(st.InitSeatFlag[3]), 1);
        for (int s = 4; s <= 56; ++s) {
            QCOMPARE(st.InitSeatName[s], QString());
            QCOMPARE(int(st.InitSeatFlag[s]), 0);
        }
        // The run's seating is untouched by it.
        QCOMPARE(st.SeatName[1], QStringLiteral("山田"));
        // run was taken before the initial copy was replaced and still has 山田 in seat 1, where the
        // copy now has A.
        QVERIFY(ResultFile::Changed(run, st));
        // fromFile equals the initial copy up to here, so this flag on an empty seat is the whole
        // difference. It counts as a change, although Encode would write the same bytes with and
        // without it.
        fromFile[55].flag = 1;
        QVERIFY(ResultFile::Changed(fromFile, st));
    }

    // The result log --------------------------------------------------------

    void readLog_data()
    {
        // A row pairs the raw bytes of the list file with the names they should yield, in file
        // order.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("three") << QByteArray("A.RLT\r\nB.RLT\r\nC.RLT\r\n")
                               << QStringList{QStringLiteral("A.RLT"), QStringLiteral("B.RLT"),
                                              QStringLiteral("C.RLT")};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        // A comma ends an entry just as a line end does, so one line can name two files. Blanks
        // and quotes around a name are dropped.
        QTest::newRow("comma splits") << QByteArray("A.RLT, \"B.RLT\" \r\n")
                                      << QStringList{QStringLiteral("A.RLT"), QStringLiteral("B.RLT")};
        // The digit 1 is written as \x31 because a hex escape takes in the hex digits that follow
        // it: \x4e1 would be read as one escape.
        QTest::newRow("CP932") << QByteArray("2007\x94\x4e\x31\x8a\x77\x8a\xfa.RLT\r\n")
                               << QStringList{QStringLiteral("2007年1学期.RLT")};
        // The ASCII blank at the end is trimmed, but the ideographic one (81 40) belongs to the
        // name. The literal is in two pieces because \x40 directly followed by a would be read as
        // the single escape \x40a.
        QTest::newRow("ideographic blank kept") << QByteArray("\x81\x40"
                                                              "a.RLT \r\n")
                                                << QStringList{QStringLiteral("\u3000a.RLT")};
        // Empty lines and lines of blanks are passed over instead of giving empty names, and the
        // last name counts without a line end.
        QTest::newRow("blank lines name nothing")
            << QByteArray("A.RLT\r\n\r\n  \r\nB.RLT") << QStringList{QStringLiteral("A.RLT"), QStringLiteral("B.RLT")};
    }
    void readLog()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ぽとらん.ini"));
        QVERIFY(WriteBytes(path, bytes));
        QCOMPARE(ReadLogEntries(path), entries);
    }

    // The before column is the number of entries already listed; -1 stands for no list file at
    // all, 0 for one that exists and is empty.
    void appendLog_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QByteArray>("after");
        // Holds R1 to R14; the appended name makes the fifteenth, which still fits.
        QByteArray fifteen;
        for (int i = 1; i <= 14; ++i)
            fifteen += QStringLiteral("R%1.RLT\r\n").arg(i).toLatin1();
        QTest::newRow("14 to 15") << 14 << fifteen + "NEW.RLT\r\n";
        // Holds R2 to R15. A sixteenth entry does not fit, so R1 at the top, the oldest, goes and
        // the new one is added at the end.
        QByteArray dropped;
        for (int i = 2; i <= 15; ++i)
            dropped += QStringLiteral("R%1.RLT\r\n").arg(i).toLatin1();
        QTest::newRow("15 stays 15, oldest dropped") << 15 << dropped + "NEW.RLT\r\n";
        QTest::newRow("missing list file") << -1 << QByteArray("NEW.RLT\r\n");
        QTest::newRow("empty list file") << 0 << QByteArray("NEW.RLT\r\n");
    }
    void appendLog()
    {
        QFETCH(int, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ぽとらん.ini"));
        // With -1 nothing is created, so the append itself has to make the file.
        if (before >= 0) {
            QByteArray b;
            for (int i = 1; i <= before; ++i)
                b += QStringLiteral("R%1.RLT\r\n").arg(i).toLatin1();
            QVERIFY(WriteBytes(path, b));
        }
        QVERIFY(AppendLogEntry(path, QStringLiteral("NEW.RLT")));
        QCOMPARE(FileBytes(path), after);
    }

    // Saving under a name already listed adds a second line; the earlier one is neither removed
    // nor moved to the end.
    void appendLogSameNameTwice()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ぽとらん.ini"));
        QVERIFY(AppendLogEntry(path, QStringLiteral("2007年1学期.RLT")));
        QVERIFY(AppendLogEntry(path, QStringLiteral("2007年1学期.RLT")));
        const QByteArray line("2007\x94\x4e\x31\x8a\x77\x8a\xfa.RLT\r\n");
        QCOMPARE(FileBytes(path), line + line);
    }

    void twoCopiesAppendingLoseNoEntry()
    {
        // Two copies of the program, each saving seven results in turn: the
        // log ends with all fourteen, each copy's in its own order.
        for (int trial = 0; trial < 10; ++trial) {
            // A new folder for each trial, so both processes start without a list file and their
            // first appends compete to create it. Ten trials give the two more chances to overlap.
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("ぽとらん.ini"));
            pid_t children[2];
            for (int c = 0; c < 2; ++c) {
                // Real processes are needed here, since two calls within one process would not
                // show whether the appends keep other copies of the program out.
                children[c] = ::fork();
                QVERIFY(children[c] >= 0);
                // The child must leave through _exit. Returning would carry on with the parent's
                // loop and checks, and the destructor of QTemporaryDir would remove the folder
                // that the other processes still use. Its outcome travels in the exit status, not
                // through QVERIFY.
                if (children[c] == 0) {
                    // The append stands to the left of &&, so all seven are tried even after one
                    // has failed, while the result stays false from the first failure on.
                    bool all = true;
                    for (int i = 0; i < 7; ++i)
                        all = AppendLogEntry(path, QStringLiteral("%1組%2.RLT").arg(c + 1).arg(i)) && all;
                    ::_exit(all ? 0 : 1);
                }
            }
            // Both children have to be finished before the log is read, or entries still on their
            // way would look lost.
            for (pid_t child : children) {
                int status = 0;
                QCOMPARE(::waitpid(child, &status, 0), child);
                QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            const QStringList entries = ReadLogEntries(path);
            // Fourteen stays below the limit of fifteen, so no entry is dropped for age and a
            // smaller count means that one process overwrote the other's entry.
            QCOMPARE(entries.size(), 14);
            for (int c = 0; c < 2; ++c) {
                QStringList own;
                // The two processes may interleave in whatever way they like. Picking out the
                // names with one prefix leaves 1組0 to 1組6, which must still be in the order of
                // saving.
                for (const QString &e : entries)
                    if (e.startsWith(QStringLiteral("%1組").arg(c + 1)))
                        own << e;
                QStringList expected;
                for (int i = 0; i < 7; ++i)
                    expected << QStringLiteral("%1組%2.RLT").arg(c + 1).arg(i);
                QCOMPARE(own, expected);
            }
        }
    }

    void appendLogFailureLeavesFile()
    {
        QTemporaryDir dir;
        // A folder in the list file's place cannot be replaced by a file.
        const QString path = dir.filePath(QStringLiteral("ぽとらん.ini"));
        QVERIFY(QDir().mkpath(path));
        QVERIFY(!AppendLogEntry(path, QStringLiteral("A.RLT")));
        QVERIFY(QFileInfo(path).isDir());
    }

    // The rows come from a shared helper, and MakeHostile then builds the chosen kind of obstacle
    // at the path. listFileThatIsNoFile runs on the same rows.
    void readFileThatIsNoFile_data() { AddHostileRows(); }
    void readFileThatIsNoFile()
    {
        QFETCH(Hostile, hostile);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("X.RLT"));
        QVERIFY(MakeHostile(hostile, path));
        ResultFile::Read read;
        // Opening a pipe without a writer blocks, and /dev/zero has no end, so the time taken
        // matters as much as the refusal. The result is kept outside the lambda so that it can be
        // checked afterwards.
        const bool atOnce = DoneAtOnce({path}, [&] { read = ResultFile::ReadFile(path); });
        QVERIFY2(atOnce, "refused at once");
        QVERIFY(!read.ok);
        QVERIFY(!read.opened);
        QVERIFY(read.records.isEmpty());
    }

    // The list file is read only when it is a plain file (or a link to one)
    // of a sane size; anything else reads as no entries and is never
    // replaced by a save or by the delete command's pruning.
    void listFileThatIsNoFile_data() { AddHostileRows(); }
    void listFileThatIsNoFile()
    {
        QFETCH(Hostile, hostile);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ぽとらん.ini"));
        QVERIFY(MakeHostile(hostile, path));
        // A failing QVERIFY in the lambda leaves the lambda, not the slot: the failure is recorded
        // and the checks after the call still run.
        const bool atOnce = DoneAtOnce({path}, [&] {
            const LogRead read = ReadLogFile(path);
            QVERIFY(!read.ok);
            QVERIFY(read.entries.isEmpty());
            QVERIFY(ReadLogEntries(path).isEmpty());
            QVERIFY(!AppendLogEntry(path, QStringLiteral("A.RLT")));
            // A plain file, however large, is the program's own to replace
            // whole; none of the others is.
            if (hostile != Hostile::SparseGiant)
                QVERIFY(!WriteLogEntries(path, {QStringLiteral("A.RLT")}));
        });
        QVERIFY2(atOnce, "refused at once");
        // Built after the calls, so it describes what stands at the path now. Each case then shows
        // that the obstacle was neither removed nor replaced by a list file.
        const QFileInfo after(path);
        switch (hostile) {
        case Hostile::Pipe:
            QCOMPARE(after.isFile(), false);
            QVERIFY(after.exists());
            break;
        case Hostile::DeviceLink: QCOMPARE(after.symLinkTarget(), QStringLiteral("/dev/zero")); break;
        case Hostile::Folder: QVERIFY(after.isDir()); break;
        case Hostile::SparseGiant: QCOMPARE(after.size(), SparseGiantBytes); break;
        }
    }

    // Where a link in the data folder leads decides whether the log is
    // rewritten through it.
    void appendLogThroughALink_data()
    {
        QTest::addColumn<bool>("inside");
        QTest::newRow("to a file in the folder: rewritten there") << true;
        QTest::newRow("to a file outside: left alone") << false;
    }
    void appendLogThroughALink()
    {
        // The column serves twice: it chooses where the link leads, and it is the result expected
        // from the append.
        QFETCH(bool, inside);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("POTORAN"));
        QVERIFY(QDir().mkpath(folder));
        // Inside means log.ini next to the link in POTORAN; outside means notes.txt one level up,
        // in the temporary folder but not in the data folder.
        const QString target = inside ? folder + QStringLiteral("/log.ini")
                                      : dir.filePath(QStringLiteral("notes.txt"));
        const QByteArray before("R1.RLT\r\n");
        QVERIFY(WriteBytes(target, before));
        const QString path = folder + QStringLiteral("/ぽとらん.ini");
        QVERIFY(QFile::link(target, path));
        QCOMPARE(AppendLogEntry(path, QStringLiteral("NEW.RLT")), inside);
        // Inside, the target holds R1 and then NEW; outside, it keeps the bytes it had.
        QCOMPARE(FileBytes(target), inside ? before + "NEW.RLT\r\n" : before);
        // The link survives in both cases. Writing a new file over the path instead of over its
        // target would turn the link into a plain file and leave the target outdated.
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    }

    // An empty problem means the name can be listed; otherwise the text names the cause. The rules
    // follow from how the list is read: commas split, outer blanks and quotes are dropped, so a
    // name that relies on them would come back different.
    void logEntryProblems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        QTest::newRow("plain") << QStringLiteral("2007年1学期.RLT") << QString();
        QTest::newRow("quote inside") << QStringLiteral("a\"b.RLT") << QString();
        QTest::newRow("comma") << QStringLiteral("a,b.RLT") << QStringLiteral("「,」");
        QTest::newRow("leading blank") << QStringLiteral(" a.RLT") << QStringLiteral("前後の空白");
        QTest::newRow("trailing tab") << QStringLiteral("a.RLT\t") << QStringLiteral("前後の空白");
        // Agrees with the reader, which trims ASCII blanks but keeps this one.
        QTest::newRow("ideographic blank is part of the name") << QStringLiteral("\u3000a.RLT") << QString();
        QTest::newRow("leading quote") << QStringLiteral("\"a.RLT") << QStringLiteral("先頭の「\"」");
        QTest::newRow("line break") << QStringLiteral("a\nb.RLT") << QStringLiteral("改行");
        QTest::newRow("not in CP932") << QStringLiteral("김.RLT") << QStringLiteral("「김」");
    }
    void logEntryProblems()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        QCOMPARE(LogEntryProblem(name), problem);
    }

    // Editing -------------------------------------------------------------

    void shiftIdentities()
    {
        // The plan has 7 rows of 8 seats, and the repeat counts below come from that: 8 steps
        // sideways or 7 steps up bring every member back.
        const ResultSeats start = Numbered();
        ResultSeats s = start;
        for (int k = 0; k < 4; ++k)
            s = ResultEditing::Shifted(s, ResultEditing::Shift::Left);
        // Without this check a Shifted that did nothing would pass all the identities here.
        QVERIFY(s != start);
        for (int k = 0; k < 4; ++k)
            s = ResultEditing::Shifted(s, ResultEditing::Shift::Right);
        QVERIFY(s == start);
        for (int k = 0; k < 8; ++k)
            s = ResultEditing::Shifted(s, ResultEditing::Shift::Left);
        QVERIFY(s == start);
        for (int k = 0; k < 7; ++k)
            s = ResultEditing::Shifted(s, ResultEditing::Shift::Up);
        QVERIFY(s == start);
        s = ResultEditing::Shifted(ResultEditing::Shifted(start, ResultEditing::Shift::Down),
                                   ResultEditing::Shift::Up);
        QVERIFY(s == start);
    }

    // The shift column holds the enum values: 0 left, 1 right, 2 up, 3 down. Seats count from 1
    // along the rows, so row 1 is 1 to 8 and row 7 is 49 to 56.
    void shiftMoves_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("fromSeat");
        QTest::addColumn<int>("toSeat");
        QTest::newRow("left p to p+1") << 0 << 1 << 2;
        QTest::newRow("left 8 wraps to 1") << 0 << 8 << 1;
        // Seat 16 ends row 2 and wraps to 9, where that row begins; counting straight on would
        // give 17 in the next row.
        QTest::newRow("left stays in its row") << 0 << 16 << 9;
        QTest::newRow("right p+1 to p") << 1 << 2 << 1;
        QTest::newRow("right 1 wraps to 8") << 1 << 9 << 16;
        QTest::newRow("up r to r+1") << 2 << 3 << 11;
        // Up adds 8 to the seat number. Seat 50 is the second place of row 7, so it wraps to the
        // second place of row 1, which is seat 2.
        QTest::newRow("up 7 wraps to 1") << 2 << 50 << 2;
        QTest::newRow("down r+1 to r") << 3 << 11 << 3;
        // Down takes 8 off. Seat 8 is in row 1 already and comes round to the same place in row 7:
        // 8 + 48 = 56.
        QTest::newRow("down 1 wraps to 7") << 3 << 8 << 56;
    }
    void shiftMoves()
    {
        QFETCH(int, shift);
        QFETCH(int, fromSeat);
        QFETCH(int, toSeat);
        const ResultSeats start = Numbered();
        const ResultSeats s = ResultEditing::Shifted(start, ResultEditing::Shift(shift));
        // Compares the whole seat, so the flag has to travel with the name.
        QCOMPARE(s[toSeat - 1], start[fromSeat - 1]);
    }

    void upShiftWithEmptyBackRow()
    {
        ResultSeats seats;
        // Fills rows 1 to 6 and leaves row 7 empty. The shift carries the empty row round to the
        // front like a full one: seats 1 to 8 become empty and M1 moves from seat 1 to seat 9.
        for (int i = 0; i < 48; ++i)
            seats[i] = {QStringLiteral("M%1").arg(i + 1), 0};
        const ResultSeats s = ResultEditing::Shifted(seats, ResultEditing::Shift::Up);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(s[i].name, QString());
            QCOMPARE(s[i + 8].name, QStringLiteral("M%1").arg(i + 1));
        }
    }

    // Commands and results are the enum values used in shiftMoves_data. On the turned plan a
    // direction on screen is the opposite one in the seating, so view 1 exchanges 0 with 1 and 2
    // with 3.
    void shiftForView_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("performed");
        QTest::newRow("view 0 left") << QStringLiteral("0") << 0 << 0;
        QTest::newRow("view 1 left is right") << QStringLiteral("1") << 0 << 1;
        QTest::newRow("view 1 right is left") << QStringLiteral("1") << 1 << 0;
        QTest::newRow("view 1 up is down") << QStringLiteral("1") << 2 << 3;
        QTest::newRow("view 1 down is up") << QStringLiteral("1") << 3 << 2;
        // Only "1" exchanges, although any value but "0" turns the plan.
        QTest::newRow("view 2 left") << QStringLiteral("2") << 0 << 0;
    }
    void shiftForView()
    {
        QFETCH(QString, view);
        QFETCH(int, command);
        QFETCH(int, performed);
        QCOMPARE(int(ResultEditing::ShiftForView(ResultEditing::Shift(command), view)), performed);
    }

    // MoveMember takes array indexes from 0, unlike SwapSeats below, which takes seat numbers from
    // 1. The seating is altered only when the outcome is Moved; the other two leave it as it was.
    void moveMember()
    {
        ResultSeats seats;
        seats[0] = {QStringLiteral("山田"), 1};
        seats[1] = {QStringLiteral("佐藤"), 0};
        ResultSeats s = seats;
        QCOMPARE(ResultEditing::MoveMember(s, 0, 0, QStringLiteral("山田")), ResultEditing::MoveOutcome::SameSeat);
        QVERIFY(s == seats);
        QCOMPARE(ResultEditing::MoveMember(s, 0, 1, QStringLiteral("山田")), ResultEditing::MoveOutcome::Occupied);
        QVERIFY(s == seats);
        // The name comes from the caller but the flag 1 from the old seat, which is then reset to
        // an empty one with flag 0.
        QCOMPARE(ResultEditing::MoveMember(s, 0, 9, QStringLiteral("山田")), ResultEditing::MoveOutcome::Moved);
        QCOMPARE(s[9], (ResultSeat{QStringLiteral("山田"), 1}));
        QCOMPARE(s[0], ResultSeat{});
    }

    void swapSeats()
    {
        ResultSeats seats;
        seats[0] = {QStringLiteral("山田"), 0};
        ResultSeats s = seats;
        // Seats 1 and 2, so indexes 0 and 1. An empty seat may take part, which makes the swap a
        // move, and a second swap undoes the first.
        ResultEditing::SwapSeats(s, 1, 2);
        QCOMPARE(s[0], ResultSeat{});
        QCOMPARE(s[1], (ResultSeat{QStringLiteral("山田"), 0}));
        ResultEditing::SwapSeats(s, 1, 2);
        QVERIFY(s == seats);
    }

    // Heading and layout ----------------------------------------------------

    void headingVariants_data()
    {
        // The shown column has one digit for each of the four boxes, 1 for visible. The tool tips
        // are joined with | and belong to boxes without text.
        QTest::addColumn<QString>("stInfo4");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("emptyTips");
        const QString lead = QStringLiteral("                               "); // 31
        QTest::newRow("0") << QStringLiteral("0") << lead + QStringLiteral("学校    年             組    担任")
                           << QStringLiteral("1111") << QStringLiteral(" 学校 | 年 | 組 | 担任 ");
        QTest::newRow("1") << QStringLiteral("1") << lead + QStringLiteral("学校    年             科 \u3000 担任")
                           << QStringLiteral("1111") << QStringLiteral(" 学校 | 年 | 科 | 担任 ");
        QTest::newRow("2") << QStringLiteral("2") << lead + QStringLiteral("学校    年             学科  担任")
                           << QStringLiteral("1111") << QStringLiteral(" 学校 | 年 | 学科 | 担任 ");
        // The second box is hidden here and has no tip, which shows as the empty place between the
        // two bars.
        QTest::newRow("3") << QStringLiteral("3") << lead + QStringLiteral("会社                   研修  担当")
                           << QStringLiteral("1011") << QStringLiteral(" 会社 || 研修 | 担当 ");
        // Hides the panel text and all four boxes, yet the tips are still those of variant 3. An
        // unknown value such as 9 behaves in the same way.
        QTest::newRow("4") << QStringLiteral("4") << QString() << QStringLiteral("0000")
                           << QStringLiteral(" 会社 || 研修 | 担当 ");
        QTest::newRow("other hides") << QStringLiteral("9") << QString() << QStringLiteral("0000")
                                     << QStringLiteral(" 会社 || 研修 | 担当 ");
    }
    void headingVariants()
    {
        QFETCH(QString, stInfo4);
        QFETCH(QString, panel);
        QFETCH(QString, shown);
        QFETCH(QString, emptyTips);
        const int v = ResultHeading::VariantOf(stInfo4);
        QCOMPARE(ResultHeading::PanelText(v), panel);
        const std::array<bool, 4> boxes = ResultHeading::BoxesShown(v);
        QString s;
        for (bool b : boxes)
            s += b ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(s, shown);
        QStringList tips;
        for (int b = 0; b < 4; ++b)
            tips << ResultHeading::BoxToolTip(v, b, QString());
        QCOMPARE(tips.join(QLatin1Char('|')), emptyTips);
        // Text in the box takes the place of the label in the tip, with one blank on either side.
        QCOMPARE(ResultHeading::BoxToolTip(v, 0, QStringLiteral("東高")), QStringLiteral(" 東高 "));
    }

    // Seats 1 and 2 fix the step within a row, and seat 56 fixes the opposite corner. With even
    // gaps at size 1 the step is 10350 - 8910 = 1440, and seven of them give 10080, the whole way
    // to seat 56. Without them the step is 1290, and seven make 9030 of the 9930 needed; the other
    // 900 lies in wider gaps further along the row.
    void layout_data()
    {
        QTest::addColumn<QString>("rsize");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("lay");
        QTest::addColumn<QRectF>("seat1");
        QTest::addColumn<QRectF>("seat2");
        QTest::addColumn<QRectF>("seat56");
        QTest::addColumn<double>("deskTop");
        QTest::newRow("size 1 view 0") << "1"
                                       << "0"
                                       << "0" << QRectF(10275, 6660, 1285, 675) << QRectF(8985, 6660, 1285, 675)
                                       << QRectF(345, 720, 1285, 675) << 7485.0;
        // Turning swaps the corners: seat 1 gets the left edge 345 that seat 56 had. The desk
        // moves from below the seats to above them, and the rows lie 500 lower, from 720 to 1220
        // at the top.
        QTest::newRow("size 1 turned") << "1"
                                       << "1"
                                       << "0" << QRectF(345, 1220, 1285, 675) << QRectF(1635, 1220, 1285, 675)
                                       << QRectF(10275, 7160, 1285, 675) << 540.0;
        QTest::newRow("size 1 even gaps") << "1"
                                          << "0"
                                          << "1" << QRectF(10350, 6660, 1285, 675) << QRectF(8910, 6660, 1285, 675)
                                          << QRectF(270, 720, 1285, 675) << 7485.0;
        QTest::newRow("size 2 view 0") << "2"
                                       << "0"
                                       << "0" << QRectF(13175, 8700, 1590, 825) << QRectF(11585, 8700, 1590, 825)
                                       << QRectF(515, 900, 1590, 825) << 9800.0;
        QTest::newRow("size 2 turned gaps") << "2"
                                            << "1"
                                            << "1" << QRectF(388, 1550, 1590, 825) << QRectF(2232, 1550, 1590, 825)
                                            << QRectF(13302, 9350, 1590, 825) << 650.0;
    }
    void layout()
    {
        QFETCH(QString, rsize);
        QFETCH(QString, view);
        QFETCH(QString, lay);
        QFETCH(QRectF, seat1);
        QFETCH(QRectF, seat2);
        QFETCH(QRectF, seat56);
        QFETCH(double, deskTop);
        Settings o;
        o.setText(Key::OptRsize, rsize);
        o.setText(Key::OptView, view);
        o.setText(Key::OptLay, lay);
        // Puts the desk in the centre, the value 1 in deskPlaces_data. Its left edge is tested
        // there; here just its top is compared.
        o.set(Key::OptKyo2, 1);
        const ResultLayout::Layout l = ResultLayout::Compute(o);
        QCOMPARE(l.seatBox[0], seat1);
        QCOMPARE(l.seatBox[1], seat2);
        QCOMPARE(l.seatBox[55], seat56);
        QCOMPARE(l.desk.top(), deskTop);
        // The check box hangs on the seat box: 190 high and starting 210 above it, it leaves a gap
        // of 20. This holds for the turned plan too, where it still lies above the seat.
        QCOMPARE(l.check[0], QRectF(seat1.left(), seat1.top() - 210, 190, 190));
        // The number box has its own offsets for each size. At size 1 it ends 240 - 195 = 45 above
        // the seat, at size 2 it ends 300 - 285 = 15 above it.
        if (rsize == QLatin1String("1"))
            QCOMPARE(l.number[0], QRectF(seat1.left() + 395, seat1.top() - 240, 615, 195));
        else
            QCOMPARE(l.number[0], QRectF(seat1.left() + 495, seat1.top() - 300, 735, 285));
    }

    // The row names give size and keta. At either size the font shrinks as keta goes from 0 to 1
    // and again beyond; the 7 in the last row shows that a value other than 0 and 1 gets the
    // smallest font.
    void fontSizes_data()
    {
        QTest::addColumn<QString>("rsize");
        QTest::addColumn<QString>("keta");
        QTest::addColumn<double>("pt");
        QTest::newRow("1/0") << "1"
                             << "0" << 14.0;
        QTest::newRow("1/1") << "1"
                             << "1" << 11.0;
        QTest::newRow("1/2") << "1"
                             << "2" << 9.0;
        QTest::newRow("2/0") << "2"
                             << "0" << 18.0;
        QTest::newRow("2/1") << "2"
                             << "1" << 14.0;
        QTest::newRow("2/other") << "2"
                                 << "7" << 12.0;
    }
    void fontSizes()
    {
        QFETCH(QString, rsize);
        QFETCH(QString, keta);
        QFETCH(double, pt);
        Settings o;
        o.setText(Key::OptRsize, rsize);
        o.setText(Key::OptKeta, keta);
        const ResultLayout::Layout l = ResultLayout::Compute(o);
        QCOMPARE(l.seatFontPt, pt);
    }

    // The fixed places 0 and 2 are also the ends of the range a desk can be dragged over: 390 to
    // 10270, and up to 13170 for the large size.
    void deskPlaces_data()
    {
        QTest::addColumn<QString>("kyo2");
        QTest::addColumn<bool>("large");
        QTest::addColumn<double>("left");
        QTest::newRow("right") << "0" << false << 10270.0;
        QTest::newRow("centre") << "1" << false << 5318.0;
        QTest::newRow("left") << "2" << false << 390.0;
        QTest::newRow("free") << "3" << false << 5377.5;
        QTest::newRow("right large") << "0" << true << 13170.0;
        QTest::newRow("centre large") << "1" << true << 6855.0;
        QTest::newRow("left large") << "2" << true << 530.0;
    }
    void deskPlaces()
    {
        QFETCH(QString, kyo2);
        QFETCH(bool, large);
        QFETCH(double, left);
        // The stored position is passed in every row but used only for the value 3; the other rows
        // show that it is ignored for them.
        QCOMPARE(ResultLayout::DeskLeft(kyo2, QStringLiteral("5377.5"), large), left);
    }

    // The new left edge is left + dx, and both ends of the range are allowed: 400 - 10 = 390 is
    // accepted, while 400 - 15 = 385 gives no value instead of being pulled back to 390.
    void deskDragBounds_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("dx");
        QTest::addColumn<bool>("large");
        QTest::addColumn<double>("result"); // -1: ignored
        QTest::newRow("inside") << 5318.0 << 150.0 << false << 5468.0;
        QTest::newRow("to the lower bound") << 400.0 << -10.0 << false << 390.0;
        QTest::newRow("below is ignored, not clamped") << 400.0 << -15.0 << false << -1.0;
        QTest::newRow("to the upper bound") << 10255.0 << 15.0 << false << 10270.0;
        QTest::newRow("above is ignored") << 10260.0 << 15.0 << false << -1.0;
        QTest::newRow("large upper bound") << 13155.0 << 15.0 << true << 13170.0;
        QTest::newRow("large below") << 540.0 << -15.0 << true << -1.0;
    }
    void deskDragBounds()
    {
        QFETCH(double, left);
        QFETCH(double, dx);
        QFETCH(bool, large);
        QFETCH(double, result);
        const std::optional<double> r = ResultLayout::DeskDragged(left, dx, large);
        // An empty optional becomes -1 to fit the table. It cannot be mistaken for a position, as
        // accepted ones are far above zero.
        QCOMPARE(r.has_value() ? *r : -1.0, result);
    }
};

// Runs the slots without creating an application object, so nothing tested here may depend on one.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_APPLESS_MAIN(TestResultFile)
#include "test_resultfile.moc"
