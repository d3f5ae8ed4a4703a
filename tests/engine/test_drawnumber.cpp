// The draw number: the generator's outputs, its exact bounded draws, the
// number the teacher types, and the golden table of numbers and seatings
// that holds the draw to the same seating in every later version.

#include "engine/SeatAssignment.h"
#include "plan/Conditions.h"
#include "rules/SeatRules.h"
#include "state/DrawNumber.h"

#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

// The class of the golden table: sixteen members in roster order, boys and
// girls, seat 2 left empty and 佐藤 fixed on seat 7.
Roster GoldenClass()
{
    const char *names[] = {"青木", "伊藤", "上田", "江藤", "大野", "加藤", "木村", "工藤",
                           "小林", "佐藤", "清水", "鈴木", "高橋", "千葉", "土屋", "寺田"};
    Roster r;
    r.count = 16;
    for (int i = 0; i < 16; ++i) {
        r.name[i + 1] = QString::fromUtf8(names[i]);
        r.sex[i + 1] = qint16(i % 2 ? 2 : 1);
    }
    return r;
}

Conditions GoldenConditions()
{
    Conditions c;
    c.name[2] = QStringLiteral("-");
    c.name[7] = QStringLiteral("佐藤");
    c.sex[7] = 2;
    return c;
}

// The rule sets of the table, over the members by their place in the
// roster above: "a-b" keeps a and b from being neighbours, "a=b" from
// sharing a desk, "fa" puts a in the front row. The dense two are such that
// a fresh draw seldom meets them: the draw falls back on the listed
// placements, or on the chain.
const struct {
    const char *name;
    const char *rules;
} RuleSets[] = {
    {"none", ""},
    {"pair and front", "1-3 2=4 f4"},
    {"dense, listed", "1-6 1-8 1-11 2-5 2-9 2-12 2-14 3-6 3-14 4-8 5-6 5-7 5-11 6-12 7-11 7-14 7-15 8-11 8-16 "
                      "9-13 9-14 9-15 11-13 12-13 12-15 f8 f1 f12 f13 f7"},
    {"dense, chain", "1-9 1-15 2-3 2-4 2-5 2-7 2-8 2-11 2-13 3-13 3-14 4-9 4-12 4-14 4-16 5-16 6-7 7-15 7-16 8-9 "
                     "8-11 8-15 9-15 11-14 11-15 12-15 13-14 13-16"},
};

Rules::SeatRules GoldenRules(const QString &name, const Roster &r)
{
    Rules::SeatRules rules;
    const auto member = [&](const QString &place) {
        const int i = place.toInt();
        return Rules::Member{r.name[i], r.sex[i]};
    };
    for (const auto &set : RuleSets) {
        if (name != QLatin1String(set.name))
            continue;
        for (const QString &item : QString::fromLatin1(set.rules).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (item.startsWith(QLatin1Char('f'))) {
                rules.front.append(member(item.mid(1)));
                continue;
            }
            const bool near = item.contains(QLatin1Char('-'));
            const QStringList ab = item.split(near ? QLatin1Char('-') : QLatin1Char('='));
            rules.apart.append({member(ab[0]), member(ab[1]), near ? Rules::Apart::Neighbours : Rules::Apart::Desk});
        }
    }
    return rules;
}

AssignOptions PatternOn()
{
    AssignOptions o;
    o.clm1 = QStringLiteral("1");
    return o;
}

// Seats 1 to the last one taken: "name" or "・" for a vacant seat.
QString Described(const AssignResult &r)
{
    int last = 0;
    for (int s = 1; s <= 56; ++s)
        if (!r.seating.name[s].isEmpty())
            last = s;
    QStringList out;
    for (int s = 1; s <= last; ++s)
        out << (r.seating.name[s].isEmpty() ? QStringLiteral("・") : r.seating.name[s]);
    return out.join(QLatin1Char(' '));
}

const char *MethodName(const AssignResult &r)
{
    if (!r.rulesSet)
        return "none";
    switch (r.rulesOutcome.method) {
    case Rules::MeetMethod::Kept: return "kept";
    case Rules::MeetMethod::Drawn: return "drawn";
    case Rules::MeetMethod::Listed: return "listed";
    case Rules::MeetMethod::Chained: return "chained";
    }
    return "?";
}

// The same members in another order: reversed, as a run's drawn order or a
// retyped roster might have them.
Roster Reversed(const Roster &r)
{
    Roster out = r;
    std::reverse(out.name.begin() + 1, out.name.begin() + 1 + r.count);
    std::reverse(out.sex.begin() + 1, out.sex.begin() + 1 + r.count);
    return out;
}

} // namespace

class TestDrawNumber : public QObject {
    Q_OBJECT
private slots:
    // SplitMix64 from 0 and xoshiro256** from the state {1, 2, 3, 4} give
    // their published first outputs; the seeded source chains the two.
    void generatorOutputs()
    {
        quint64 z = 0;
        QCOMPARE(SeededSource::SplitMix64(z), 0xE220A8397B1DCDAFull);
        QCOMPARE(SeededSource::SplitMix64(z), 0x6E789E6AA1B965F4ull);
        QCOMPARE(SeededSource::SplitMix64(z), 0x06C45D188009454Full);
        QCOMPARE(SeededSource::SplitMix64(z), 0xF88BB8A8724C81ECull);

        SeededSource source;
        source.setState({1, 2, 3, 4});
        const quint64 published[] = {
            11520ull, 0ull, 1509978240ull, 1215971899390074240ull, 1216172134540287360ull, 607988272756665600ull};
        for (const quint64 v : published)
            QCOMPARE(source.bits(), v);

        source.seed(42);
        QCOMPARE(source.bits(), 0x15780B2E0C2EC716ull);
        QCOMPARE(source.bits(), 0x6104D9866D113A7Eull);
        source.seed(999999);
        QCOMPARE(source.bits(), 0x47397EAA4CAD2E9Eull);
        source.seed(42);
        QCOMPARE(source.next(), 0x15780B2E0C2EC716ull / 2048 * 0x1.0p-53);
        // below(999) from seed 42: the high words of output * 999.
        source.seed(42);
        QList<int> drawn;
        for (int i = 0; i < 8; ++i)
            drawn << source.below(999);
        QCOMPARE(drawn, (QList<int>{83, 378, 679, 923, 990, 768, 718, 849}));
    }

    // Every number below n equally likely: a chi-square over 70 000 draws of
    // below(7) and of below(10), bound the 1-in-10^5 point of 6 and 9
    // degrees of freedom.
    void belowIsUniform_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("bound");
        QTest::newRow("7") << 7 << 33.1;
        QTest::newRow("10") << 10 << 37.7;
    }
    void belowIsUniform()
    {
        QFETCH(int, n);
        QFETCH(double, bound);
        SeededSource source;
        source.seed(7);
        std::vector<int> count(size_t(n), 0);
        const int draws = 70000;
        for (int i = 0; i < draws; ++i) {
            const int v = source.below(n);
            QVERIFY(v >= 0 && v < n);
            ++count[size_t(v)];
        }
        const double expected = double(draws) / n;
        double chi = 0;
        for (int c : count)
            chi += (c - expected) * (c - expected) / expected;
        QVERIFY2(chi < bound, qPrintable(QString::number(chi)));
    }

    void readTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("number"); // -1: refused
        QTest::newRow("six digits") << "042917" << 42917;
        QTest::newRow("fewer digits") << "42" << 42;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("largest") << "999999" << 999999;
        QTest::newRow("full-width") << "４２９" << 429;
        QTest::newRow("blanks around") << " 　17　 " << 17;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("blanks only") << "　 " << -1;
        QTest::newRow("seven digits") << "1000000" << -1;
        QTest::newRow("sign") << "-5" << -1;
        QTest::newRow("letters") << "12a" << -1;
        QTest::newRow("blank inside") << "12 34" << -1;
        QTest::newRow("decimal point") << "1.5" << -1;
    }
    void readTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, number);
        const std::optional<int> read = DrawNumber::Read(typed);
        QCOMPARE(read.has_value(), number >= 0);
        if (read)
            QCOMPARE(*read, number);
    }

    void texts()
    {
        QCOMPARE(DrawNumber::Digits(42), QStringLiteral("000042"));
        QCOMPARE(DrawNumber::Digits(999999), QStringLiteral("999999"));
        QCOMPARE(DrawNumber::Caption(7), QStringLiteral("番号：000007"));
        QCOMPARE(DrawNumber::Caption(QString()), QString());
        QCOMPARE(DrawNumber::BadNumberMessage(),
                 QStringLiteral("番号は 0 から 999999 までの数字で入力して下さい。　"));
        for (int i = 0; i < 100; ++i) {
            const int n = DrawNumber::FromSystem();
            QVERIFY(n >= 0 && n < DrawNumber::Count);
        }
    }

    // The golden table: the same class, conditions, rules and number give
    // exactly this seating, whatever order the roster stands in. A change
    // here changes what every number the classes called out stands for.
    void goldenTable_data()
    {
        QTest::addColumn<bool>("plain"); // no conditions, no pattern: the whole-program test's case
        QTest::addColumn<QString>("rules");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("seating");
        QTest::newRow("none 000000")
            << false << "none" << 0 << "none"
            << "土屋 ・ 小林 江藤 清水 加藤 佐藤 千葉 高橋 工藤 大野 伊藤 上田 鈴木 青木 寺田 木村";
        QTest::newRow("none 000001")
            << false << "none" << 1 << "none"
            << "大野 ・ 土屋 寺田 清水 伊藤 佐藤 工藤 木村 鈴木 高橋 加藤 小林 千葉 青木 江藤 上田";
        QTest::newRow("none 424242")
            << false << "none" << 424242 << "none"
            << "清水 ・ 上田 伊藤 土屋 工藤 佐藤 加藤 木村 鈴木 大野 千葉 高橋 江藤 小林 寺田 青木";
        QTest::newRow("none 999999")
            << false << "none" << 999999 << "none"
            << "大野 ・ 木村 鈴木 土屋 江藤 佐藤 伊藤 高橋 千葉 青木 工藤 清水 加藤 上田 寺田 小林";
        QTest::newRow("pair and front 000000")
            << false << "pair and front" << 0 << "kept"
            << "土屋 ・ 小林 江藤 清水 加藤 佐藤 千葉 高橋 工藤 大野 伊藤 上田 鈴木 青木 寺田 木村";
        QTest::newRow("pair and front 000001")
            << false << "pair and front" << 1 << "drawn"
            << "上田 ・ 高橋 寺田 小林 鈴木 佐藤 江藤 土屋 千葉 大野 工藤 木村 伊藤 青木 加藤 清水";
        QTest::newRow("pair and front 424242")
            << false << "pair and front" << 424242 << "drawn"
            << "青木 ・ 清水 江藤 大野 鈴木 佐藤 加藤 小林 工藤 高橋 寺田 上田 伊藤 土屋 千葉 木村";
        QTest::newRow("pair and front 999999")
            << false << "pair and front" << 999999 << "kept"
            << "大野 ・ 木村 鈴木 土屋 江藤 佐藤 伊藤 高橋 千葉 青木 工藤 清水 加藤 上田 寺田 小林";
        QTest::newRow("dense, listed 000000")
            << false << "dense, listed" << 0 << "drawn"
            << "高橋 ・ 青木 寺田 木村 鈴木 佐藤 工藤 大野 千葉 土屋 伊藤 上田 江藤 清水 加藤 小林";
        QTest::newRow("dense, listed 000001")
            << false << "dense, listed" << 1 << "drawn"
            << "高橋 ・ 木村 伊藤 青木 鈴木 佐藤 工藤 上田 江藤 小林 寺田 大野 千葉 土屋 加藤 清水";
        QTest::newRow("dense, listed 424242")
            << false << "dense, listed" << 424242 << "listed"
            << "高橋 ・ 青木 寺田 木村 鈴木 佐藤 工藤 上田 伊藤 土屋 加藤 小林 江藤 大野 千葉 清水";
        QTest::newRow("dense, listed 999999")
            << false << "dense, listed" << 999999 << "drawn"
            << "高橋 ・ 青木 伊藤 木村 工藤 佐藤 鈴木 大野 江藤 土屋 寺田 小林 加藤 清水 千葉 上田";
        QTest::newRow("dense, chain 000000")
            << false << "dense, chain" << 0 << "drawn"
            << "青木 ・ 大野 鈴木 高橋 工藤 佐藤 伊藤 木村 江藤 清水 寺田 小林 加藤 土屋 千葉 上田";
        QTest::newRow("dense, chain 000001")
            << false << "dense, chain" << 1 << "drawn"
            << "青木 ・ 高橋 工藤 大野 鈴木 佐藤 千葉 上田 江藤 清水 寺田 小林 伊藤 土屋 加藤 木村";
        QTest::newRow("dense, chain 424242")
            << false << "dense, chain" << 424242 << "drawn"
            << "高橋 ・ 清水 加藤 小林 千葉 佐藤 伊藤 大野 江藤 上田 工藤 木村 鈴木 青木 寺田 土屋";
        QTest::newRow("dense, chain 999999")
            << false << "dense, chain" << 999999 << "chained"
            << "青木 ・ 木村 工藤 高橋 鈴木 佐藤 伊藤 清水 江藤 上田 加藤 土屋 千葉 小林 寺田 大野";
        // tests/e2e/e2e_number.sh types this number in the real program.
        QTest::newRow("plain, pair and front 002027")
            << true << "pair and front" << 2027 << "drawn"
            << "伊藤 加藤 佐藤 江藤 木村 上田 工藤 青木 高橋 清水 土屋 小林 大野 鈴木 寺田 千葉";
    }
    void goldenTable()
    {
        QFETCH(bool, plain);
        QFETCH(QString, rules);
        QFETCH(int, number);
        QFETCH(QString, method);
        QFETCH(QString, seating);
        const Roster roster = GoldenClass();
        const SeatConditions conditions = plain ? SeatConditions() : SeatConditions(GoldenConditions());
        const AssignOptions options = plain ? AssignOptions() : PatternOn();
        const Rules::SeatRules set = GoldenRules(rules, roster);
        for (const Roster &order : {roster, Reversed(roster)}) {
            SeededSource source;
            const AssignResult r = AssignSeatsNumbered(order, conditions, options, set, number, source);
            QVERIFY(r.ok);
            if (qEnvironmentVariableIsSet("POTORAN_PRINT_GOLDEN"))
                std::printf(
                    "        QTest::newRow(\"%s%s %06d\") << %s << \"%s\" << %d << \"%s\"\n            << \"%s\";\n",
                    plain ? "plain, " : "", qPrintable(rules), number, plain ? "true" : "false", qPrintable(rules),
                    number, MethodName(r), qPrintable(Described(r)));
            if (qEnvironmentVariableIsSet("POTORAN_PRINT_GOLDEN"))
                continue;
            QCOMPARE(QString::fromLatin1(MethodName(r)), method);
            QCOMPARE(Described(r), seating);
        }
    }
};

QTEST_GUILESS_MAIN(TestDrawNumber)
#include "test_drawnumber.moc"
