// The seat rules: which seatings break which rule, the rules file, and the
// draw that meets the rules.

#include "../engine/ScriptedSource.h"
#include "FileBytes.h"
#include "TestContext.h"
#include "engine/SeatAssignment.h"
#include "plan/Conditions.h"
#include "plan/SeatPlan.h"
#include "rules/RuleDraw.h"
#include "rules/RulesFile.h"
#include "rules/SeatRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <numeric>

using namespace Rules;

namespace {

Member Boy(const QString &name) { return {name, 1}; }
Member Girl(const QString &name) { return {name, 2}; }

// A seating from "seat:name/sex" entries; every other seat vacant.
struct Plan {
    AppState::TextArray name;
    AppState::IntArray sex{};
    AppState::TextArray cond;
};

Plan Seated(const QStringList &entries)
{
    Plan p;
    for (const QString &e : entries) {
        const int s = e.section(QLatin1Char(':'), 0, 0).toInt();
        const QString who = e.section(QLatin1Char(':'), 1);
        p.name[s] = who.section(QLatin1Char('/'), 0, 0);
        p.sex[s] = qint16(who.section(QLatin1Char('/'), 1, 1).toInt());
    }
    return p;
}

QStringList SeatsOf(const AppState::TextArray &name, const AppState::IntArray &sex)
{
    QStringList out;
    for (int s = 1; s <= 56; ++s)
        if (!name[s].isEmpty())
            out << QStringLiteral("%1:%2/%3").arg(s).arg(name[s]).arg(sex[s]);
    return out;
}

QStringList Described(const QList<BrokenRule> &broken)
{
    static const char *kinds[] = {"apart", "front", "same partner"};
    QStringList out;
    for (const BrokenRule &b : broken) {
        QString line = QStringLiteral("%1 %2@%3").arg(QLatin1String(kinds[b.kind]), b.a.name).arg(b.seatA);
        if (b.kind != BrokenRule::Front)
            line += QStringLiteral(" %1@%2").arg(b.b.name).arg(b.seatB);
        out << line;
    }
    return out;
}

// A source that fails the test when it is asked for a draw.
class NoDraws : public UniformSource {
public:
    void seed(quint64) override {}
    double next() override
    {
        ++asked;
        return 0.5;
    }
    int asked = 0;
};

// The rules file of a fixture roster in a temporary folder.
struct Folder {
    QTemporaryDir dir;
    QString roster() const { return dir.path() + QStringLiteral("/1NEN.MEM"); }
    QString rules() const { return roster() + QStringLiteral(".RUL"); }
};

// Every permutation of members over seats, as the seating string.
void Permutations(QList<int> seats, int k, const QStringList &names, QList<QList<int>> &out)
{
    if (k == seats.size()) {
        out << seats;
        return;
    }
    for (int i = k; i < seats.size(); ++i) {
        std::swap(seats[k], seats[i]);
        Permutations(seats, k + 1, names, out);
        std::swap(seats[k], seats[i]);
    }
}

} // namespace

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void brokenRules_data()
    {
        QTest::addColumn<QStringList>("seating");
        QTest::addColumn<QStringList>("broken");
        QTest::addColumn<QString>("status");
        const QString all = QStringLiteral("ルール：すべて満たしています");
        QTest::newRow("everything held")
            << QStringList{"1:太郎/1", "3:花子/2", "17:次郎/1", "20:桃子/2"} << QStringList{} << all;
        QTest::newRow("desk partners kept apart")
            << QStringList{"1:太郎/1", "2:花子/2", "17:次郎/1", "20:桃子/2"} << QStringList{"apart 太郎@1 花子@2"}
            << QStringLiteral("ルール：1 件を満たしていません");
        QTest::newRow("across the aisle is no desk partner")
            << QStringList{"2:太郎/1", "3:花子/2", "17:次郎/1", "20:桃子/2"} << QStringList{} << all;
        QTest::newRow("not neighbours: across the aisle")
            << QStringList{"1:太郎/1", "5:花子/2", "20:次郎/1", "21:桃子/2"} << QStringList{"apart 次郎@20 桃子@21"}
            << QStringLiteral("ルール：1 件を満たしていません");
        QTest::newRow("not neighbours: behind, and the front row missed")
            << QStringList{"1:太郎/1", "5:花子/2", "20:次郎/1", "28:桃子/2"} << QStringList{"apart 次郎@20 桃子@28"}
            << QStringLiteral("ルール：1 件を満たしていません");
        QTest::newRow("diagonal is no neighbour")
            << QStringList{"1:太郎/1", "5:花子/2", "20:次郎/1", "29:桃子/2"} << QStringList{} << all;
        QTest::newRow("front member in row 3")
            << QStringList{"1:太郎/1", "3:花子/2", "17:次郎/1", "20:桃子/2"} << QStringList{} << all;
        QTest::newRow("front member in row 4")
            << QStringList{"25:太郎/1", "3:花子/2", "17:次郎/1", "20:桃子/2"} << QStringList{"front 太郎@25"}
            << QStringLiteral("ルール：1 件を満たしていません");
        QTest::newRow("last run's partners together again")
            << QStringList{"1:太郎/1", "3:花子/2", "19:次郎/1", "20:桃子/2"}
            << QStringList{"apart 次郎@19 桃子@20", "same partner 次郎@19 桃子@20"}
            << QStringLiteral("ルール：2 件を満たしていません");
        QTest::newRow("a member not seated breaks nothing")
            << QStringList{"1:太郎/1", "2:花子/1", "25:次郎/1"} << QStringList{} << all;
    }
    void brokenRules()
    {
        QFETCH(QStringList, seating);
        QFETCH(QStringList, broken);
        QFETCH(QString, status);
        SeatRules rules;
        rules.apart = {{Boy("太郎"), Girl("花子"), Apart::Desk}, {Boy("次郎"), Girl("桃子"), Apart::Neighbours}};
        rules.front = {Boy("太郎")};
        rules.frontRows = 3;
        rules.newPartners = true;
        rules.lastPartners = {{Boy("次郎"), Girl("桃子")}};
        const Plan p = Seated(seating);
        QCOMPARE(Described(BrokenRules(rules, p.name, p.sex)), broken);
        QCOMPARE(RulesStatusText(rules, p.name, p.sex), status);
        // Without the new-partners tick the last partners are no rule.
        rules.newPartners = false;
        broken.removeIf([](const QString &l) { return l.startsWith(QLatin1String("same partner")); });
        QCOMPARE(Described(BrokenRules(rules, p.name, p.sex)), broken);
        QCOMPARE(RulesStatusText(SeatRules(), p.name, p.sex), QString());
    }

    // A member renamed or removed (or whose sex changed) drops out of every
    // rule that names him or her, and the notes say what went.
    void dropMissingMembers()
    {
        SeatRules rules;
        rules.apart = {{Boy("太郎"), Girl("花子"), Apart::Desk},
                       {Boy("次郎"), Girl("桃子"), Apart::Neighbours},
                       {Boy("三郎"), Girl("梅子"), Apart::Desk}};
        rules.front = {Boy("太郎"), Girl("桃子")};
        rules.frontRows = 2;
        rules.newPartners = true;
        rules.lastPartners = {{Boy("太郎"), Girl("花子")}, {Boy("次郎"), Girl("桃子")}};
        rules.dropped = {QStringLiteral("前からのお知らせ")};
        // 花子 is now 花江, 次郎 is now a girl, 三郎 and 梅子 have left.
        const QList<Member> roster{Boy("太郎"), Girl("花江"), Girl("次郎"), Girl("桃子")};
        const QStringList notes = DropMissingMembers(rules, roster);
        const QStringList expected{
            QStringLiteral("「花子」が名簿にないため、「太郎」と「花子」を離すルールを外しました。"),
            QStringLiteral("「次郎」が名簿にないため、「次郎」と「桃子」を離すルールを外しました。"),
            QStringLiteral("「三郎」と「梅子」が名簿にないため、「三郎」と「梅子」を離すルールを外しました。"),
        };
        QCOMPARE(notes, expected);
        QVERIFY(rules.apart.isEmpty());
        QCOMPARE(rules.front, (QList<Member>{Boy("太郎"), Girl("桃子")}));
        QVERIFY(rules.lastPartners.isEmpty());
        QCOMPARE(rules.dropped, QStringList{QStringLiteral("前からのお知らせ")} + expected);
        QCOMPARE(rules.frontRows, 2);
        QVERIFY(rules.newPartners);

        SeatRules front;
        front.front = {Boy("太郎"), Girl("桃子")};
        QCOMPARE(DropMissingMembers(front, {Boy("太郎")}),
                 QStringList{QStringLiteral("「桃子」が名簿にないため、前の席のルールから外しました。")});
        QCOMPARE(DropMissingMembers(front, {Boy("太郎")}), QStringList());
    }

    void memberLabels()
    {
        const QList<Member> roster{Boy("太郎"), Girl("太郎"), Girl("花子")};
        QCOMPARE(MemberLabel(Boy("太郎"), roster), QStringLiteral("太郎（男）"));
        QCOMPARE(MemberLabel(Girl("太郎"), roster), QStringLiteral("太郎（女）"));
        QCOMPARE(MemberLabel(Girl("花子"), roster), QStringLiteral("花子"));
        QCOMPARE(ApartPairText({Boy("太郎"), Girl("花子"), Apart::Neighbours}, roster),
                 QStringLiteral("「太郎（男）」と「花子」：周りの席にもしない"));
        QCOMPARE(ApartPairText({Girl("花子"), Girl("太郎"), Apart::Desk}, roster),
                 QStringLiteral("「花子」と「太郎（女）」：隣の席にしない"));
    }

    // The file as written, byte for byte, and read back to the same rules.
    void fileBytes()
    {
        QCOMPARE(RulesFilePath(QStringLiteral("/data/1NEN.MEM")), QStringLiteral("/data/1NEN.MEM.RUL"));
        QCOMPARE(RulesFilePath(QString()), QString());
        SeatRules rules;
        rules.apart = {{Boy("太郎"), Girl("花子"), Apart::Desk}, {Boy("次郎"), Girl("a\"b,c"), Apart::Neighbours}};
        rules.front = {Girl("桃子")};
        rules.frontRows = 2;
        rules.newPartners = true;
        rules.lastPartners = {{Boy("太郎"), Girl("桃子")}};
        rules.dropped = {QStringLiteral("x, y")};
        const QByteArray expected = "POTORAN-RULES,1\r\n"
                                    "FRONT-ROWS,2\r\n"
                                    "NEW-PARTNERS,1\r\n"
                                    "APART,DESK,\"\x91\xBE\x98\x59\",1,\"\x89\xD4\x8E\x71\",2\r\n"
                                    "APART,NEAR,\"\x8E\x9F\x98\x59\",1,\"a\"\"b,c\",2\r\n"
                                    "FRONT,\"\x93\x8D\x8E\x71\",2\r\n"
                                    "LAST,\"\x91\xBE\x98\x59\",1,\"\x93\x8D\x8E\x71\",2\r\n"
                                    "DROPPED,\"x, y\"\r\n";
        Folder f;
        QVERIFY(WriteRulesFile(f.rules(), rules).ok);
        QCOMPARE(FileBytes(f.rules()), expected);
        const RulesRead read = ReadRulesFile(f.rules());
        QVERIFY(read.ok());
        QCOMPARE(read.rules, rules);
        // Written again unchanged, the same bytes.
        QVERIFY(WriteRulesFile(f.rules(), read.rules).ok);
        QCOMPARE(FileBytes(f.rules()), expected);

        // A name code page 932 cannot hold is refused and nothing is written.
        SeatRules bad;
        bad.front = {Boy(QStringLiteral("太郎😀"))};
        const RulesWriteResult w = WriteRulesFile(f.rules(), bad);
        QVERIFY(!w.ok);
        QCOMPARE(w.message,
                 QStringLiteral(
                     "席替えルール の「😀」（U+1F600）は保存できない文字です。　別の文字に直して下さい。　"));
        QCOMPARE(FileBytes(f.rules()), expected);
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("line");
        const int Ok = int(RulesReadStatus::Ok);
        const int NotRules = int(RulesReadStatus::NotRules);
        const QByteArray head = "POTORAN-RULES,1\r\n";
        QTest::newRow("header only") << head << Ok << 0;
        QTest::newRow("line feeds and blank lines") << QByteArray("POTORAN-RULES,1\n\nFRONT-ROWS,3\n\n") << Ok << 0;
        QTest::newRow("utf-8 with a mark")
            << QByteArray("\xEF\xBB\xBFPOTORAN-RULES,1\r\nFRONT,\"\xE5\xA4\xAA\xE9\x83\x8E\",1\r\n") << Ok << 0;
        QTest::newRow("a name over two lines") << head + "FRONT,\"a\r\nb\",1\r\n" << Ok << 0;
        QTest::newRow("empty file") << QByteArray() << NotRules << 1;
        QTest::newRow("no header") << QByteArray("FRONT-ROWS,1\r\n") << NotRules << 1;
        QTest::newRow("a later version") << QByteArray("POTORAN-RULES,2\r\n") << NotRules << 1;
        QTest::newRow("a roster picked by mistake") << QByteArray("\x91\xBE\x98\x59, 1 \r\n") << NotRules << 1;
        QTest::newRow("unknown line") << head + "FRONT-ROWS,1\r\nSOMETHING,1\r\n" << NotRules << 3;
        QTest::newRow("four front rows") << head + "FRONT-ROWS,4\r\n" << NotRules << 2;
        QTest::newRow("front rows twice") << head + "FRONT-ROWS,1\r\nFRONT-ROWS,2\r\n" << NotRules << 3;
        QTest::newRow("tick 2") << head + "NEW-PARTNERS,2\r\n" << NotRules << 2;
        QTest::newRow("unknown kind of pair") << head + "APART,FAR,\"a\",1,\"b\",1\r\n" << NotRules << 2;
        QTest::newRow("a pair of one member") << head + "APART,DESK,\"a\",1,\"a\",1\r\n" << NotRules << 2;
        QTest::newRow("sex 3") << head + "FRONT,\"a\",3\r\n" << NotRules << 2;
        QTest::newRow("name not quoted") << head + "FRONT,a,1\r\n" << NotRules << 2;
        QTest::newRow("empty name") << head + "FRONT,\"\",1\r\n" << NotRules << 2;
        QTest::newRow("new partners ticked and not") << head + "NEW-PARTNERS,1\r\nNEW-PARTNERS,0\r\n" << NotRules << 3;
        QTest::newRow("quote never closed") << head + "FRONT,\"a,1\r\n" << NotRules << 2;
        QTest::newRow("text after a quote") << head + "FRONT,\"a\"x,1\r\n" << NotRules << 2;
        QTest::newRow("a field too many") << head + "LAST,\"a\",1,\"b\",2,3\r\n" << NotRules << 2;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0", 10) << NotRules << 1;
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(int, line);
        Folder f;
        QVERIFY(WriteBytes(f.rules(), bytes));
        const RulesRead r = ReadRulesFile(f.rules());
        QCOMPARE(int(r.status), status);
        QCOMPARE(r.line, line);
        if (!r.ok())
            QCOMPARE(r.rules, SeatRules());
    }

    // Lines repeated, of any kind, read as one of each (a pair in either
    // order is the same pair), and the next write leaves one.
    void repeatedLines()
    {
        const QByteArray text =
            "POTORAN-RULES,1\r\nFRONT-ROWS,2\r\nFRONT-ROWS,2\r\nNEW-PARTNERS,1\r\nNEW-PARTNERS,1\r\n"
            "APART,DESK,\"a\",1,\"b\",2\r\nAPART,DESK,\"b\",2,\"a\",1\r\n"
            "APART,NEAR,\"a\",1,\"b\",2\r\nAPART,DESK,\"a\",1,\"b\",2\r\n"
            "FRONT,\"c\",1\r\nFRONT,\"c\",1\r\nLAST,\"a\",1,\"c\",1\r\nLAST,\"c\",1,\"a\",1\r\n"
            "DROPPED,\"x\"\r\nDROPPED,\"x\"\r\n";
        Folder f;
        QVERIFY(WriteBytes(f.rules(), text));
        const RulesRead read = ReadRulesFile(f.rules());
        QVERIFY(read.ok());
        SeatRules once;
        once.frontRows = 2;
        once.newPartners = true;
        once.apart = {{Boy("a"), Girl("b"), Apart::Desk}, {Boy("a"), Girl("b"), Apart::Neighbours}};
        once.front = {Boy("c")};
        once.lastPartners = {{Boy("a"), Boy("c")}};
        once.dropped = {QStringLiteral("x")};
        QCOMPARE(read.rules, once);
        QVERIFY(WriteRulesFile(f.rules(), read.rules).ok);
        QCOMPARE(FileBytes(f.rules()),
                 QByteArray(
                     "POTORAN-RULES,1\r\nFRONT-ROWS,2\r\nNEW-PARTNERS,1\r\nAPART,DESK,\"a\",1,\"b\",2\r\n"
                     "APART,NEAR,\"a\",1,\"b\",2\r\nFRONT,\"c\",1\r\nLAST,\"a\",1,\"c\",1\r\nDROPPED,\"x\"\r\n"));
    }

    void unreadableFiles()
    {
        Folder f;
        QCOMPARE(ReadRulesFile(f.rules()).status, RulesReadStatus::Missing);
        QVERIFY(!ReadRulesFile(f.rules()).unreadable());
        QVERIFY(QDir().mkpath(f.rules()));
        const RulesRead folder = ReadRulesFile(f.rules());
        QCOMPARE(folder.status, RulesReadStatus::CannotRead);
        QCOMPARE(UnreadableRulesQuestion(f.rules(), folder),
                 QStringLiteral("席替えルールのﾌｧｲﾙ「1NEN.MEM.RUL」を読み込めません（ﾌｧｲﾙを開けません）。　"
                                "ルールなしで席替えを続けますか？　"));
        QVERIFY(QDir().rmdir(f.rules()));
        QVERIFY(WriteBytes(f.rules(), QByteArray(MaxRulesFileBytes + 1, ' ')));
        const RulesRead large = ReadRulesFile(f.rules());
        QCOMPARE(large.status, RulesReadStatus::TooLarge);
        QCOMPARE(UnreadableRulesQuestion(f.rules(), large),
                 QStringLiteral("席替えルールのﾌｧｲﾙ「1NEN.MEM.RUL」を読み込めません（席替えルールのﾌｧｲﾙとしては"
                                "大きすぎます）。　ルールなしで席替えを続けますか？　"));
        QVERIFY(WriteBytes(f.rules(), "POTORAN-RULES,1\r\nFRONT,x,1\r\n"));
        QCOMPARE(UnreadableRulesQuestion(f.rules(), ReadRulesFile(f.rules())),
                 QStringLiteral("席替えルールのﾌｧｲﾙ「1NEN.MEM.RUL」を読み込めません（2 行目が席替えルールとして"
                                "読み取れません）。　ルールなしで席替えを続けますか？　"));
        QCOMPARE(RulesTitle(), QStringLiteral("席替えルールの確認"));
    }

    // The rules window's OK writes the rules without the notes; rules set to
    // nothing take the file away; a roster without rules gets no file.
    void savingRules()
    {
        Folder f;
        QVERIFY(SaveRules(f.roster(), SeatRules()).ok);
        QVERIFY(!QFile::exists(f.rules()));

        SeatRules rules;
        rules.front = {Boy("a")};
        rules.dropped = {QStringLiteral("note")};
        QVERIFY(SaveRules(f.roster(), rules).ok);
        QCOMPARE(FileBytes(f.rules()),
                 QByteArray("POTORAN-RULES,1\r\nFRONT-ROWS,1\r\nNEW-PARTNERS,0\r\nFRONT,\"a\",1\r\n"));

        rules.front.clear();
        QVERIFY(SaveRules(f.roster(), rules).ok);
        QVERIFY(!QFile::exists(f.rules()));
    }

    // After a run the desk partners are written into a rules file that holds
    // a rule; nothing is created or rewritten otherwise.
    void rememberingPartners()
    {
        Folder f;
        const Plan p = Seated({"1:a/1", "2:b/2", "3:c/1", "11:d/2", "12:e/1"});
        QVERIFY(RememberPartners(f.roster(), ReadRulesFile(f.rules()), p.name, p.sex).ok);
        QVERIFY(!QFile::exists(f.rules()));

        const QByteArray lastOnly = "POTORAN-RULES,1\r\nLAST,\"x\",1,\"y\",2\r\n";
        QVERIFY(WriteBytes(f.rules(), lastOnly));
        QVERIFY(RememberPartners(f.roster(), ReadRulesFile(f.rules()), p.name, p.sex).ok);
        QCOMPARE(FileBytes(f.rules()), lastOnly);

        const QByteArray unreadable = "POTORAN-RULES,1\r\nNEW-PARTNERS,yes\r\n";
        QVERIFY(WriteBytes(f.rules(), unreadable));
        QVERIFY(RememberPartners(f.roster(), ReadRulesFile(f.rules()), p.name, p.sex).ok);
        QCOMPARE(FileBytes(f.rules()), unreadable);

        QVERIFY(WriteBytes(f.rules(), "POTORAN-RULES,1\r\nNEW-PARTNERS,1\r\nLAST,\"x\",1,\"y\",2\r\n"));
        QVERIFY(RememberPartners(f.roster(), ReadRulesFile(f.rules()), p.name, p.sex).ok);
        QCOMPARE(FileBytes(f.rules()), QByteArray("POTORAN-RULES,1\r\nFRONT-ROWS,1\r\nNEW-PARTNERS,1\r\n"
                                                  "LAST,\"a\",1,\"b\",2\r\nLAST,\"d\",2,\"e\",1\r\n"));
    }

    // The program rewrites a rules file by itself only inside the roster's
    // folder: a rules file that is a link to a file elsewhere stays as it is.
    void rememberingPartnersNeverThroughALinkOut()
    {
        Folder f;
        QTemporaryDir elsewhere;
        const QString notes = elsewhere.filePath(QStringLiteral("notes.txt"));
        const QByteArray rules = "POTORAN-RULES,1\r\nNEW-PARTNERS,1\r\n";
        QVERIFY(WriteBytes(notes, rules));
        QVERIFY(QFile::link(notes, f.rules()));
        const Plan p = Seated({"1:a/1", "2:b/2"});
        const RulesWriteResult r = RememberPartners(f.roster(), ReadRulesFile(f.rules()), p.name, p.sex);
        QVERIFY(!r.ok);
        QCOMPARE(r.message,
                 QStringLiteral(
                     "席替えルールのﾌｧｲﾙ「1NEN.MEM.RUL」を保存できませんでした。　保存先を確認して下さい。　\n"
                     "（フォルダの外「")
                     + QFileInfo(notes).canonicalFilePath() + QStringLiteral("」へのリンクです）"));
        QCOMPARE(FileBytes(notes), rules);
    }

    // The roster editor's save takes removed members out of the file and
    // leaves the notes for the rules window.
    void rosterChangeDropsFromTheFile()
    {
        Folder f;
        QCOMPARE(DropMissingMembersFromFile(f.roster(), {}).dropped, QStringList());
        QVERIFY(!QFile::exists(f.rules()));

        QVERIFY(WriteBytes(f.rules(), "POTORAN-RULES,1\r\nFRONT,\"a\",1\r\nFRONT,\"b\",2\r\n"));
        const QByteArray before = FileBytes(f.rules());
        QVERIFY(DropMissingMembersFromFile(f.roster(), {Boy("a"), Girl("b")}).dropped.isEmpty());
        QCOMPARE(FileBytes(f.rules()), before);

        const RosterChangeResult r = DropMissingMembersFromFile(f.roster(), {Boy("a")});
        QVERIFY(r.written.ok);
        const QString note = QStringLiteral("「b」が名簿にないため、前の席のルールから外しました。");
        QCOMPARE(r.dropped, QStringList{note});
        const RulesRead read = ReadRulesFile(f.rules());
        QCOMPARE(read.rules.front, QList<Member>{Boy("a")});
        QCOMPARE(read.rules.dropped, QStringList{note});
    }

    // A drawn seating that already meets the rules stands, and no draw is made.
    void seatingThatMeetsTheRulesStands()
    {
        Plan p = Seated({"1:a/1", "2:b/2", "9:c/1", "10:d/2"});
        SeatRules rules;
        rules.apart = {{Boy("a"), Boy("c"), Apart::Desk}};
        rules.front = {Boy("a")};
        NoDraws none;
        const QStringList before = SeatsOf(p.name, p.sex);
        const MeetOutcome out = MeetRules(rules, {SeatConditions(p.cond, {}), false}, p.name, p.sex, none);
        QVERIFY(!out.problem);
        QCOMPARE(out.method, MeetMethod::Kept);
        QCOMPARE(none.asked, 0);
        QCOMPARE(SeatsOf(p.name, p.sex), before);
    }

    // Rules that cannot be met: the message names the rule and the members,
    // and the seating is left as drawn.
    void impossibleRules_data()
    {
        QTest::addColumn<QStringList>("seating");
        QTest::addColumn<QStringList>("fixed"); // seats of fixed members
        QTest::addColumn<bool>("bySex");
        QTest::addColumn<QString>("rules"); // the rules file's lines after the header
        QTest::addColumn<QString>("message");
        const QString review = QStringLiteral("座席の指定か席替えルールを見直して下さい。　");
        QTest::newRow("a front member fixed in row 2")
            << QStringList{"1:a/1", "12:b/2"} << QStringList{"12"} << false << "FRONT,\"b\",2"
            << QStringLiteral("「b」は座席 12 に指定されているため、前から 1 列目までに座れません。　") + review;
        QTest::newRow("more girls for the front row than girls' seats there")
            << QStringList{"1:a/1", "2:b/2", "3:c/1", "4:d/2",  "5:e/1", "6:f/2",
                           "7:g/1", "8:h/2", "9:i/2", "10:j/1", "11:k/2"}
            << QStringList{} << true
            << "FRONT,\"b\",2\r\nFRONT,\"d\",2\r\nFRONT,\"f\",2\r\nFRONT,\"i\",2\r\nFRONT,\"k\",2"
            << QStringLiteral(
                   "前から 1 列目までに座る女子が 5 人（「b」「d」「f」「i」「k」）いますが、そこに座れる女子の席は 4 席です。"
                   "　前の席の人を減らすか、列の数を増やして下さい。　");
        QTest::newRow("more front members than front seats, a seat fixed for another")
            << QStringList{"1:a/1", "2:b/2", "3:c/1", "9:d/2"} << QStringList{"1", "2"} << false
            << "FRONT-ROWS,1\r\nFRONT,\"c\",1\r\nFRONT,\"d\",2"
            << QStringLiteral("前から 1 列目までに座る人が 2 人（「c」「d」）いますが、そこに座れる席は 1 席です。"
                              "　前の席の人を減らすか、列の数を増やして下さい。　");
        QTest::newRow("two fixed members kept apart on one desk")
            << QStringList{"5:a/1", "6:b/2", "20:c/1"} << QStringList{"5", "6"} << false
            << "APART,DESK,\"a\",1,\"b\",2"
            << QStringLiteral("「a」（座席 5）と「b」（座席 6）はどちらも座席が指定されていて、隣の席になります。　")
                   + review;
        QTest::newRow("two fixed members, one behind the other")
            << QStringList{"5:a/1", "13:b/2", "20:c/1"} << QStringList{"5", "13"} << false
            << "APART,NEAR,\"a\",1,\"b\",2"
            << QStringLiteral(
                   "「a」（座席 5）と「b」（座席 13）はどちらも座席が指定されていて、周りの席になります。　")
                   + review;
        QTest::newRow("a member the roster holds twice")
            << QStringList{"1:a/1", "2:a/1", "3:b/2"} << QStringList{} << false << "FRONT,\"a\",1"
            << QStringLiteral("席替えルールの「a」は名簿に複数登録されています。　名簿の氏名を区別して下さい。　");
        // Four seats side by side, 1-2 a desk, 2-3 across the aisle, 3-4 a
        // desk: every seat has a neighbour, so a cannot be kept from all
        // three others. The pair b, c and the front row have nothing to do
        // with it and are not named.
        QTest::newRow("pairs that cannot be separated")
            << QStringList{"1:a/1", "2:b/1", "3:c/1", "4:d/1"} << QStringList{} << false
            << "APART,DESK,\"b\",1,\"c\",1\r\nAPART,NEAR,\"a\",1,\"b\",1\r\nAPART,NEAR,\"a\",1,\"c\",1\r\n"
               "APART,NEAR,\"d\",1,\"a\",1\r\nFRONT,\"d\",1"
            << QStringLiteral(
                   "席替えルールをすべて満たす座席の組み合わせがありません。　次のルールは同時には満たせません。　"
                   "\n・「a」と「b」：周りの席にもしない\n・「a」と「c」：周りの席にもしない"
                   "\n・「d」と「a」：周りの席にもしない\n")
                   + review;
        // a is fixed on seat 1: b, in front, can only have seat 2, a's desk
        // partner, and the two sat together last time.
        QTest::newRow("last run's partners and the front row")
            << QStringList{"1:a/1", "2:b/1", "10:c/1", "20:d/1"} << QStringList{"1", "20"} << false
            << "NEW-PARTNERS,1\r\nLAST,\"a\",1,\"b\",1\r\nAPART,DESK,\"a\",1,\"c\",1\r\nFRONT,\"b\",1"
            << QStringLiteral(
                   "席替えルールをすべて満たす座席の組み合わせがありません。　次のルールは同時には満たせません。　"
                   "\n・「a」と「b」：前回の隣の人とは別にする\n・「b」：前から 1 列目までに座る\n")
                   + review;
    }
    void impossibleRules()
    {
        QFETCH(QStringList, seating);
        QFETCH(QStringList, fixed);
        QFETCH(bool, bySex);
        QFETCH(QString, rules);
        QFETCH(QString, message);
        Plan p = Seated(seating);
        for (const QString &s : fixed)
            p.cond[s.toInt()] = p.name[s.toInt()];
        const RulesRead read = ParseRulesText(QStringLiteral("POTORAN-RULES,1\r\n") + rules + QStringLiteral("\r\n"));
        QVERIFY(read.ok());
        const QStringList before = SeatsOf(p.name, p.sex);
        SeededSource source;
        source.seed(8);
        MeetLimits limits;
        limits.tries = 50;
        const MeetOutcome out = MeetRules(read.rules, {SeatConditions(p.cond, {}), bySex}, p.name, p.sex, source,
                                          limits);
        QVERIFY(out.problem);
        QList<Member> roster;
        for (int s = 1; s <= 56; ++s)
            if (!p.name[s].isEmpty())
                roster.append({p.name[s], p.sex[s]});
        QCOMPARE(RulesProblemMessage(out.problem, roster), message);
        QCOMPARE(SeatsOf(p.name, p.sex), before);
    }

    // A full class with one member kept from all the others: every seat has
    // a neighbour, so it cannot be done. The message names the first rules
    // that stand in the way and counts the rest.
    void oneMemberKeptFromEverybody()
    {
        Plan p;
        SeatRules rules;
        for (int s = 1; s <= 56; ++s) {
            p.name[s] = QStringLiteral("m%1").arg(s);
            p.sex[s] = 1;
            if (s > 1)
                rules.apart.append({Boy("m1"), Boy(p.name[s]), Apart::Neighbours});
        }
        const QStringList before = SeatsOf(p.name, p.sex);
        SeededSource source;
        source.seed(56);
        const MeetOutcome out = MeetRules(rules, {SeatConditions(p.cond, {}), false}, p.name, p.sex, source);
        QCOMPARE(out.problem.kind, ProblemKind::NoSeating);
        QCOMPARE(SeatsOf(p.name, p.sex), before);
        QList<Member> roster;
        for (int s = 1; s <= 56; ++s)
            roster.append(Boy(p.name[s]));
        const QString message = RulesProblemMessage(out.problem, roster);
        QVERIFY2(
            message.startsWith(QStringLiteral(
                "席替えルールをすべて満たす座席の組み合わせがありません。　次のルールは同時には満たせません。　\n・「m1」と「m")),
            qPrintable(message));
        QCOMPARE(message.count(QStringLiteral("\n・「m1」と")), 10);
        QVERIFY2(message.contains(QRegularExpression(
                     QStringLiteral("\n・ほか \\d+ 件のルール\n座席の指定か席替えルールを見直して下さい。　$"))),
                 qPrintable(message));
        // Seats at the walls of the front and back rows have two neighbours:
        // with two of the others free to sit there it could be done, so one
        // pair can be spared and none of the other 54.
        QCOMPARE(out.problem.rules.size(), 54);
    }

    // Two members the teacher fixed side by side keep their desk: new
    // partners leaves them out, run after run, and holds for everybody else.
    void fixedDeskMatesLeftOutOfNewPartners()
    {
        Plan p = Seated({"5:a/1", "6:b/2", "1:c/1", "2:d/2", "3:e/1"});
        p.cond[5] = QStringLiteral("a");
        p.cond[6] = QStringLiteral("b");
        const RulesRead read = ParseRulesText(QStringLiteral("POTORAN-RULES,1\r\nNEW-PARTNERS,1\r\n"
                                                             "LAST,\"a\",1,\"b\",2\r\nLAST,\"c\",1,\"d\",2\r\n"));
        QVERIFY(read.ok());
        SeededSource source;
        source.seed(4);
        for (int run = 0; run < 20; ++run) {
            Plan q = p;
            const MeetOutcome out = MeetRules(read.rules, {SeatConditions(q.cond, {}), false}, q.name, q.sex, source);
            QVERIFY(!out.problem);
            QCOMPARE(q.name[5], QStringLiteral("a"));
            QCOMPARE(q.name[6], QStringLiteral("b"));
            int c = 0, d = 0;
            for (int s = 1; s <= 56; ++s) {
                c = q.name[s] == QStringLiteral("c") ? s : c;
                d = q.name[s] == QStringLiteral("d") ? s : d;
            }
            QVERIFY(!SeatPlan::AreDeskPartners(c, d));
            // The seating's own check agrees, given the conditions.
            const SeatConditions conditions(q.cond, {});
            QVERIFY(BrokenRules(read.rules, q.name, q.sex, &conditions).isEmpty());
            QCOMPARE(Described(BrokenRules(read.rules, q.name, q.sex)), QStringList{"same partner a@5 b@6"});
        }
    }

    // Rules that can be met are met, however few seatings meet them: 28
    // members kept from being neighbours, pairwise, in a full class fill one
    // colour of the checkerboard, either one. 29 cannot be seated, and the
    // search shows it at once.
    void notNeighboursAmongTwentyEightAndTwentyNine()
    {
        Plan p;
        for (int s = 1; s <= 56; ++s) {
            p.name[s] = QStringLiteral("m%1").arg(s);
            p.sex[s] = 1;
        }
        auto among = [](int n) {
            SeatRules rules;
            for (int i = 1; i <= n; ++i)
                for (int j = i + 1; j <= n; ++j)
                    rules.apart.append(
                        {Boy(QStringLiteral("m%1").arg(i)), Boy(QStringLiteral("m%1").arg(j)), Apart::Neighbours});
            return rules;
        };
        SeededSource source;
        source.seed(28);
        int dark = 0;
        const int runs = 12;
        for (int run = 0; run < runs; ++run) {
            Plan q = p;
            const MeetOutcome out = MeetRules(among(28), {SeatConditions(q.cond, {}), false}, q.name, q.sex, source);
            QVERIFY(!out.problem);
            QVERIFY(BrokenRules(among(28), q.name, q.sex).isEmpty());
            QCOMPARE(out.method, MeetMethod::Chained);
            QVERIFY(!out.chainGaveUp);
            for (int s = 1; s <= 56; ++s)
                if (q.name[s] == QStringLiteral("m1"))
                    dark += (SeatPlan::Row(s) + SeatPlan::Position(s)) % 2 == 0 ? 1 : 0;
        }
        // Both colours turn up (each half the time: the benchmark counts).
        QVERIFY(dark > 0 && dark < runs);
        // A chain cut short before it meets a valid seating falls back on a
        // placement searched in random order: still both colours.
        MeetLimits cut;
        cut.rounds = 1;
        dark = 0;
        for (int run = 0; run < runs; ++run) {
            Plan q = p;
            const MeetOutcome out = MeetRules(among(28), {SeatConditions(q.cond, {}), false}, q.name, q.sex, source,
                                              cut);
            QVERIFY(!out.problem);
            QVERIFY(out.chainGaveUp);
            QVERIFY(BrokenRules(among(28), q.name, q.sex).isEmpty());
            for (int s = 1; s <= 56; ++s)
                if (q.name[s] == QStringLiteral("m1"))
                    dark += (SeatPlan::Row(s) + SeatPlan::Position(s)) % 2 == 0 ? 1 : 0;
        }
        QVERIFY(dark > 0 && dark < runs);

        Plan q = p;
        MeetLimits decide;
        decide.decideOnly = true;
        QVERIFY(!MeetRules(among(28), {SeatConditions(q.cond, {}), false}, q.name, q.sex, source, decide).problem);
        const MeetOutcome out = MeetRules(among(29), {SeatConditions(q.cond, {}), false}, q.name, q.sex, source);
        QCOMPARE(out.problem.kind, ProblemKind::NoSeating);
        QCOMPARE(SeatsOf(q.name, q.sex), SeatsOf(p.name, p.sex));
        // 28 of them can be seated, so every one of the 29 stands in the way.
        QCOMPARE(out.problem.members.size(), 29);
    }

    // Over many seeded draws of random classes, conditions and rules: either
    // the rules are refused and the seating stays as drawn, or every rule
    // holds, the fixed members have not moved, and the draw's layout (who of
    // which sex where, with the pattern on) and the members are the same.
    void rulesKeptOverManyRuns()
    {
        QRandomGenerator gen(1170);
        SeededSource source;
        source.seed(1170);
        int met = 0, refused = 0;
        QSet<int> methods;
        for (int iter = 0; iter < 1500; ++iter) {
            const int n = 2 + int(gen.bounded(55));
            Roster roster;
            roster.count = qint16(n);
            for (int i = 1; i <= n; ++i) {
                roster.name[i] = QStringLiteral("m%1").arg(i);
                roster.sex[i] = qint16(1 + gen.bounded(2));
            }
            AssignOptions options;
            options.clm1 = gen.bounded(2) ? "1" : "0";
            options.clm2 = gen.bounded(2) ? "1" : "0";
            options.clm22 = gen.bounded(2) ? "1" : "0";
            Conditions c;
            for (int k = int(gen.bounded(56 - n + 1)); k > 0; --k)
                c.name[1 + gen.bounded(56)] = QStringLiteral("-");
            for (int k = int(gen.bounded(3)); k > 0; --k) {
                const int m = 1 + int(gen.bounded(n));
                const int s = 1 + int(gen.bounded(56));
                bool already = false;
                for (int t = 1; t <= 56; ++t)
                    already = already || c.name[t] == roster.name[m];
                if (!already && c.name[s].isEmpty()
                    && (options.clm1 != "1"
                        || SeatPlan::PatternSex(s, options.clm2, options.clm22) == roster.sex[m])) {
                    c.name[s] = roster.name[m];
                    c.sex[s] = roster.sex[m];
                }
            }
            if (CheckConditionsAgainstRoster(roster, c))
                continue;
            SeatRules rules;
            auto anyone = [&] {
                const int m = 1 + int(gen.bounded(n));
                return Member{roster.name[m], roster.sex[m]};
            };
            for (int k = int(gen.bounded(12)); k > 0; --k) {
                const Member a = anyone(), b = anyone();
                if (!(a == b))
                    rules.apart.append({a, b, gen.bounded(2) ? Apart::Desk : Apart::Neighbours});
            }
            for (int k = int(gen.bounded(7)); k > 0; --k)
                if (const Member m = anyone(); !rules.front.contains(m))
                    rules.front.append(m);
            rules.frontRows = 1 + int(gen.bounded(3));
            rules.newPartners = gen.bounded(2);
            for (int k = int(gen.bounded(20)); k > 0; --k)
                rules.lastPartners.append({anyone(), anyone()});

            const AssignResult plain = AssignSeats(roster, c, options, source);
            QVERIFY(plain.ok);
            Seating s = plain.seating;
            const SeatConditions conditions(c);
            const Rules::RulePlan plan{conditions, options.patternRuns()};
            const MeetOutcome out = MeetRules(rules, plan, s.name, s.sex, source);
            if (out.problem) {
                ++refused;
                QVERIFY(out.problem.kind != ProblemKind::NotFound);
                QCOMPARE(SeatsOf(s.name, s.sex), SeatsOf(plain.seating.name, plain.seating.sex));
                continue;
            }
            ++met;
            methods.insert(int(out.method));
            QVERIFY2(BrokenRules(rules, s.name, s.sex).isEmpty(), qPrintable(QString::number(iter)));
            QStringList before, after;
            for (int seat = 1; seat <= 56; ++seat) {
                QCOMPARE(s.name[seat].isEmpty(), plain.seating.name[seat].isEmpty());
                if (options.patternRuns())
                    QCOMPARE(s.sex[seat], plain.seating.sex[seat]);
                if (KindOfCondition(c.name[seat]) == CondKind::Fixed)
                    QCOMPARE(s.name[seat], c.name[seat]);
                before << plain.seating.name[seat] + QString::number(plain.seating.sex[seat]);
                after << s.name[seat] + QString::number(s.sex[seat]);
            }
            before.sort();
            after.sort();
            QCOMPARE(after, before);
        }
        QVERIFY(met > 500);
        QVERIFY(refused > 20);
        QVERIFY(methods.contains(int(MeetMethod::Kept)));
        QVERIFY(methods.contains(int(MeetMethod::Drawn)));
    }

    // Every seating that meets the rules is equally likely, also where single
    // exchanges of two members do not lead from one such seating to every
    // other (rings of members kept from being neighbours split them into
    // groups). Every run starts from the same seating, which breaks the
    // rules, so the draw's own randomness is all there is; the counts of each
    // seating and of each member's seat are set against the uniform choice
    // among all the seatings that meet the rules, found here by trying every
    // one. Each way of meeting them is tested on its own: fresh draws, a
    // placement from the list, and the chain.
    void everySeatingThatMeetsTheRulesEquallyLikely_data()
    {
        QTest::addColumn<QList<int>>("seats"); // member a, b, c, ... on these seats at the start
        QTest::addColumn<QString>("rules");
        QTest::addColumn<int>("valid");  // seatings that meet the rules
        QTest::addColumn<int>("groups"); // of them, joined by single exchanges
        QTest::addColumn<int>("method");
        const QString pairs = QStringLiteral("APART,NEAR,\"a\",1,\"b\",1\r\nAPART,DESK,\"c\",1,\"d\",1\r\n"
                                             "APART,DESK,\"a\",1,\"e\",1");
        const QString ring6 = QStringLiteral(
            "APART,NEAR,\"a\",1,\"b\",1\r\nAPART,NEAR,\"b\",1,\"c\",1\r\nAPART,NEAR,\"c\",1,\"d\",1\r\n"
            "APART,NEAR,\"d\",1,\"e\",1\r\nAPART,NEAR,\"e\",1,\"f\",1\r\nAPART,NEAR,\"f\",1,\"a\",1");
        const QString ring4 = QStringLiteral(
            "APART,NEAR,\"a\",1,\"b\",1\r\nAPART,NEAR,\"b\",1,\"c\",1\r\nAPART,NEAR,\"c\",1,\"d\",1\r\n"
            "APART,NEAR,\"d\",1,\"a\",1\r\nFRONT,\"e\",1\r\nFRONT,\"f\",1");
        const QList<int> row1{1, 2, 3, 4, 5, 6};
        const QList<int> twoRows{1, 2, 3, 4, 9, 10, 11};
        const QList<int> twoRowsWide{1, 2, 3, 4, 5, 9, 10};
        const struct {
            const char *name;
            QList<int> seats;
            QString rules;
            int valid;
            int groups;
        } cases[] = {
            {"three pairs", row1, pairs, 320, 1},
            {"a ring of six", row1, ring6, 60, 6},
            {"a ring of four and the front row", twoRows, ring4, 112, 5},
            {"a ring of four, the front row and a desk", twoRowsWide,
             ring4 + QStringLiteral("\r\nAPART,DESK,\"e\",1,\"f\",1"), 272, 3},
        };
        const struct {
            const char *name;
            MeetMethod method;
        } methods[] = {{"fresh draws", MeetMethod::Drawn},
                       {"listed", MeetMethod::Listed},
                       {"chain", MeetMethod::Chained}};
        for (const auto &c : cases)
            for (const auto &m : methods)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.name), QLatin1String(m.name))))
                    << c.seats << c.rules << c.valid << c.groups << int(m.method);
    }
    void everySeatingThatMeetsTheRulesEquallyLikely()
    {
        QFETCH(QList<int>, seats);
        QFETCH(QString, rules);
        QFETCH(int, valid);
        QFETCH(int, groups);
        QFETCH(int, method);
        const RulesRead read = ParseRulesText(QStringLiteral("POTORAN-RULES,1\r\n") + rules + QStringLiteral("\r\n"));
        QVERIFY(read.ok());
        const int n = int(seats.size());
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << QString(QChar(u'a' + i));
        Plan start;
        for (int i = 0; i < n; ++i) {
            start.name[seats[i]] = names[i];
            start.sex[seats[i]] = 1;
        }
        QVERIFY(!BrokenRules(read.rules, start.name, start.sex).isEmpty());

        // Every seating, the valid ones by their seats of a, b, c, ...
        QList<QList<int>> all;
        Permutations(seats, 0, names, all);
        QHash<QList<int>, int> index;
        QList<QList<int>> good;
        for (const QList<int> &perm : all) {
            Plan p;
            for (int i = 0; i < n; ++i) {
                p.name[perm[i]] = names[i];
                p.sex[perm[i]] = 1;
            }
            if (BrokenRules(read.rules, p.name, p.sex).isEmpty()) {
                index.insert(perm, int(good.size()));
                good << perm;
            }
        }
        QCOMPARE(int(good.size()), valid);
        // The groups that single exchanges join.
        QList<int> parent(valid);
        std::iota(parent.begin(), parent.end(), 0);
        std::function<int(int)> root = [&](int x) { return parent[x] == x ? x : parent[x] = root(parent[x]); };
        for (const QList<int> &perm : std::as_const(good))
            for (int i = 0; i < n; ++i)
                for (int j = i + 1; j < n; ++j) {
                    QList<int> other = perm;
                    std::swap(other[i], other[j]);
                    if (index.contains(other))
                        parent[root(index[perm])] = root(index[other]);
                }
        QSet<int> roots;
        for (int k = 0; k < valid; ++k)
            roots.insert(root(k));
        QCOMPARE(int(roots.size()), groups);

        MeetLimits limits;
        if (method != int(MeetMethod::Drawn))
            limits.tries = 0;
        if (method == int(MeetMethod::Chained))
            limits.listed = 0;
        SeededSource source;
        source.seed(quint64(valid * 10 + method));
        const int runs = 12000;
        QList<int> count(valid, 0);
        QList<QList<int>> seatCount(n, QList<int>(57, 0));
        for (int run = 0; run < runs; ++run) {
            Plan p = start;
            const MeetOutcome out = MeetRules(read.rules, {SeatConditions(p.cond, {}), false}, p.name, p.sex, source,
                                              limits);
            QVERIFY(!out.problem);
            QCOMPARE(int(out.method), method);
            QList<int> perm(n, 0);
            for (int s : std::as_const(seats))
                perm[names.indexOf(p.name[s])] = s;
            QVERIFY(index.contains(perm));
            ++count[index[perm]];
            for (int i = 0; i < n; ++i)
                ++seatCount[i][perm[i]];
        }
        // Pearson's statistic against the uniform choice; about chi-square
        // with cells - 1 degrees of freedom, its upper 1-in-10^5 point
        // (Wilson-Hilferty) the bound.
        auto bound = [](double df) {
            const double z = 4.265;
            return df * std::pow(1 - 2 / (9 * df) + z * std::sqrt(2 / (9 * df)), 3);
        };
        const double e = double(runs) / valid;
        double x = 0;
        for (int c : std::as_const(count))
            x += (c - e) * (c - e) / e;
        qInfo("%d seatings in %d groups; chi-square %.1f on %d degrees of freedom (bound %.1f)", valid, groups, x,
              valid - 1, bound(valid - 1));
        QVERIFY2(x < bound(valid - 1), qPrintable(QString::number(x)));
        // Each member's seat against its share among the valid seatings.
        double worst = 0;
        for (int i = 0; i < n; ++i) {
            QList<int> share(57, 0);
            for (const QList<int> &perm : std::as_const(good))
                ++share[perm[i]];
            double xi = 0;
            int cells = 0;
            for (int s = 1; s <= 56; ++s) {
                if (share[s] == 0) {
                    QCOMPARE(seatCount[i][s], 0);
                    continue;
                }
                const double ei = double(runs) * share[s] / valid;
                xi += (seatCount[i][s] - ei) * (seatCount[i][s] - ei) / ei;
                ++cells;
            }
            if (cells > 1) {
                QVERIFY2(xi < bound(cells - 1), qPrintable(QStringLiteral("%1: %2").arg(names[i]).arg(xi)));
                worst = std::max(worst, xi / bound(cells - 1));
            }
        }
        qInfo("each member's seat: the largest chi-square %.0f %% of its bound", 100 * worst);
    }

    // Fresh draws put the front-row members on front seats by construction,
    // so a class with several front-row members needs few of them.
    void frontRowsByConstruction()
    {
        Plan p;
        for (int s = 1; s <= 40; ++s) {
            p.name[s] = QStringLiteral("m%1").arg(s);
            p.sex[s] = 1;
        }
        SeatRules rules;
        for (int s = 33; s <= 40; ++s)
            rules.front.append(Boy(QStringLiteral("m%1").arg(s)));
        SeededSource source;
        source.seed(3);
        const MeetOutcome out = MeetRules(rules, {SeatConditions(p.cond, {}), false}, p.name, p.sex, source);
        QVERIFY(!out.problem);
        QCOMPARE(out.method, MeetMethod::Drawn);
        QCOMPARE(out.tries, 1);
        QStringList front, wanted;
        for (int s = 1; s <= 8; ++s)
            front << p.name[s];
        for (int s = 33; s <= 40; ++s)
            wanted << QStringLiteral("m%1").arg(s);
        front.sort();
        wanted.sort();
        QCOMPARE(front, wanted);
    }
};

QTEST_GUILESS_MAIN(TestRules)
#include "test_rules.moc"
