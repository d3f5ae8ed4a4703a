// The presentation view's logic: its layout from the pupils' side, the name
// sizes, the reveal's order and keys, its options and the screen it fills.

#include "FileBytes.h"
#include "TestContext.h"
#include "platform/Fonts.h"
#include "platform/UniformSource.h"
#include "results/Presentation.h"
#include "results/Reveal.h"
#include "settings/KeyTable.h"
#include "settings/Settings.h"
#include "shell/StartupLoad.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>
#include <map>
#include <memory>

namespace {

const QSizeF FullHd(1920, 1080);

// The in-memory options of a result window of the usual size, with the
// given keys set as well.
std::unique_ptr<Settings> Options(std::initializer_list<std::pair<const SettingKey &, const char *>> set = {})
{
    auto o = std::make_unique<Settings>();
    o->setText(Key::OptRsize, QStringLiteral("1"));
    o->setText(Key::OptView, QStringLiteral("0"));
    o->setText(Key::OptLay, QStringLiteral("0"));
    o->setText(Key::OptKyo, QStringLiteral("1"));
    o->setText(Key::OptKyo2, QStringLiteral("1"));
    o->setText(Key::KyoPosX, QStringLiteral("5377.5"));
    for (const auto &[k, v] : set)
        o->setText(k, QString::fromUtf8(v));
    return o;
}

ResultSeats SeatsOf(std::initializer_list<std::pair<int, const char *>> names)
{
    ResultSeats seats;
    for (const auto &[seat, name] : names)
        seats[size_t(seat - 1)].name = QString::fromUtf8(name);
    return seats;
}

} // namespace

class TestPresent : public QObject {
    Q_OBJECT
private slots:
    // Seen from the pupils' side: the teacher's desk on top, row 1 right
    // below it, seat 1 at its left end, and the seats of a row running
    // rightwards in pairs with an aisle between the pairs; the same in both
    // plan views of the result window.
    void layoutFromThePupilsSide_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("desk at the bottom") << "0";
        QTest::newRow("plan turned") << "1";
    }
    void layoutFromThePupilsSide()
    {
        QFETCH(QString, view);
        const Present::Layout l = Present::Compute(FullHd, *Options({{Key::OptView, qPrintable(view)}}));
        QCOMPARE(l.desk, Present::Compute(FullHd, *Options()).desk);
        const QRectF screen(QPointF(0, 0), FullHd);
        for (int seat = 1; seat <= 56; ++seat) {
            const QRectF &d = l.desk[size_t(seat - 1)];
            QVERIFY(screen.contains(d));
            QVERIFY(d.top() > l.teacherDesk.bottom());
            QVERIFY(d.bottom() < l.numberBox.top());
            const int row = (seat - 1) / 8, pos = (seat - 1) % 8;
            QCOMPARE(d.top(), l.desk[size_t(row * 8)].top()); // a row is level
            if (pos > 0)
                QVERIFY(d.left() > l.desk[size_t(seat - 2)].right()); // left to right, no overlap
            if (row > 0)
                QVERIFY(d.top() > l.desk[size_t(seat - 9)].bottom()); // front row first
        }
        // Partners sit close; an aisle runs between the pairs.
        const double inPair = l.desk[1].left() - l.desk[0].right();
        const double aisle = l.desk[2].left() - l.desk[1].right();
        QVERIFY(aisle > 5 * inPair);
        // The plan fills the screen's width and is centred.
        QCOMPARE(l.desk[0].left() - 0, FullHd.width() - l.desk[7].right());
        QVERIFY(l.desk[7].right() - l.desk[0].left() > 0.9 * FullHd.width());
    }

    // The teacher's desk stands where the result window puts it in the
    // room: its right end there is the pupils' left when that plan is the
    // teacher's view (desk at the bottom), and their right when it is turned.
    // It shows even when the result window hides it.
    void teacherDeskWhereItStands_data()
    {
        QTest::addColumn<QString>("kyo2");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("kyo");
        QTest::addColumn<int>("side"); // -1 left, 0 centre, 1 right
        QTest::newRow("centre") << "1"
                                << "0"
                                << "1" << 0;
        QTest::newRow("centre, turned") << "1"
                                        << "1"
                                        << "1" << 0;
        QTest::newRow("right end, teacher's view") << "0"
                                                   << "0"
                                                   << "1" << -1;
        QTest::newRow("right end, turned") << "0"
                                           << "1"
                                           << "1" << 1;
        QTest::newRow("left end, teacher's view") << "2"
                                                  << "0"
                                                  << "1" << 1;
        QTest::newRow("left end, turned") << "2"
                                          << "1"
                                          << "1" << -1;
        QTest::newRow("hidden in the result window") << "1"
                                                     << "0"
                                                     << "0" << 0;
    }
    void teacherDeskWhereItStands()
    {
        QFETCH(QString, kyo2);
        QFETCH(QString, view);
        QFETCH(QString, kyo);
        QFETCH(int, side);
        const Present::Layout l = Present::Compute(FullHd, *Options({{Key::OptKyo2, qPrintable(kyo2)},
                                                                     {Key::OptView, qPrintable(view)},
                                                                     {Key::OptKyo, qPrintable(kyo)}}));
        const double centre = l.teacherDesk.center().x();
        if (side == 0)
            QVERIFY(qAbs(centre - FullHd.width() / 2) < 20);
        else if (side < 0)
            QVERIFY(l.teacherDesk.left() < l.desk[0].right());
        else
            QVERIFY(l.teacherDesk.right() > l.desk[6].left());
        QVERIFY(QRectF(QPointF(0, 0), FullHd).contains(l.teacherDesk));
        QVERIFY(l.teacherDesk.width() > 1.5 * l.desk[0].width());
    }

    // OptLay "1" opens a gap inside each pair, as in the result window.
    void pairGapFollowsOptLay()
    {
        const Present::Layout close = Present::Compute(FullHd, *Options());
        const Present::Layout apart = Present::Compute(FullHd, *Options({{Key::OptLay, "1"}}));
        QVERIFY(apart.desk[1].left() - apart.desk[0].right() > 2 * (close.desk[1].left() - close.desk[0].right()));
    }

    // One size for the class: the largest at which every name fits on one
    // line; one very long name gets a size of its own rather than making
    // every other smaller than six characters' size.
    void namesAsLargeAsTheDesksAllow()
    {
        const QFont face = WindowsFont(QStringLiteral("ＭＳ 明朝"));
        const Present::Layout l = Present::Compute(FullHd, *Options());
        const QSizeF area = Present::NameArea(l.desk[0]).size();
        const auto fits = [&](const QString &name, int px) {
            QFont f = face;
            f.setPixelSize(px);
            const QFontMetricsF fm(f);
            return fm.horizontalAdvance(name) <= area.width() && fm.height() <= area.height();
        };

        const ResultSeats seats = SeatsOf({{1, "山田太郎"}, {2, "林"}, {9, "佐々木花子"}, {56, "伊藤"}});
        const std::array<int, 56> sizes = Present::NamePixelSizes(face, seats, l);
        QCOMPARE(sizes[2], 0); // an empty seat
        const int common = sizes[0];
        QVERIFY(common >= 30); // a full HD screen gives names some 30 pixels and more
        for (int i : {0, 1, 8, 55}) {
            QCOMPARE(sizes[size_t(i)], common);
            QVERIFY(fits(seats[size_t(i)].name, common));
        }
        QVERIFY(!fits(QStringLiteral("佐々木花子"), common + 1)); // the longest name sets the size
        QCOMPARE(Present::FittingPixelSize(face, QStringLiteral("佐々木花子"), area), common);

        ResultSeats withLong = seats;
        withLong[20].name = QStringLiteral("ｱﾚｸｻﾝﾀﾞｰ･ﾌｫﾝ･ﾌﾝﾎﾞﾙﾄ･ｼﾞｭﾆｱ");
        const std::array<int, 56> mixed = Present::NamePixelSizes(face, withLong, l);
        const int six = Present::FittingPixelSize(face, QStringLiteral("国国国国国国"), area);
        QVERIFY(mixed[20] < six);
        QVERIFY(fits(withLong[20].name, mixed[20]));
        QCOMPARE(mixed[0], std::min(common, six));
        QCOMPARE(mixed[0], six);
    }

    // Front row back, each row from the pupils' left; empty seats are left out.
    void revealOrderFrontRowFirst()
    {
        const ResultSeats seats = SeatsOf({{56, "Z"}, {9, "I"}, {1, "A"}, {3, "C"}, {8, "H"}});
        QCOMPARE(Present::FrontRowFirst(seats), (std::vector<int>{1, 3, 8, 9, 56}));
    }

    // The random order: each of the 3! orders of three names about equally
    // often (chi-square with 5 degrees of freedom under its 1-in-10^5 bound
    // of 25.7), and always the same seats.
    void revealOrderRandomIsUniform()
    {
        const ResultSeats seats = SeatsOf({{4, "A"}, {20, "B"}, {33, "C"}});
        SeededSource source;
        source.seed(20270102);
        std::map<std::vector<int>, int> counts;
        const int runs = 60000;
        for (int r = 0; r < runs; ++r) {
            std::vector<int> order = Present::RandomOrder(seats, source);
            ++counts[order];
            std::sort(order.begin(), order.end());
            QCOMPARE(order, (std::vector<int>{4, 20, 33}));
        }
        QCOMPARE(int(counts.size()), 6);
        double chi = 0;
        for (const auto &[order, n] : counts)
            chi += (n - runs / 6.0) * (n - runs / 6.0) / (runs / 6.0);
        QVERIFY2(chi < 25.7, qPrintable(QString::number(chi)));
    }

    // Each step shows one more seat; all shows the rest; nothing after the last.
    void revealSteps()
    {
        Present::Reveal r({5, 2, 9});
        QVERIFY(!r.isShown(5) && !r.isShown(2) && !r.isShown(9));
        QCOMPARE(r.next(), std::vector<int>{5});
        QVERIFY(r.isShown(5) && !r.isShown(2));
        QCOMPARE(r.all(), (std::vector<int>{2, 9}));
        QVERIFY(r.done());
        QVERIFY(r.next().empty());
        QVERIFY(r.all().empty());
        QVERIFY(!r.isShown(1));
        QVERIFY(!r.isShown(0) && !r.isShown(57));

        const Present::Reveal shown({4, 7}, true);
        QVERIFY(shown.done() && shown.isShown(4) && shown.isShown(7));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("command");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Present::KeyCommand::Next);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Present::KeyCommand::All);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Present::KeyCommand::All);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Present::KeyCommand::Close);
        QTest::newRow("any other") << int(Qt::Key_A) << int(Present::KeyCommand::None);
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, command);
        QCOMPARE(int(Present::CommandOfKey(key)), command);
    }

    void options_data()
    {
        QTest::addColumn<QString>("pace");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("paceMs");
        QTest::addColumn<int>("screenSetting");
        QTest::newRow("defaults") << "5"
                                  << "0" << 500 << 0;
        QTest::newRow("fastest") << "2"
                                 << "2" << 200 << 2;
        QTest::newRow("slowest") << "20"
                                 << "1" << 2000 << 1;
        QTest::newRow("too fast") << "1"
                                  << "-3" << 200 << 0;
        QTest::newRow("too slow") << "99"
                                  << "x" << 2000 << 0;
        QTest::newRow("not a number") << "x"
                                      << "" << 200 << 0;
        QTest::newRow("missing") << ""
                                 << "" << 500 << 0;
    }
    void options()
    {
        QFETCH(QString, pace);
        QFETCH(QString, screen);
        QFETCH(int, paceMs);
        QFETCH(int, screenSetting);
        Settings read;
        read.setText(Key::OptHappyo, QStringLiteral("1"));
        read.setText(Key::OptHappyoJun, QStringLiteral("0"));
        read.setText(Key::OptHappyoRnd, QStringLiteral("1"));
        if (!pace.isEmpty())
            read.setText(Key::HappyoTime, pace);
        if (!screen.isEmpty())
            read.setText(Key::HappyoScreen, screen);
        const Present::Options o = Present::ReadOptions(read);
        QVERIFY(o.afterRun);
        QVERIFY(!o.reveal);
        QVERIFY(o.randomOrder);
        QCOMPARE(Present::PaceMs(o), paceMs);
        QCOMPARE(o.screen, screenSetting);
    }

    // The defaults start-up gives keep every option off and the file unwritten;
    // saving writes only the keys the teacher changed.
    void optionsDefaultsAndSaving()
    {
        TestContext t;
        RunStartupSteps(t.state, t.settings, t.dataPath(), QSizeF(1280 * 15, 1024 * 15), t.clock, {});
        const QByteArray before = FileBytes(t.settings.fileName());
        QVERIFY(!before.contains("Happyo"));
        const Present::Options o = Present::ReadOptions(t.state.options);
        QCOMPARE(o, Present::Options());
        const auto write = [&t](const SettingKey &k, const QString &v) { t.ctx.writeOption(k, v); };
        Present::SaveOptions(t.state.options, o, write);
        QCOMPARE(FileBytes(t.settings.fileName()), before);

        Present::Options changed = o;
        changed.reveal = true;
        changed.paceTenths = 12;
        Present::SaveOptions(t.state.options, changed, write);
        const QByteArray after = FileBytes(t.settings.fileName());
        QByteArray expected = before;
        expected.replace("[CountDown]\n", "[CountDown]\nHappyoTime=12\n");
        expected.replace("OptEdit2=MSPAINT.EXE\n", "OptEdit2=MSPAINT.EXE\nOptHappyoJun=1\n");
        QCOMPARE(after, expected);
        QCOMPARE(t.state.options.text(Key::OptHappyoJun), QStringLiteral("1"));
        QCOMPARE(Present::ReadOptions(t.state.options), changed);
    }

    void chooseScreen_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("teacher");
        QTest::addColumn<int>("chosen");
        QTest::newRow("one screen") << 0 << 1 << 0 << 0;
        QTest::newRow("one screen, the second asked for") << 2 << 1 << 0 << 0;
        QTest::newRow("two screens, automatic") << 0 << 2 << 0 << 1;
        QTest::newRow("teacher on the second") << 0 << 2 << 1 << 0;
        QTest::newRow("the first asked for") << 1 << 2 << 0 << 0;
        QTest::newRow("the third of three") << 3 << 3 << 0 << 2;
        QTest::newRow("a screen no longer there") << 3 << 2 << 0 << 1;
        QTest::newRow("teacher's screen unknown") << 0 << 2 << -1 << 0;
    }
    void chooseScreen()
    {
        QFETCH(int, setting);
        QFETCH(int, count);
        QFETCH(int, teacher);
        QFETCH(int, chosen);
        QCOMPARE(Present::ChooseScreen(setting, count, teacher), chosen);
    }

    void rulesLine()
    {
        QCOMPARE(Present::RulesLine(QStringLiteral("ルール：すべて満たしています")),
                 QStringLiteral("ルール：すべて満たしています"));
        QCOMPARE(Present::RulesLine(QStringLiteral("ルール：2 件を満たしていません")), QString());
        QCOMPARE(Present::RulesLine(QString()), QString());

        // The draw number's place stays empty unless a number is given.
        const ResultSeats seats = SeatsOf({{5, "林"}});
        const Present::Shown plain = Present::ShownOf(seats, QStringLiteral("ルール：すべて満たしています"));
        QCOMPARE(plain.seats, seats);
        QCOMPARE(plain.rulesText, QStringLiteral("ルール：すべて満たしています"));
        QCOMPARE(plain.drawNumber, QString());
        QCOMPARE(Present::ShownOf(seats, QString(), QStringLiteral("042917")).drawNumber, QStringLiteral("042917"));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    TestPresent test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_present.moc"
