// The window frame on a real X display with a window manager (Xvfb with
// openbox, as frame_x11.sh runs it): the frame the window manager draws round
// a window is part of the window's size, and a stored place that would leave
// a window off the screen is brought onto it. The offscreen test platform
// frames its windows at once and never moves them; here the frame comes a
// moment after the window is shown, as on a teacher's desktop.

#include "TestContext.h"
#include "datamgmt/ui/DataDialogs.h"
#include "printing/ui/PreviewWindow.h"
#include "results/ui/ResultWindow.h"
#include "roster/ui/RosterEditor.h"
#include "seating/ui/ConditionsEditor.h"
#include "seating/ui/RegistrantList.h"
#include "shell/ui/MainWindow.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using Make = std::function<std::unique_ptr<QWidget>(TestContext &)>;

// Builds a window of the program; the conditions editor stands for the pair
// it opens, and its registrant list is reached through it.
Make WindowNamed(const QString &name)
{
    if (name == QLatin1String("POTORAN"))
        return [](TestContext &t) { return std::unique_ptr<QWidget>(new MainWindow(t.ctx)); };
    if (name == QLatin1String("TOUROKU"))
        return [](TestContext &t) { return std::unique_ptr<QWidget>(new RosterEditor(t.ctx)); };
    if (name == QLatin1String("COND"))
        return [](TestContext &t) { return std::unique_ptr<QWidget>(new ConditionsEditor(t.ctx)); };
    if (name == QLatin1String("RESULT"))
        return [](TestContext &t) { return std::unique_ptr<QWidget>(new ResultWindow(t.ctx)); };
    if (name == QLatin1String("PREVIEW"))
        return [](TestContext &t) {
            const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
            return std::unique_ptr<QWidget>(new PreviewWindow(
                t.ctx, [] { return PageData(); }, a4));
        };
    return {};
}

// Shows the window (the conditions editor through its opening, which also
// opens the registrant list) and returns the shown top-level windows.
QWidgetList Open(QWidget *w)
{
    if (auto *editor = qobject_cast<ConditionsEditor *>(w)) {
        editor->open();
        return {editor, editor->registrantList()};
    }
    w->show();
    return {w};
}

// Waits until the window manager has framed the window and the window has
// settled into its frame.
bool Framed(QWidget *w)
{
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    return QTest::qWaitFor([w] { return w->frameGeometry() != w->geometry(); }, 10000);
}

} // namespace

class TestFrameX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // A size given in twips is the window's outer size, the frame included.
    void outerSizeIsTheGivenSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("rsize"); // OptRsize
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QSize>("listOuter"); // the registrant list's, beside the conditions editor
        QTest::newRow("main window") << "POTORAN"
                                     << "1" << QSize(800, 600) << QSize();
        QTest::newRow("roster editor") << "TOUROKU"
                                       << "1" << QSize(800, 600) << QSize();
        QTest::newRow("conditions editor and registrant list") << "COND"
                                                               << "1" << QSize(800, 600) << QSize(122, 533);
        QTest::newRow("result window") << "RESULT"
                                       << "1" << QSize(800, 600) << QSize();
        QTest::newRow("large result window") << "RESULT"
                                             << "2" << QSize(1025, 768) << QSize();
        QTest::newRow("print preview") << "PREVIEW"
                                       << "1" << QSize(800, 600) << QSize();
    }
    void outerSizeIsTheGivenSize()
    {
        QFETCH(QString, window);
        QFETCH(QString, rsize);
        QFETCH(QSize, outer);
        QFETCH(QSize, listOuter);
        TestContext t;
        t.dialogs.strict = false;
        t.state.options.setText(Key::OptRsize, rsize);
        const std::unique_ptr<QWidget> w = WindowNamed(window)(t);
        const QWidgetList shown = Open(w.get());
        for (QWidget *s : shown)
            QVERIFY2(Framed(s), qPrintable(s->objectName()));
        QTRY_COMPARE(shown[0]->frameGeometry().size(), outer);
        // The frame takes its room from the inside.
        QVERIFY(shown[0]->width() < outer.width());
        QVERIFY(shown[0]->height() < outer.height());
        QCOMPARE(shown[0]->minimumSize(), shown[0]->maximumSize());
        if (listOuter.isValid())
            QTRY_COMPARE(shown[1]->frameGeometry().size(), listOuter);
        for (QWidget *s : shown)
            s->hide();
    }

    // With the main window and the result window at the same place, neither
    // shows past the other.
    void mainAndResultWindowCoverTheSameRectangle()
    {
        TestContext t;
        t.dialogs.strict = false;
        for (const char prefix : {'S', 'R'}) {
            t.state.options.setText(Key::Left(prefix), QStringLiteral("3000"));
            t.state.options.setText(Key::Top(prefix), QStringLiteral("1500"));
        }
        MainWindow main(t.ctx);
        main.show();
        ResultWindow result(t.ctx);
        result.show();
        QVERIFY(Framed(&main));
        QVERIFY(Framed(&result));
        QTRY_COMPARE(main.frameGeometry(), QRect(200, 100, 800, 600));
        QTRY_COMPARE(result.frameGeometry(), main.frameGeometry());
    }

    // A dialog's size is its inside: its frame comes round it, and its
    // buttons along the bottom stay whole.
    void dialogsKeepTheirInside()
    {
        TestContext t;
        CopyDialog copy(t.ctx, t.path(QStringLiteral("1NEN.MEM")));
        copy.show();
        QVERIFY(Framed(&copy));
        QCOMPARE(copy.size(), QSize(334, 148));
        QVERIFY(copy.frameGeometry().height() > 148);
        QVERIFY(copy.rect().contains(copy.helpButton()->geometry()));
    }

    // Stored places that would leave a window off the screen bring it onto
    // the screen whole, at the moment it opens; places that fit are kept.
    void storedPlacesComeOntoTheScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("left"); // twips, as stored
        QTest::addColumn<QString>("top");
        QTest::addColumn<QPoint>("expected"); // the frame's top-left
        QTest::newRow("main window far right and down") << "POTORAN"
                                                        << "99999999"
                                                        << "99999999" << QPoint(480, 424);
        QTest::newRow("result window far left") << "RESULT"
                                                << "-99999999"
                                                << "1500" << QPoint(0, 100);
        QTest::newRow("roster editor above the screen") << "TOUROKU"
                                                        << "1500"
                                                        << "-120" << QPoint(100, 0);
        QTest::newRow("preview half off the right") << "PREVIEW"
                                                    << "15000"
                                                    << "3000" << QPoint(480, 200);
        QTest::newRow("result window that fits") << "RESULT"
                                                 << "1500"
                                                 << "750" << QPoint(100, 50);
        QTest::newRow("main window that fits") << "POTORAN"
                                               << "7200"
                                               << "6360" << QPoint(480, 424);
    }
    void storedPlacesComeOntoTheScreen()
    {
        QFETCH(QString, window);
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QPoint, expected);
        TestContext t;
        t.dialogs.strict = false;
        const char prefix = "STRP"[QStringList{"POTORAN", "TOUROKU", "RESULT", "PREVIEW"}.indexOf(window)];
        t.state.options.setText(Key::Left(prefix), left);
        t.state.options.setText(Key::Top(prefix), top);
        const std::unique_ptr<QWidget> w = WindowNamed(window)(t);
        w->show();
        QVERIFY(Framed(w.get()));
        const QRect screen = w->screen()->availableGeometry();
        QCOMPARE(screen, QRect(0, 0, 1280, 1024));
        QTRY_COMPARE(w->frameGeometry().topLeft(), expected);
        QVERIFY(screen.contains(w->frameGeometry()));
    }
};

QTEST_MAIN(TestFrameX11)
#include "test_frame_x11.moc"
