// The record of a roster's seatings: its file, which saved results belong to
// the roster, a saved result entering it once, the figures of the table,
// the CSV file, the printed page and the import of saved results.

#include "FileBytes.h"
#include "Fixtures.h"
#include "TestContext.h"
#include "platform/Cp932.h"
#include "record/RecordFigures.h"
#include "record/RecordFile.h"
#include "record/RecordImport.h"
#include "record/RecordTable.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Record;

namespace {

using Rules::Member;

// Stands for a result saved just as it was drawn: the mark is taken from the same seats that are
// stored. A hand-edited seating has the mark of other seats, as aSavedResultEntersOncePerSeating
// checks.
Seating At(const QString &when, const QStringList &entries, const QString &file = QStringLiteral("R.RLT"))
{
    const ResultSeats s = SeatsFrom(entries);
    return {when, file, Mark(s), s};
}

// The order matters, because partner counts and MemberAt refer to a member by index in this list
// (佐藤 is 1). The comma in the last name forces quoting wherever the name is written as CSV.
const QList<Member> Four{{QStringLiteral("山田"), 1},
                         {QStringLiteral("佐藤"), 2},
                         {QStringLiteral("田中"), 1},
                         {QStringLiteral("鈴木,一郎"), 1}};

// Three seatings of the four, made by hand (rows: seat 1-8 row 1, 9-16 row 2,
// ..., 41-48 row 6, 49-56 row 7; position 1 is seat 1, 9, 17, ...).
QList<Seating> HandMade()
{
    // Seat n lies in row (n - 1) / 8 + 1 at position (n - 1) % 8 + 1, so 41 is row 6, position 1
    // and 56 is row 7, position 8. In the second seating, seats 8 and 9 have consecutive numbers
    // but lie in different rows, so 山田 and 田中 must not count as neighbours there.
    return {At("2027/01/05 09:00", {"1:山田/1", "2:佐藤/2", "49:田中/1", "56:鈴木,一郎/1"}),
            At("2027/02/05 09:00", {"8:山田/1", "7:佐藤/2", "9:田中/1", "41:鈴木,一郎/1"}),
            At("2027/03/05 09:00", {"17:山田/1", "18:田中/1", "50:佐藤/2", "49:鈴木,一郎/1"})};
}

// Records and saved results are CP932 on disk, unlike the exported table, which is UTF-8.
QByteArray Cp(const QString &text) { return Cp932::Encode(text).bytes; }

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, so such a pair must be renamed together. The class has no fields; tests that need
// files make their own TestContext.
class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void fileBytes()
    {
        // Seat 2 is left empty and the second name holds a quotation mark, so one seating covers
        // both the empty pair and the doubled quote.
        ResultSeats seats = SeatsFrom({"1:山田太郎/1", "3:佐\"藤/2"});
        const Seating s{QStringLiteral("2027/01/02 08:30"), QStringLiteral("1学期.RLT"), Mark(seats), seats};
        // The mark: the first 16 hexadecimal digits of the SHA-1 of each seat's
        // UTF-8 name, a tab, its code and a line feed.
        QCOMPARE(s.origin, QStringLiteral("9555acec3e7a14a2"));
        // The result is an optional, so it has to be checked before it is dereferenced below.
        const std::optional<QByteArray> bytes = RecordFileBytes({s});
        QVERIFY(bytes);
        // Expected layout: a header line, then one SEATING line with date, file name and mark,
        // followed by a name and a code for each of the 56 seats. An empty seat is written as an
        // empty name with code 0.
        QByteArray expected = Cp(
            QStringLiteral("POTORAN-RECORD,1\r\nSEATING,\"2027/01/02 08:30\",\"1学期.RLT\",9555acec3e7a14a2")
            + QStringLiteral(",\"山田太郎\",1,\"\",0,\"佐\"\"藤\",2"));
        // Seats 1 to 3 are already in the text, so the loop adds the other 53 pairs.
        for (int i = 3; i < 56; ++i)
            expected += ",\"\",0";
        expected += "\r\n";
        QCOMPARE(*bytes, expected);
        // Read back, the same.
        const RecordRead read = ParseRecordText(Cp932::Decode(*bytes));
        QVERIFY(read.ok());
        // Compares whole seatings, so the doubled quote and the empty seats must survive the round
        // trip as well.
        QCOMPARE(read.seatings, QList<Seating>{s});
        // No seating: the first line only.
        QCOMPARE(*RecordFileBytes({}), QByteArray("POTORAN-RECORD,1\r\n"));
        // The mark follows names and sexes only.
        QCOMPARE(Mark(SeatsFrom({"1:山田太郎/1"})), Mark(SeatsFrom({"1:山田太郎/1"})));
        // Same name and seat, other code: the code is part of the hashed text.
        QVERIFY(Mark(SeatsFrom({"1:山田太郎/1"})) != Mark(SeatsFrom({"1:山田太郎/2"})));
        // Same name and code, one seat further on. The marks can differ only if the empty seat 1
        // adds something to the hashed text, so empty seats must not be skipped.
        QVERIFY(Mark(SeatsFrom({"1:山田太郎/1"})) != Mark(SeatsFrom({"2:山田太郎/1"})));
    }

    void notRecords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        // One empty seat is the five characters ,"",0 and therefore seats.mid(5) takes away
        // exactly one seat. Rows that put their own first seat in front use it to stay at 56.
        const QString seats = QStringLiteral(",\"\",0").repeated(56);
        const QString head = QStringLiteral("POTORAN-RECORD,1\r\n");
        const QString mark = QStringLiteral("0123456789abcdef");
        QTest::newRow("empty") << QString() << 1;
        QTest::newRow("other file") << QStringLiteral("POTORAN-RULES,1\r\n") << 1;
        QTest::newRow("later version") << QStringLiteral("POTORAN-RECORD,2\r\n") << 1;
        // Only 55 pairs follow the mark. A short line is refused rather than filled up with empty
        // seats.
        QTest::newRow("seat missing") << head + "SEATING,\"2027/01/02 08:30\",\"A.RLT\"," + mark + seats.mid(5) << 2;
        // The date has the right shape but month 13, so checking digits and separators alone would
        // let it through.
        QTest::newRow("bad date") << head + "SEATING,\"2027/13/02 08:30\",\"A.RLT\"," + mark + seats << 2;
        QTest::newRow("bad mark") << head + "SEATING,\"2027/01/02 08:30\",\"A.RLT\",xyz" + seats << 2;
        // The count of seats is right here, which leaves the code as the one reason for refusal.
        QTest::newRow("sex 3") << head + "SEATING,\"2027/01/02 08:30\",\"A.RLT\"," + mark + ",\"A\",3" + seats.mid(5)
                               << 2;
        // Code 0 belongs to an empty seat; a seat with a name needs 1 or 2.
        QTest::newRow("name without sex")
            << head + "SEATING,\"2027/01/02 08:30\",\"A.RLT\"," + mark + ",\"A\",0" + seats.mid(5) << 2;
        QTest::newRow("unknown line") << head + "SEAT,1\r\n" << 2;
        QTest::newRow("open quote") << head + "SEATING,\"2027" << 2;
    }
    void notRecords()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        // The parser takes decoded text, so these rows need neither a file nor CP932.
        const RecordRead read = ParseRecordText(text);
        QCOMPARE(read.status, ReadStatus::NotRecord);
        QCOMPARE(read.line, line);
        // A refused text hands back no seatings, so a caller cannot mistake part of a record for
        // the whole.
        QVERIFY(read.seatings.isEmpty());
    }

    void readsTheFileGuarded()
    {
        TestContext t;
        const QString roster = t.path(QStringLiteral("1年1組.MEM"));
        // The suffix is added to the full name, extension included. An empty roster path stays
        // empty instead of turning into a bare .REC.
        QCOMPARE(RecordFilePath(roster), roster + QStringLiteral(".REC"));
        QCOMPARE(RecordFilePath(QString()), QString());
        QCOMPARE(ReadRecordFile(RecordFilePath(roster)).status, ReadStatus::Missing);
        // A folder with the record's name makes the path exist without being readable as a file,
        // which tells CannotRead apart from Missing.
        QVERIFY(QDir().mkpath(RecordFilePath(roster)));
        QCOMPARE(ReadRecordFile(RecordFilePath(roster)).status, ReadStatus::CannotRead);
        // Built by hand as status, seatings and line, so the message can be checked without a
        // damaged file. The 3 has to reappear in the text, and the path is cut down to the file
        // name.
        const RecordRead broken{ReadStatus::NotRecord, {}, 3};
        QCOMPARE(UnreadableRecordText(RecordFilePath(roster), broken),
                 QStringLiteral("席替えの記録のﾌｧｲﾙ「1年1組.MEM.REC」を読み込めません（3 行目が席替えの記録として"
                                "読み取れません）。　"));
    }

    void belongingToTheRoster_data()
    {
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("stranger");
        QTest::addColumn<int>("found");
        // The roster: 山田, 佐藤, 田中, 鈴木,一郎.
        QTest::newRow("all four") << QStringList{"1:山田/1", "2:佐藤/2", "3:田中/1", "4:鈴木,一郎/1"}
                                  << int(Belonging::Belongs) << QString() << 4;
        // The limit is half of the roster's names, itself included: 2 of 4 belong, while 1 of 4 is
        // too few.
        QTest::newRow("half") << QStringList{"1:山田/1", "9:佐藤/2"} << int(Belonging::Belongs) << QString() << 2;
        // Two seats but one distinct name. Counting seats would give 2 of 4 and wrongly accept the
        // result.
        QTest::newRow("a name twice counts once")
            << QStringList{"1:山田/1", "2:山田/1"} << int(Belonging::TooFew) << QString() << 1;
        QTest::newRow("under half") << QStringList{"1:山田/1"} << int(Belonging::TooFew) << QString() << 1;
        QTest::newRow("empty result") << QStringList{} << int(Belonging::TooFew) << QString() << 0;
        // One unknown name outweighs three known ones. The verdict then names the stranger and
        // leaves found at 0, so found means nothing for this verdict.
        QTest::newRow("a stranger") << QStringList{"1:山田/1", "2:佐藤/2", "3:田中/1", "4:高橋/2"}
                                    << int(Belonging::Stranger) << QStringLiteral("高橋") << 0;
        // The space after 山田 is not trimmed: the name counts as unknown and is reported with its
        // space.
        QTest::newRow("names are exact") << QStringList{"1:山田 /1", "2:佐藤/2", "3:田中/1"}
                                         << int(Belonging::Stranger) << QStringLiteral("山田 ") << 0;
        QTest::newRow("sex is not asked")
            << QStringList{"1:山田/2", "2:佐藤/1"} << int(Belonging::Belongs) << QString() << 2;
    }
    void belongingToTheRoster()
    {
        QFETCH(QStringList, result);
        QFETCH(int, verdict);
        QFETCH(QString, stranger);
        QFETCH(int, found);
        // Every row is judged against the same four members, hence the fixed 4 for names below.
        const Belonging b = BelongsToRoster(SeatsFrom(result), Four);
        QCOMPARE(int(b.verdict), verdict);
        QCOMPARE(b.stranger, stranger);
        QCOMPARE(b.found, found);
        QCOMPARE(b.names, 4);
    }

    void belongingWithoutRoster()
    {
        // An empty roster gets a verdict of its own; with no names, the rule of half would have
        // nothing to measure.
        QCOMPARE(BelongsToRoster(SeatsFrom({"1:山田/1"}), {}).verdict, Belonging::NoRoster);
        // A roster that holds a name twice (two sexes) has that name once.
        const QList<Member> twice{{QStringLiteral("太郎"), 1},
                                  {QStringLiteral("太郎"), 2},
                                  {QStringLiteral("花子"), 2}};
        // Two distinct names make 1 of 2 enough. Had the three entries been counted, 1 of 3 would
        // fall under half.
        const Belonging b = BelongsToRoster(SeatsFrom({"1:太郎/1"}), twice);
        QCOMPARE(b.names, 2);
        QVERIFY(b.belongs());
    }

    // WithSavedResult returns the changed list, or an empty optional when there is nothing to
    // write. It gets both the seats as drawn and the seats as saved: the drawn ones find an
    // earlier entry of the same seating, the saved ones are what is stored.
    void aSavedResultEntersOncePerSeating()
    {
        const QDateTime jan(QDate(2027, 1, 5), QTime(9, 0));
        const ResultSeats drawn = SeatsFrom({"1:山田/1", "2:佐藤/2", "3:田中/1", "4:鈴木,一郎/1"});
        const ResultSeats edited = SeatsFrom({"1:佐藤/2", "2:山田/1", "3:田中/1", "4:鈴木,一郎/1"});
        // Saved after hand edits: entered with the date, drawn as it was drawn.
        std::optional<QList<Seating>> r = WithSavedResult({}, Four, QStringLiteral("A.RLT"), drawn, edited, jan);
        QVERIFY(r);
        QCOMPARE(*r,
                 (QList<Seating>{{QStringLiteral("2027/01/05 09:00"), QStringLiteral("A.RLT"), Mark(drawn), edited}}));
        // The same run saved once more unchanged: nothing to write.
        QVERIFY(!WithSavedResult(*r, Four, QStringLiteral("A.RLT"), drawn, edited, jan.addDays(1)));
        // Saved again from the run after another edit, under another name: replaced, its date kept.
        const ResultSeats again = SeatsFrom({"1:佐藤/2", "2:山田/1", "4:田中/1", "3:鈴木,一郎/1"});
        // The entry is found through the mark of the drawn seats, not through the file name, which
        // changes here from A.RLT to B.RLT.
        r = WithSavedResult(*r, Four, QStringLiteral("B.RLT"), drawn, again, jan.addDays(2));
        QVERIFY(r);
        QCOMPARE(r->size(), 1);
        QCOMPARE(r->at(0).seats, again);
        QCOMPARE(r->at(0).file, QStringLiteral("B.RLT"));
        QCOMPARE(r->at(0).when, QStringLiteral("2027/01/05 09:00"));
        // Reopened from the log (its initial copy is the saved seating) and edited: still one.
        const ResultSeats reopened = SeatsFrom({"1:佐藤/2", "2:田中/1", "4:山田/1", "3:鈴木,一郎/1"});
        // Now the initial seats are the ones stored last, and their mark is not the entry's
        // origin. The entry must therefore also be found by comparing with the mark of its stored
        // seats; otherwise the record would grow to two.
        r = WithSavedResult(*r, Four, QStringLiteral("B.RLT"), again, reopened, jan.addDays(3));
        QVERIFY(r);
        QCOMPARE(r->size(), 1);
        QCOMPARE(r->at(0).seats, reopened);
        // A new run, saved over the same file: a new seating.
        const ResultSeats next = SeatsFrom({"9:山田/1", "10:佐藤/2", "11:田中/1", "12:鈴木,一郎/1"});
        // Neither the origin nor the stored seats match, so the shared name B.RLT must not cause a
        // replacement. The date is that of the save: 5 January plus 30 days is 4 February.
        r = WithSavedResult(*r, Four, QStringLiteral("B.RLT"), next, next, jan.addDays(30));
        QVERIFY(r);
        QCOMPARE(r->size(), 2);
        QCOMPARE(r->at(1).when, QStringLiteral("2027/02/04 09:00"));
        // A result of another class is not this roster's.
        QVERIFY(!WithSavedResult(*r, Four, QStringLiteral("C.RLT"), SeatsFrom({"1:高橋/1"}), SeatsFrom({"1:高橋/1"}),
                                 jan));
    }

    void noteSavedResultOnFile()
    {
        TestContext t;
        const QString roster = t.path(QStringLiteral("A.MEM"));
        const ResultSeats seats = SeatsFrom({"1:山田/1", "2:佐藤/2", "3:田中/1", "4:鈴木,一郎/1"});
        const QDateTime now(QDate(2027, 1, 5), QTime(9, 0));
        // A roster never saved has no record; a result of another class makes no file.
        QVERIFY(NoteSavedResult(QString(), Four, QStringLiteral("A.RLT"), seats, seats, now).ok);
        // A result that does not belong counts as success, because saving it is no error; it just
        // leaves no trace on disk.
        QVERIFY(NoteSavedResult(roster, Four, QStringLiteral("A.RLT"), SeatsFrom({"1:高橋/1"}),
                                SeatsFrom({"1:高橋/1"}), now)
                    .ok);
        QVERIFY(!QFile::exists(RecordFilePath(roster)));
        QVERIFY(NoteSavedResult(roster, Four, QStringLiteral("A.RLT"), seats, seats, now).ok);
        // The expected bytes come from the same writer, whose layout fileBytes pins down, so the
        // check here is which seating went in.
        QCOMPARE(FileBytes(RecordFilePath(roster)), *RecordFileBytes({{QStringLiteral("2027/01/05 09:00"),
                                                                       QStringLiteral("A.RLT"), Mark(seats), seats}}));
        // A record that cannot be read is left as it is, and the message says so.
        QVERIFY(WriteBytes(RecordFilePath(roster), "not a record\r\n"));
        // The names would belong to the roster, so the unreadable record is the sole reason for
        // the failure.
        const WriteResult w = NoteSavedResult(roster, Four, QStringLiteral("B.RLT"),
                                              SeatsFrom({"9:山田/1", "10:佐藤/2"}),
                                              SeatsFrom({"9:山田/1", "10:佐藤/2"}), now);
        QVERIFY(!w.ok);
        QCOMPARE(w.message,
                 QStringLiteral("席替えの記録のﾌｧｲﾙ「A.MEM.REC」を読み込めません（1 行目が席替えの記録として"
                                "読み取れません）。　この結果は記録していません。　"));
        // Writing a fresh record here would destroy whatever the user could still rescue from the
        // old file.
        QCOMPARE(FileBytes(RecordFilePath(roster)), QByteArray("not a record\r\n"));
    }

    void keepsTheLast200()
    {
        TestContext t;
        const QString roster = t.path(QStringLiteral("A.MEM"));
        QList<Seating> many;
        const QDateTime start(QDate(2027, 1, 1), QTime(8, 0));
        // One seating an hour, 205 in all, gives distinct times that run over several midnights;
        // the seat number wraps after 56.
        for (int i = 0; i < 205; ++i)
            many << At(WhenText(start.addSecs(60 * 60 * i)), {QStringLiteral("%1:山田/1").arg(i % 56 + 1)});
        // Out of order on purpose: the record is kept in the order of its dates.
        std::swap(many[0], many[204]);
        // Sorting has to come before trimming. After the swap the newest seating is first and the
        // oldest last, so keeping the last 200 unsorted would lose the newest and keep the oldest.
        QVERIFY(WriteRecord(roster, many).ok);
        const RecordRead read = ReadRecordFile(RecordFilePath(roster));
        QVERIFY(read.ok());
        QCOMPARE(read.seatings.size(), 200);
        // Hours 0 to 4 are dropped, which makes 2027/01/01 13:00 the first time kept and
        // 2027/01/09 20:00 the last.
        QCOMPARE(read.seatings.first().when, WhenText(start.addSecs(60 * 60 * 5)));
        QCOMPARE(read.seatings.last().when, WhenText(start.addSecs(60 * 60 * 204)));
    }

    void figuresOfAHandMadeRecord()
    {
        const Figures f = FiguresOf(HandMade(), Four, WindowSide::PositionOne);
        QCOMPARE(f.seatings, 3);
        QCOMPARE(f.first, QStringLiteral("2027/01/05"));
        QCOMPARE(f.last, QStringLiteral("2027/03/05"));
        // Columns are name, seatings, front, back, window, corridor, number of partners, most
        // frequent partner and times beside that partner. 田中 sat at 49, 9 and 18, that is rows 7,
        // 2 and 3: one front (row 2), one back (row 7), two at position 1 and none at position 8.
        const QList<QStringList> expected{{"山田", "3", "2", "0", "2", "1", "2", "佐藤", "2"},
                                          {"佐藤", "3", "2", "1", "0", "0", "2", "山田", "2"},
                                          {"田中", "3", "1", "1", "2", "0", "1", "山田", "1"},
                                          {"鈴木,一郎", "3", "0", "3", "2", "1", "1", "佐藤", "1"}};
        QCOMPARE(TableRows(f), expected);
        // 山田 sat at seats 1, 8 and 17, beside 佐藤 twice and 田中 once.
        SeatPlan::BySeat<int> seats{};
        // Indexed by seat number from 1, unlike ResultSeats, which starts at 0.
        seats[1] = seats[8] = seats[17] = 1;
        QCOMPARE(f.members[0].seatCounts, seats);
        // Each pair is a roster index and a count, with the most frequent partner first: {1, 2} is
        // 佐藤 twice.
        QCOMPARE(f.members[0].partnerCounts, (QList<PartnerCount>{{1, 2}, {2, 1}}));
        // The window on the other wall swaps the two sides.
        const Figures other = FiguresOf(HandMade(), Four, WindowSide::PositionEight);
        // 山田 sat at position 8 once (seat 8) and at position 1 twice (seats 1 and 17), so 2 and 1
        // become 1 and 2.
        QCOMPARE(other.members[0].window, 1);
        QCOMPARE(other.members[0].corridor, 2);
        QCOMPARE(other.members[3].window, 1);
        QCOMPARE(other.members[3].corridor, 2);
        // Nothing recorded: every count 0, nobody's partner.
        const Figures none = FiguresOf({}, Four, WindowSide::PositionOne);
        // Members without a seating keep their row. The partner's name is empty then, but its
        // count is still 0.
        QCOMPARE(TableRows(none)[0], (QStringList{"山田", "0", "0", "0", "0", "0", "0", "", "0"}));
        QCOMPARE(none.first, QString());
    }

    void whoSitsAtASeat()
    {
        const QList<Member> twice{{QStringLiteral("太郎"), 1},
                                  {QStringLiteral("太郎"), 2},
                                  {QStringLiteral("花子"), 2}};
        // A seat holds a flag of 0 or 1 where the roster holds a code of 1 or 2. Among equal names
        // the flag decides: 0 finds the first 太郎, 1 the second.
        QCOMPARE(MemberAt({QStringLiteral("太郎"), 0}, twice), 0);
        QCOMPARE(MemberAt({QStringLiteral("太郎"), 1}, twice), 1);
        // A flag set by hand on the only member of the name: still that member.
        QCOMPARE(MemberAt({QStringLiteral("花子"), 0}, twice), 2);
        // An unknown name and an empty seat both give -1, so the result must be checked before it
        // is used as an index.
        QCOMPARE(MemberAt({QStringLiteral("次郎"), 0}, twice), -1);
        QCOMPARE(MemberAt({QString(), 0}, twice), -1);
    }

    void heatLevels_data()
    {
        QTest::addColumn<int>("most");
        QTest::addColumn<QList<int>>("levels"); // of the counts 0..most
        QTest::addColumn<QStringList>("texts"); // of the levels 0..4
        // With one as the highest count, levels 1 to 3 cover no count and their texts stay empty.
        QTest::newRow("most 1") << 1 << QList<int>{0, 4} << QStringList{"0 回", "", "", "", "1 回"};
        QTest::newRow("most 4") << 4 << QList<int>{0, 1, 2, 3, 4}
                                << QStringList{"0 回", "1 回", "2 回", "3 回", "4 回"};
        // The levels fit 4 * count / most, rounded up: 3 of 10 gives 1.2 and so level 2, 8 of 10
        // gives 3.2 and so level 4. Rounding up keeps a count of 1 apart from 0.
        QTest::newRow("most 10") << 10 << QList<int>{0, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4}
                                 << QStringList{"0 回", "1～2 回", "3～5 回", "6～7 回", "8～10 回"};
    }
    void heatLevels()
    {
        QFETCH(int, most);
        QFETCH(QList<int>, levels);
        QFETCH(QStringList, texts);
        for (int c = 0; c <= most; ++c)
            QCOMPARE(HeatLevel(c, most), levels[c]);
        // The texts must state the same ranges that HeatLevel produces, or the scale would
        // contradict the colours.
        for (int l = 0; l < HeatLevels; ++l)
            QCOMPARE(HeatLevelText(l, most), texts[l]);
    }

    void csvBytes()
    {
        const QByteArray csv = CsvBytes(FiguresOf(HandMade(), Four, WindowSide::PositionOne));
        // Starts with the UTF-8 byte order mark and ends lines with CR LF. Only the name with a
        // comma is quoted.
        QCOMPARE(csv, QByteArray("\xEF\xBB\xBF")
                          + QStringLiteral("氏名,回数,前の席,後ろの席,窓側,廊下側,隣の人数,最も多い隣,その回数\r\n"
                                           "山田,3,2,0,2,1,2,佐藤,2\r\n"
                                           "佐藤,3,2,1,0,0,2,山田,2\r\n"
                                           "田中,3,1,1,2,0,1,山田,1\r\n"
                                           "\"鈴木,一郎\",3,0,3,2,1,1,佐藤,1\r\n")
                                .toUtf8());
    }

    void thePrintedTableFitsOnePage()
    {
        // A full class on an A4 page (portrait, 300 dpi): every row above the page's foot.
        QList<Member> class56;
        QList<QString> entries;
        for (int i = 1; i <= 56; ++i) {
            class56 << Member{QStringLiteral("生徒%1").arg(i), 1};
            // A single arg call replaces both %1, so seat 7 gets 生徒7.
            entries << QStringLiteral("%1:生徒%1/1").arg(i);
        }
        const Figures f = FiguresOf({At("2027/01/05 09:00", entries)}, class56, WindowSide::PositionOne);
        QImage page(2480, 3508, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        // A margin of 100 pixels on each side: 2480 - 200 by 3508 - 200.
        const QRectF area(100, 100, 2280, 3308);
        const double bottom = DrawTablePage(painter, area, PageHeading(QStringLiteral("1年1組"), f), f);
        painter.end();
        // DrawTablePage returns how far down it drew. With this area that must lie above 2746.4
        // (100 + 0.8 * 3308) and not beyond 3408, so neither overflowing nor tiny rows pass.
        QVERIFY(bottom <= area.bottom());
        QVERIFY(bottom > area.top() + area.height() * 0.8); // the rows use the page
        QCOMPARE(PageHeading(QStringLiteral("1年1組"), f),
                 QStringLiteral("席替えの記録　1年1組　1 回（2027/01/05 ～ 2027/01/05）"));
    }

    void importsTheFolder()
    {
        TestContext t;
        const QString roster = t.path(QStringLiteral("A.MEM"));
        // The import dates a seating by its file's modification time, so that time is set by hand,
        // and the file must be open for it. A failed QVERIFY leaves just the lambda, and the test
        // goes on.
        const auto save = [&](const QString &name, const QByteArray &bytes, int day) {
            QVERIFY(WriteBytes(t.path(name), bytes));
            QFile f(t.path(name));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime(QDate(2027, 1, day), QTime(10, 0)), QFileDevice::FileModificationTime));
        };
        const QByteArray ours = Cp(QStringLiteral("山田,1\r\n佐藤,2\r\n田中,1\r\n\"鈴木,一郎\",1\r\n"));
        // Two names are exactly half of the roster, the smallest result that is still taken.
        const QByteArray oursAgain = Cp(QStringLiteral("佐藤,2\r\n山田,1\r\n"));
        // Written first but dated last, so the order in the record cannot come from the order of
        // writing. The lower-case extension of the next file must be accepted too.
        save(QStringLiteral("new.RLT"), ours, 20);
        save(QStringLiteral("old.rlt"), oursAgain, 3);
        save(QStringLiteral("other.RLT"), Cp(QStringLiteral("高橋,1\r\n山田,1\r\n")), 4);
        save(QStringLiteral("few.RLT"), Cp(QStringLiteral("山田,1\r\n")), 5);
        save(QStringLiteral("broken.RLT"), "x,y\r\n", 6);
        // Same seats as old.rlt, four days later: the earlier one is taken and the later one
        // passed over as already recorded.
        save(QStringLiteral("same.RLT"), oursAgain, 7);
        save(QStringLiteral("roster.MEM"), "not a result", 8);
        ImportOutcome out = ImportFolder(roster, Four, t.dataPath());
        QVERIFY(out.ok);
        QCOMPARE(out.import.taken, 2);
        // Files passed over are listed by date (days 4 to 7), not by name. roster.MEM is no result
        // and is not mentioned at all.
        QCOMPARE(out.message, QStringLiteral("保存済みの結果 2 件を席替えの記録に取り込みました。　\n\n"
                                             "取り込まなかった結果（4 件）：\n"
                                             "「other.RLT」名簿にない氏名「高橋」があります\n"
                                             "「few.RLT」名簿の氏名が半数に足りません（1 / 4 人）\n"
                                             "「broken.RLT」結果ﾌｧｲﾙとして読み込めません\n"
                                             "「same.RLT」同じ席替えが既に記録にあります"));
        const RecordRead read = ReadRecordFile(RecordFilePath(roster));
        QVERIFY(read.ok());
        QCOMPARE(read.seatings.size(), 2);
        QCOMPARE(read.seatings[0].file, QStringLiteral("old.rlt"));
        QCOMPARE(read.seatings[0].when, QStringLiteral("2027/01/03 10:00"));
        QCOMPARE(read.seatings[1].file, QStringLiteral("new.RLT"));
        // Index 3 is seat 4, the fourth line of the file, and the code 1 there becomes flag 0.
        QCOMPARE(read.seatings[1].seats[3], (ResultSeat{QStringLiteral("鈴木,一郎"), 0}));
        // Once more: everything is there already, and the file is not written.
        const QByteArray before = FileBytes(RecordFilePath(roster));
        // The two files taken before now count as already recorded, which raises the number passed
        // over from 4 to 6.
        out = ImportFolder(roster, Four, t.dataPath());
        QCOMPARE(out.import.taken, 0);
        QVERIFY(out.message.startsWith(QStringLiteral("保存済みの結果 0 件を席替えの記録に取り込みました。　\n\n"
                                                      "取り込まなかった結果（6 件）：")));
        QCOMPARE(FileBytes(RecordFilePath(roster)), before);
        // A record that cannot be read is not replaced by the import.
        QVERIFY(WriteBytes(RecordFilePath(roster), "junk"));
        out = ImportFolder(roster, Four, t.dataPath());
        QVERIFY(!out.ok);
        QCOMPARE(out.message,
                 QStringLiteral("席替えの記録のﾌｧｲﾙ「A.MEM.REC」を読み込めません（1 行目が席替えの記録として"
                                "読み取れません）。　取り込みを中止しました。　"));
        QCOMPARE(FileBytes(RecordFilePath(roster)), QByteArray("junk"));
    }

    void importMessageNamesAtMost15()
    {
        Import im;
        im.taken = 1;
        // Numbers 0 to 16 are passed over. The message names the first 15, up to 14.RLT, and sums
        // up the other two in one line.
        for (int i = 0; i < 17; ++i)
            im.passed << PassedOver{QStringLiteral("%1.RLT").arg(i), QStringLiteral("x")};
        im.dropped = 3;
        const QString text = ImportMessage(im);
        QVERIFY(text.contains(QStringLiteral("\n「14.RLT」x\nほか 2 件")));
        QVERIFY(!text.contains(QStringLiteral("「15.RLT」")));
        QVERIFY(text.endsWith(QStringLiteral("\n\n記録は最新の 200 回までのため、古い 3 回は残していません。　")));
    }
};

// Provides the application object that drawing text needs. The .moc file is included below because
// a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestRecord)
#include "test_record.moc"
