// The presentation view HAPPYOU: what it shows, its reveal and keys, and the
// two ways it opens (the result window's item and toolbar button, and right
// after the run's countdown).

#include "../engine/ScriptedSource.h"
#include "Fixtures.h"
#include "TestContext.h"
#include "engine/ui/RunCommand.h"
#include "platform/Fonts.h"
#include "results/ui/PresentCommands.h"
#include "results/ui/PresentationView.h"
#include "results/ui/ResultWindow.h"
#include "settings/KeyTable.h"
#include "shell/StartupLoad.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Seat 1 山田 (male), seat 3 佐藤 (female), seat 10 林 (male), as a run leaves them.
void RunResult(AppState &st)
{
    const std::pair<int, const char *> names[] = {{1, "山田"}, {3, "佐藤"}, {10, "林"}};
    for (const auto &[s, n] : names) {
        st.SeatName[s] = QString::fromUtf8(n);
        st.SeatSex[s] = s == 3 ? 2 : 1;
    }
    ResultFile::CopyRunToInitial(st);
}

PresentationView *AsView(QWidget &w)
{
    if (w.objectName() != QLatin1String("HAPPYOU"))
        return nullptr;
    return static_cast<PresentationView *>(&w);
}

void Press(QWidget &w, Qt::Key key) { QTest::keyClick(&w, key); }

QColor PixelAt(QWidget &w, const QPointF &p)
{
    const QImage img = w.grab().toImage();
    return img.pixelColor(p.toPoint());
}

// A roster of A, B, C, D (B and D female) for a random run without
// conditions: the scripted keys put D, C, B, A on seats 1 to 4.
void PrepareRun(TestContext &t)
{
    AppState &st = t.state;
    FourMemberRoster(st);
    for (const SettingKey &k : std::initializer_list<SettingKey>{Key::OptArr, Key::OptArr2, Key::OptClm1, Key::OptClm2,
                                                                 Key::OptClm22, Key::OptWait})
        st.options.setText(k, QStringLiteral("0"));
}

} // namespace

class TestPresentView : public QObject {
    Q_OBJECT
private slots:
    // From the result window: its working copy, every name at once, full
    // screen, with the rules line while the seating is the run's own. No
    // flags, seat numbers, boxes to type in or condition marks: two labels
    // and the painted plan.
    void fromTheResultWindow()
    {
        TestContext t;
        SetResultWindowOptions(t.state);
        RunResult(t.state);
        t.state.RulesStatus = QStringLiteral("ルール：すべて満たしています");
        // 山田 was fixed to seat 1 and seat 2 left empty: the view marks neither.
        t.state.CondName[1] = QStringLiteral("山田");
        t.state.CondSex[1] = 1;
        t.state.CondName[2] = QStringLiteral("-");
        ResultWindow result(t.ctx);
        result.show();
        QAction *item = result.findChild<QAction *>(QStringLiteral("mnuOptPresent"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("発表画面(&W)"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F5));
        QVERIFY(result.findChild<QMenu *>(QStringLiteral("mnuOpt"))->actions().contains(item));
        QToolButton *button = result.findChild<QToolButton *>(QStringLiteral("Toolbar1.Buttons(21)"));
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QStringLiteral(" 発表画面 "));
        QCOMPARE(button->defaultAction(), item);

        int opened = 0;
        t.ctx.modalHook = [&](QWidget &w) {
            PresentationView *view = AsView(w);
            QVERIFY(view);
            ++opened;
            QCOMPARE(view->windowTitle(), QStringLiteral("発表画面"));
            QVERIFY(view->windowState() & Qt::WindowFullScreen);
            QVERIFY(view->reveal().done());
            QCOMPARE(view->reveal().order(), (std::vector<int>{1, 3, 10}));
            QVERIFY(view->rulesLabel()->isVisibleTo(view));
            QCOMPARE(view->rulesLabel()->text(), QStringLiteral("ルール：すべて満たしています"));
            QVERIFY(!view->numberLabel()->isVisibleTo(view));
            QCOMPARE(view->numberLabel()->text(), QString());
            QCOMPARE(view->findChildren<QWidget *>().size(), 2);
            QVERIFY(view->findChildren<QCheckBox *>().isEmpty());
            // The whole seating goes to a screen reader.
            QCOMPARE(view->accessibleDescription(), QStringLiteral("座席 1 山田、座席 3 佐藤、座席 10 林"));
            // Names in their colours (female 佐藤 on the female background), empty desks grey.
            const Present::Layout &l = view->layoutInUse();
            QCOMPARE(PixelAt(*view, l.desk[2].topLeft() + QPointF(4, 4)), QColor(0xFF, 0xC0, 0x80));
            QCOMPARE(PixelAt(*view, l.desk[0].topLeft() + QPointF(4, 4)), QColor(0xC0, 0xFF, 0xFF));
            QCOMPARE(PixelAt(*view, l.desk[1].topLeft() + QPointF(4, 4)), QColor(0xC0, 0xC0, 0xC0));
            QVERIFY(view->namePixelSize(1) > 0);
            QCOMPARE(view->namePixelSize(2), 0);
            // Esc returns to the result window.
            Press(*view, Qt::Key_Escape);
            QVERIFY(!view->isVisible());
        };
        button->click();
        QCOMPARE(opened, 1);

        // A hand edit: the view shows the edit, and no rules line any more.
        result.findChild<QPlainTextEdit *>(QStringLiteral("Text1(1)"))->setPlainText(QStringLiteral("鈴木"));
        t.ctx.modalHook = [&](QWidget &w) {
            PresentationView *view = AsView(w);
            QVERIFY(view);
            ++opened;
            QCOMPARE(view->reveal().order(), (std::vector<int>{1, 2, 3, 10}));
            QVERIFY(!view->rulesLabel()->isVisibleTo(view));
            w.close();
        };
        item->trigger();
        QCOMPARE(opened, 2);
        QVERIFY(t.dialogs.unexpected.isEmpty());
    }

    // Right after the countdown, with the reveal: the desks first empty, then
    // one name a tick in front-row order, each announced; Space shows the
    // next at once, Enter all; Esc, and the result window follows.
    void revealAfterTheRun()
    {
        TestContext t;
        SetResultWindowOptions(t.state);
        PrepareRun(t);
        t.state.options.setText(Key::OptHappyo, QStringLiteral("1"));
        t.state.options.setText(Key::OptHappyoJun, QStringLiteral("1"));
        t.state.options.setText(Key::HappyoTime, QStringLiteral("7"));
        ScriptedSource src = ScriptedSource::ForKeys({40, 30, 20, 10});
        QStringList shown;
        t.ctx.modalHook = [&](QWidget &w) {
            shown << w.objectName();
            PresentationView *view = AsView(w);
            if (!view) {
                w.close();
                return;
            }
            // The seating is drawn before the view opens: D C B A on seats 1..4.
            QCOMPARE(t.state.SeatName[1], QStringLiteral("D"));
            QCOMPARE(view->reveal().order(), (std::vector<int>{1, 2, 3, 4}));
            QCOMPARE(view->reveal().shownCount(), size_t(0));
            QVERIFY(view->timer()->isActive());
            QCOMPARE(view->timer()->interval(), 700);
            const Present::Layout &l = view->layoutInUse();
            QCOMPARE(PixelAt(*view, l.desk[0].topLeft() + QPointF(4, 4)), QColor(0xC0, 0xC0, 0xC0));

            QTRY_VERIFY_WITH_TIMEOUT(view->reveal().isShown(1), 2000);
            QVERIFY(!view->reveal().isShown(2));
            QCOMPARE(view->accessibleDescription(), QStringLiteral("座席 1 D"));
            QCOMPARE(PixelAt(*view, l.desk[0].topLeft() + QPointF(4, 4)), QColor(0xFF, 0xC0, 0x80));

            Press(*view, Qt::Key_Space);
            QVERIFY(view->reveal().isShown(2));
            QVERIFY(!view->reveal().isShown(3));
            QCOMPARE(view->accessibleDescription(), QStringLiteral("座席 2 C"));
            QVERIFY(view->timer()->isActive());

            Press(*view, Qt::Key_Return);
            QVERIFY(view->reveal().done());
            QCOMPARE(view->accessibleDescription(), QStringLiteral("座席 3 B、座席 4 A"));
            QVERIFY(!view->timer()->isActive());
            Press(*view, Qt::Key_Space); // nothing more to show
            QCOMPARE(view->accessibleDescription(), QStringLiteral("座席 3 B、座席 4 A"));
            QVERIFY(view->isVisible());
            Press(*view, Qt::Key_Escape);
            QVERIFY(!view->isVisible());
        };
        SeatChangeRun(t.ctx, src);
        QCOMPARE(shown, (QStringList{"HAPPYOU", "RESULT"}));
        QVERIFY(t.dialogs.unexpected.isEmpty());
    }

    // The view after the run without the reveal shows every name at once;
    // in random order the same names come, in the order drawn.
    void afterTheRunWithoutRevealOrRandom_data()
    {
        QTest::addColumn<QString>("reveal");
        QTest::addColumn<QString>("random");
        QTest::newRow("all at once") << "0"
                                     << "0";
        QTest::newRow("random order") << "1"
                                      << "1";
    }
    void afterTheRunWithoutRevealOrRandom()
    {
        QFETCH(QString, reveal);
        QFETCH(QString, random);
        TestContext t;
        SetResultWindowOptions(t.state);
        PrepareRun(t);
        t.state.options.setText(Key::OptHappyo, QStringLiteral("1"));
        t.state.options.setText(Key::OptHappyoJun, reveal);
        t.state.options.setText(Key::OptHappyoRnd, random);
        ScriptedSource src = ScriptedSource::ForKeys({40, 30, 20, 10});
        QStringList shown;
        t.ctx.modalHook = [&](QWidget &w) {
            shown << w.objectName();
            if (PresentationView *view = AsView(w)) {
                std::vector<int> order = view->reveal().order();
                QCOMPARE(view->reveal().done(), reveal == QLatin1String("0"));
                QCOMPARE(view->timer()->isActive(), reveal == QLatin1String("1"));
                std::sort(order.begin(), order.end());
                QCOMPARE(order, (std::vector<int>{1, 2, 3, 4}));
            }
            w.close();
        };
        SeatChangeRun(t.ctx, src);
        QCOMPARE(shown, (QStringList{"HAPPYOU", "RESULT"}));
    }

    // A draw number, when there is one, shows at the bottom left and is spoken.
    void drawNumberShownWhenGiven()
    {
        TestContext t;
        SetResultWindowOptions(t.state);
        RunResult(t.state);
        const ResultSeats seats = ResultFile::FromRun(t.state);
        PresentationView view(t.ctx, Present::ShownOf(seats, QString(), QStringLiteral("042917")),
                              Present::Reveal(Present::FrontRowFirst(seats), true), 500);
        view.resize(1920, 1080);
        view.show();
        QVERIFY(view.numberLabel()->isVisible());
        QCOMPARE(view.numberLabel()->text(), QStringLiteral("042917"));
        QCOMPARE(view.numberLabel()->accessibleDescription(), QStringLiteral("042917"));
        QCOMPARE(view.numberLabel()->geometry(), view.layoutInUse().numberBox.toAlignedRect());
        QVERIFY(view.numberLabel()->geometry().left() < view.width() / 2);
        QVERIFY(!view.rulesLabel()->isVisible());
    }

    // With the option off (as start-up leaves it) a run shows no view.
    void noViewWhileOff()
    {
        TestContext t;
        RunStartupSteps(t.state, t.settings, t.dataPath(), QSizeF(1280 * 15, 1024 * 15), t.clock, {});
        PrepareRun(t);
        ScriptedSource src = ScriptedSource::ForKeys({40, 30, 20, 10});
        QStringList shown;
        t.ctx.modalHook = [&](QWidget &w) {
            shown << w.objectName();
            w.close();
        };
        SeatChangeRun(t.ctx, src);
        QCOMPARE(shown, QStringList{"RESULT"});
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    TestPresentView test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_presentview.moc"
