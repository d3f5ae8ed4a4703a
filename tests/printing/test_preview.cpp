// The preview window PREVIEW and printing to a PDF file.

#include "FileBytes.h"
#include "HostileFiles.h"
#include "SamplePage.h"
#include "TestContext.h"
#include "printing/ui/PreviewWindow.h"
#include "printing/ui/PrintCommands.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

namespace {

// The margins are in points, the default unit of QPageLayout, so 10 means 200 twips on each side.
const QPageLayout A4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
// The page the result is printed on by default.
const QPageLayout A4Landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));

QStringList Names()
{
    // Three named seats in a plan of 56; the others are empty strings and count as empty seats.
    // Index 0 is seat 1.
    QStringList names(56);
    names[0] = QStringLiteral("山田太郎");
    names[1] = QStringLiteral("佐藤花子");
    names[55] = QStringLiteral("鈴木一郎");
    return names;
}

// The event is sent straight to the widget and handled before this returns, so the tests need
// neither a window manager nor a window that is on the screen.
void Activate(QWidget &w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &e);
}

// Finds a menu entry by its object name, at whatever depth it hangs below the window. For an
// unknown name the result is null, and the warning says which name it was.
QAction *Action(QWidget &w, const QString &name)
{
    auto *a = w.findChild<QAction *>(name);
    if (!a)
        qWarning("no action %s", qPrintable(name));
    return a;
}

// The canvas pixel under page coordinate (x, y) in twips.
QColor CanvasAt(const PreviewWindow &w, double x, double y)
{
    // The printable area is spread over the image from edge to edge, so positions scale by the
    // printable size and not by the paper size. Half the printable width gives the middle column
    // at any image resolution. The cast cuts off fractions, so test points should lie well inside
    // the area they look at.
    const QImage &img = w.canvasImage();
    const CanvasGeometry &g = w.geometryOfCanvas();
    return img.pixelColor(int(x * img.width() / g.printable.width()), int(y * img.height() / g.printable.height()));
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void windowAndCanvas();
    void scrollBarsMoveTheCanvas();
    void menus_data();
    void menus();
    void drawsOnEveryActivationWithoutClearing();
    void pageIsOnTheCanvasWhenTheWindowIsShown();
    void refreshClosesAndAsksForAFreshPreview();
    void position_data();
    void position();
    void doubleClick_data();
    void doubleClick();
    void help();
    void printSettingsOpenOnThePrintTab();
    void oversizedPaperIsReported();
    void printCancelledPrintsNothing();
    void printToPdfShowsThePlan();
    void printerErrorIsReported();
    void noPrinterOffersAPdfFile();
    void offeredPdfFileOnlyWhereTheProgramMayWrite_data();
    void offeredPdfFileOnlyWhereTheProgramMayWrite();
};

void TestPreview::windowAndCanvas()
{
    TestContext t;
    DefaultPageOptions(t.state);
    // The page comes from a function and not as finished data, so the window can ask for the
    // current state again each time it draws.
    PreviewWindow w(
        t.ctx, [&] { return SamplePage(t.state); }, A4);
    QCOMPARE(w.objectName(), QStringLiteral("PREVIEW"));
    QCOMPARE(w.windowTitle(), QStringLiteral("印刷プレビュー"));
    QCOMPARE(w.size(), QSize(800, 600));
    // Equal minimum and maximum sizes mean the window cannot be resized, so the fixed places of
    // its children below hold.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.canvasReady());

    auto *frame = w.findChild<QWidget *>(QStringLiteral("picFrame"));
    auto *draw = w.findChild<QWidget *>(QStringLiteral("picDraw"));
    auto *v = w.findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    auto *h = w.findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    QVERIFY(frame && draw && v && h);
    QCOMPARE(frame->geometry(), QRect(6, 6, 765, 526));
    QCOMPARE(v->geometry(), QRect(778, 1, 17, 538));
    // One pixel is 15 twips here: 11900 / 15 is 793.3 and 16840 / 15 is 1122.7, rounded to 793 and
    // 1123.
    QCOMPARE(h->geometry(), QRect(-2, 540, 779, 17));
    // A4 is 11900 x 16840 twips; the canvas has the paper's size.
    QCOMPARE(draw->size(), QSize(793, 1123));
    QCOMPARE(w.geometryOfCanvas().printable, QSizeF(11500, 16440));
    // The scroll bars count in twips. The order is minimum, maximum, large step, small step; 8955
    // is the paper height of 16840 less the viewport's 7885.
    QCOMPARE((QList<int>{v->minimum(), v->maximum(), v->pageStep(), v->singleStep()}), (QList<int>{0, 8955, 896, 90}));
    QCOMPARE((QList<int>{h->minimum(), h->maximum(), h->pageStep(), h->singleStep()}), (QList<int>{0, 425, 42, 4}));
    // White and empty until the first activation.
    QCOMPARE(w.canvasImage().pixelColor(10, 10), QColor(Qt::white));
    QCOMPARE(w.canvasImage().pixelColor(700, 1000), QColor(Qt::white));
}

void TestPreview::scrollBarsMoveTheCanvas()
{
    TestContext t;
    DefaultPageOptions(t.state);
    PreviewWindow w(
        t.ctx, [&] { return SamplePage(t.state); }, A4);
    auto *draw = w.findChild<QWidget *>(QStringLiteral("picDraw"));
    auto *v = w.findChild<QScrollBar *>(QStringLiteral("VScroll1"));
    auto *h = w.findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    v->setValue(900);
    h->setValue(425);
    // The canvas moves against the bar, by the value over 15: 900 gives -60, and 425 gives 28.3,
    // cut to -28.
    QCOMPARE(draw->pos(), QPoint(-28, -60));
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One small step adds 90 twips, which is 6 pixels.
    QCOMPARE(v->value(), 990);
    QCOMPARE(draw->pos(), QPoint(-28, -66));
    v->setValue(0);
    h->setValue(0);
    QCOMPARE(draw->pos(), QPoint(0, 0));
}

void TestPreview::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    // Names are the object names by which the other tests trigger these entries. An empty shortcut
    // means the entry must have none.
    QTest::newRow("settings") << "mnuFilePrnSet"
                              << "印刷詳細設定(&C)..."
                              << "Ctrl+C";
    QTest::newRow("ok") << "mnuOK"
                        << "了解(&X)"
                        << "";
    QTest::newRow("refresh") << "mnuOptRefresh"
                             << "最新表示に更新(&S)"
                             << "Ctrl+S";
    QTest::newRow("help index") << "mnuHelpSearch"
                                << "ﾄﾋﾟｯｸの検索(&H)"
                                << "";
    QTest::newRow("help topic") << "mnuHelpCurrent"
                                << "当該ﾍﾙﾌﾟ(&C)"
                                << "";
    QTest::newRow("about") << "mnuHelpAbout"
                           << "ﾊﾞｰｼﾞｮﾝ情報(&A)..."
                           << "";
}

void TestPreview::menus()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    TestContext t;
    DefaultPageOptions(t.state);
    PreviewWindow w(
        t.ctx, [&] { return SamplePage(t.state); }, A4);
    QStringList titles;
    // The menu bar is compared as a whole list, so an extra menu or a different order fails as
    // well as a wrong title.
    for (QAction *a : w.menuBar()->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList{"ﾌｧｲﾙ(&F)", "ｵﾌﾟｼｮﾝ(&O)", "ﾍﾙﾌﾟ(&H)"}));
    QAction *a = Action(w, name);
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), shortcut);
}

void TestPreview::drawsOnEveryActivationWithoutClearing()
{
    TestContext t;
    DefaultPageOptions(t.state);
    // This list is captured by reference. Clearing a name further down changes what the next
    // activation draws, without telling the window.
    QStringList names = Names();
    PreviewWindow w(
        t.ctx, [&] { return SamplePage(t.state, names, {2}); }, A4Landscape);
    // Inside seat 1 (box at 10482, 6477 on the page), clear of its name.
    const QPointF inSeat1(10482 + 1100, 6477 + 600);
    // Inside seat 2, the female seat.
    const QPointF inSeat2(9192 + 1100, 6477 + 600);
    // Inside seat 3, empty: the empty-seat grey.
    const QPointF inSeat3(7602 + 1100, 6477 + 600);
    Activate(w);
    // Colours are compared exactly, which works because the points lie in plain areas away from
    // edges, where smoothing would mix colours.
    QCOMPARE(CanvasAt(w, inSeat1.x(), inSeat1.y()), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(CanvasAt(w, inSeat2.x(), inSeat2.y()), QColor(0xFF, 0xC0, 0x80));
    QCOMPARE(CanvasAt(w, inSeat3.x(), inSeat3.y()), QColor(0xC0, 0xC0, 0xC0));
    // The corner at 300, 300 lies outside the plan, whose leftmost and topmost seat starts at 552,
    // 537.
    QCOMPARE(CanvasAt(w, 300, 300), QColor(Qt::white));
    // Nothing changed: another activation leaves the canvas as it was
    // (drawing the same text again would thicken its smoothed edges).
    const QImage first = w.canvasImage().copy();
    Activate(w);
    Activate(w);
    QVERIFY(w.canvasImage() == first);

    // Colour off and seat 1 emptied: the next activation draws black frames
    // over the old drawing, which stays.
    t.state.options.setText(Key::OptNewPrn(4), QStringLiteral("0"));
    names[0].clear();
    Activate(w);
    // Colour off draws frames without any block, so nothing covers the male colour of seat 1
    // although its name is gone by now.
    QCOMPARE(CanvasAt(w, inSeat1.x(), inSeat1.y()), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(CanvasAt(w, inSeat3.x(), inSeat3.y()), QColor(0xC0, 0xC0, 0xC0));

    // A fresh preview starts white and draws only the current page.
    PreviewWindow fresh(
        t.ctx, [&] { return SamplePage(t.state, names, {2}); }, A4Landscape);
    Activate(fresh);
    QCOMPARE(CanvasAt(fresh, inSeat1.x(), inSeat1.y()), QColor(Qt::white));
    QCOMPARE(CanvasAt(fresh, inSeat3.x(), inSeat3.y()), QColor(Qt::white));
    // Seat 1's black frame: its top edge.
    QCOMPARE(CanvasAt(fresh, 10482 + 600, 6477), QColor(Qt::black));
}

// The first picture of the window shows the page: it is drawn as the window
// is shown, and the activation that follows draws nothing new over it.
void TestPreview::pageIsOnTheCanvasWhenTheWindowIsShown()
{
    TestContext t;
    DefaultPageOptions(t.state);
    const QStringList names = Names();
    // Counts how often the window asks for the page. That tells a drawing that was skipped from
    // one that changed nothing.
    int drawings = 0;
    PreviewWindow w(
        t.ctx,
        [&] {
            ++drawings;
            return SamplePage(t.state, names, {2});
        },
        A4Landscape);
    QCOMPARE(CanvasAt(w, 10482 + 1100, 6477 + 600), QColor(Qt::white));
    w.show();
    // Checked right after show(), before the event loop runs, so the drawing has to be part of
    // showing and cannot wait for the activation.
    QCOMPARE(drawings, 1);
    QCOMPARE(CanvasAt(w, 10482 + 1100, 6477 + 600), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(CanvasAt(w, 9192 + 1100, 6477 + 600), QColor(0xFF, 0xC0, 0x80));
    const QImage shown = w.canvasImage().copy();
    Activate(w);
    // The page is asked for again on activation, as it may have changed in the meantime. The image
    // comparison below shows that an equal page leaves the pixels alone.
    QCOMPARE(drawings, 2);
    QVERIFY(w.canvasImage() == shown);
}

void TestPreview::refreshClosesAndAsksForAFreshPreview()
{
    TestContext t;
    DefaultPageOptions(t.state);
    t.state.options.setText(Key::P_Left, QStringLiteral("1500"));
    t.state.options.setText(Key::P_Top, QStringLiteral("900"));
    // The checks in the hook leave just the lambda when they fail, and they would not run at all
    // if no window opened. This flag proves that the hook was reached.
    bool shown = false;
    t.ctx.modalHook = [&](QWidget &w) {
        shown = true;
        QCOMPARE(w.objectName(), QStringLiteral("PREVIEW"));
        QVERIFY(w.isVisible());
        Action(w, QStringLiteral("mnuOptRefresh"))->trigger();
        QVERIFY(!w.isVisible());
    };
    // True means the caller is asked to open a new preview. Drawing again in the same window would
    // not do, since the old drawing stays on the canvas.
    QVERIFY(ShowPreviewOnPage(
        t.ctx, nullptr, [&] { return SamplePage(t.state); }, A4));
    QVERIFY(shown);
    // Closing writes the window's place to the store. 900 and 1500 twips become 60 and 100 pixels
    // when the window opens and come back unchanged.
    QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("P_Top")), QStringLiteral("900"));
    QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("P_Left")), QStringLiteral("1500"));

    // "了解(&X)" closes without a refresh request.
    t.ctx.modalHook = [&](QWidget &w) { Action(w, QStringLiteral("mnuOK"))->trigger(); };
    QVERIFY(!ShowPreviewOnPage(
        t.ctx, nullptr, [&] { return SamplePage(t.state); }, A4));
}

void TestPreview::position_data()
{
    QTest::addColumn<QString>("center");
    QTest::addColumn<bool>("centred");
    // The index 4 in OptCenter, and in OptDEnd further down, is the preview's own entry.
    QTest::newRow("stored place") << "0" << false;
    QTest::newRow("centred") << "1" << true;
}

void TestPreview::position()
{
    QFETCH(QString, center);
    QFETCH(bool, centred);
    TestContext t;
    DefaultPageOptions(t.state);
    t.state.options.setText(Key::OptCenter(4), center);
    t.state.options.setText(Key::P_Left, QStringLiteral("1500"));
    t.state.options.setText(Key::P_Top, QStringLiteral("900"));
    {
        // The block ends this window's life before the second one is made, so the second can learn
        // the place just from what was stored.
        PreviewWindow w(
            t.ctx, [&] { return SamplePage(t.state); }, A4);
        w.show();
        if (centred) {
            const QRect screen = w.screen()->geometry();
            // 400 and 300 are half of the fixed 800 by 600 window. In the other row the stored
            // 1500 and 900 twips give 100 and 60 pixels.
            QCOMPARE(w.pos(), screen.center() - QPoint(400, 300));
        } else {
            QCOMPARE(w.pos(), QPoint(100, 60));
        }
        // Moved, then closed: the next one opens there.
        w.move(200, 120);
        w.close();
    }
    // Moving to 200, 120 is stored as 3000 and 1800 twips. The store and the options in memory
    // have to agree, because the next window is placed while the same state lives on.
    QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("P_Top")), QStringLiteral("1800"));
    QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("P_Left")), QStringLiteral("3000"));
    QCOMPARE(t.state.options.text(Key::P_Top), QStringLiteral("1800"));
    QCOMPARE(t.state.options.text(Key::P_Left), QStringLiteral("3000"));
    // Needed for the row that centres: with centring on, the second window would ignore the stored
    // place.
    t.state.options.setText(Key::OptCenter(4), QStringLiteral("0"));
    PreviewWindow again(
        t.ctx, [&] { return SamplePage(t.state); }, A4);
    again.show();
    QCOMPARE(again.pos(), QPoint(200, 120));
}

void TestPreview::doubleClick_data()
{
    QTest::addColumn<QString>("dend");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("closes");
    // The double click closes the preview from the canvas and from the client area around it, if
    // the option is "1". On a scroll bar it has to stay harmless, since quick clicks there are
    // ordinary scrolling.
    QTest::newRow("canvas, on") << "1"
                                << "picDraw" << true;
    QTest::newRow("window, on") << "1"
                                << "PreviewClient" << true;
    QTest::newRow("canvas, off") << "0"
                                 << "picDraw" << false;
    QTest::newRow("window, off") << "0"
                                 << "PreviewClient" << false;
    QTest::newRow("scroll bar, on") << "1"
                                    << "VScroll1" << false;
}

void TestPreview::doubleClick()
{
    QFETCH(QString, dend);
    QFETCH(QString, target);
    QFETCH(bool, closes);
    TestContext t;
    DefaultPageOptions(t.state);
    t.state.options.setText(Key::OptDEnd(4), dend);
    PreviewWindow w(
        t.ctx, [&] { return SamplePage(t.state); }, A4);
    w.show();
    auto *widget = w.findChild<QWidget *>(target);
    QVERIFY(widget);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() - 5));
    QCOMPARE(!w.isVisible(), closes);
    // The place is written on closing, so an empty entry is a second sign that the window was not
    // closed.
    QCOMPARE(t.settings.ReadSetting(QStringLiteral("Position"), QStringLiteral("P_Left")).isEmpty(), !closes);
}

void TestPreview::help()
{
    TestContext t;
    DefaultPageOptions(t.state);
    PreviewWindow w(
        t.ctx, [&] { return SamplePage(t.state); }, A4);
    Action(w, QStringLiteral("mnuHelpSearch"))->trigger();
    Action(w, QStringLiteral("mnuHelpCurrent"))->trigger();
    // The search entry opens the index and the other one the preview's own topic. The list fixes
    // the order too, one call for each trigger.
    QCOMPARE(t.help.calls, (QStringList{"index", "topic 10068"}));

    QStringList opened;
    // Records the name first and then closes the window.
    t.ctx.modalHook = [&](QWidget &shown) {
        opened << shown.objectName();
        shown.close();
    };
    Action(w, QStringLiteral("mnuHelpAbout"))->trigger();
    QCOMPARE(opened, QStringList{"INFO_VER"});
}

void TestPreview::printSettingsOpenOnThePrintTab()
{
    TestContext t;
    DefaultPageOptions(t.state);
    // Writes the option to the store and to memory. The value must differ from 3, the tab the
    // preview asks for, or the restoring could not be seen.
    t.ctx.writeOption(Key::OptLATab, QStringLiteral("1"));
    PreviewWindow w(
        t.ctx, [&] { return SamplePage(t.state); }, A4);
    QStringList seen;
    t.ctx.modalHook = [&](QWidget &shown) {
        // The tab is read while the dialog is open. It is 3 at that moment and has to be back at 1
        // once the dialog has closed.
        seen << shown.objectName() + QLatin1Char(' ') + t.state.options.text(Key::OptLATab);
        shown.close();
    };
    Action(w, QStringLiteral("mnuFilePrnSet"))->trigger();
    QCOMPARE(seen, QStringList{"SETTEI 3"});
    QCOMPARE(t.state.options.text(Key::OptLATab), QStringLiteral("1"));

    // A dialog that remembers the tab it was left on keeps the store and the
    // in-memory copy agreeing.
    t.ctx.modalHook = [&](QWidget &shown) {
        // Restoring the old tab without a further look would undo this write. The value 2 has to
        // survive both in memory and in the store.
        t.ctx.writeOption(Key::OptLATab, QStringLiteral("2"));
        shown.close();
    };
    Action(w, QStringLiteral("mnuFilePrnSet"))->trigger();
    QCOMPARE(t.state.options.text(Key::OptLATab), QStringLiteral("2"));
    QCOMPARE(t.settings.ReadSetting(QStringLiteral("Config"), QStringLiteral("OptLATab")), QStringLiteral("2"));
}

void TestPreview::oversizedPaperIsReported()
{
    TestContext t;
    DefaultPageOptions(t.state);
    t.dialogs.answerOk();
    t.ctx.modalHook = [&](QWidget &) { QFAIL("no preview may open"); };
    // 5000 mm are about 283,465 twips, which at 15 twips a pixel would need a canvas of roughly
    // 18,900 pixels on each side.
    const QPageLayout huge(QPageSize(QSizeF(5000, 5000), QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF());
    // The result is false, as after an ordinary close, so the caller does not try to open the
    // preview again.
    QVERIFY(!ShowPreviewOnPage(
        t.ctx, nullptr, [&] { return SamplePage(t.state); }, huge));
    QCOMPARE(t.dialogs.messages.size(), 1);
    QCOMPARE(t.dialogs.messages[0].text,
             QStringLiteral("印刷プレビューを表示できませんでした。　用紙の大きさを確認して下さい。　"));
    QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("印刷エラー"));
    QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
}

void TestPreview::printCancelledPrintsNothing()
{
    TestContext t;
    DefaultPageOptions(t.state);
    // The answer stands for the user cancelling the print dialog.
    t.dialogs.printAnswer(false);
    t.ctx.modalHook = [&](QWidget &) { QFAIL("no window may open"); };
    PrintResultPage(t.ctx, nullptr, SamplePage(t.state, Names()));
    QCOMPARE(t.dialogs.choosers.size(), 1);
    QCOMPARE(t.dialogs.choosers[0].kind, QStringLiteral("print"));
    QVERIFY(t.dialogs.messages.isEmpty());
    // A cancelled print must leave nothing behind, not even an empty output file in the data
    // folder.
    QVERIFY(QDir(t.dataPath()).entryList(QDir::Files).isEmpty());
}

void TestPreview::printToPdfShowsThePlan()
{
    TestContext t;
    DefaultPageOptions(t.state);
    t.state.options.setText(Key::StInfoVariant(), QStringLiteral("0"));
    PageData page = SamplePage(t.state, Names(), {2});
    page.heading = {QStringLiteral("第一中"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("鈴木")};
    const QString pdf = t.path(QStringLiteral("結果.pdf"));
    t.dialogs.printToFile(pdf);
    PrintResultPage(t.ctx, nullptr, page);
    QVERIFY(t.dialogs.messages.isEmpty());
    QVERIFY(QFile::exists(pdf));
    // A PDF file starts with these bytes. That shows something was written, but not what is on the
    // page, so the page is turned into an image below.
    QVERIFY(FileBytes(pdf).startsWith("%PDF-"));

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QVERIFY2(!pdftoppm.isEmpty(), "pdftoppm (poppler-utils) is needed to look at the printed page");
    const QString png = t.path(QStringLiteral("page"));
    // At 72 dpi one pixel is one point. The option -singlefile leaves the page number out of the
    // name, so the result is exactly page.png. An exit code other than 0 fails the test, as does a
    // program that cannot be started.
    QCOMPARE(QProcess::execute(pdftoppm, {"-r", "72", "-png", "-singlefile", pdf, png}), 0);
    QImage img(png + QStringLiteral(".png"));
    QVERIFY(!img.isNull());
    // A4 landscape at 72 dpi: 842 x 595 points; one twip is 1/20 point. The
    // printable area starts 10 points in.
    QCOMPARE(img.size(), QSize(842, 595));
    // Takes page twips to image pixels. The point in seat 1 is 11582, 7077: 11582 / 20 + 10 gives
    // column 589 and 7077 / 20 + 10 gives row 363.
    auto at = [&](double x, double y) { return img.pixelColor(int(10 + x / 20), int(10 + y / 20)); };
    QCOMPARE(at(10482 + 1100, 6477 + 600), QColor(0xC0, 0xFF, 0xFF)); // seat 1, male
    QCOMPARE(at(9192 + 1100, 6477 + 600), QColor(0xFF, 0xC0, 0x80));  // seat 2, female
    QCOMPARE(at(552 + 1100, 537 + 600), QColor(0xC0, 0xFF, 0xFF));    // seat 56, back row, leftmost
    QCOMPARE(at(7602 + 1100, 6477 + 600), QColor(0xC0, 0xC0, 0xC0));  // seat 3, empty
    // The desk stands at 5318 + 207 and 7485 - 183 on the page. With colour on it is filled with a
    // lighter grey than an empty seat.
    QCOMPARE(at(5525 + 1100, 7302 + 300), QColor(0xE0, 0xE0, 0xE0));  // the desk
    QCOMPARE(at(300, 300), QColor(Qt::white));
    // Keeps the page image for a look by eye when the variable names a target file. QFile::copy
    // does not replace a file that is already there.
    if (qEnvironmentVariableIsSet("POTORAN_KEEP_PAGE"))
        QFile::copy(png + QStringLiteral(".png"), qEnvironmentVariable("POTORAN_KEEP_PAGE"));
}

void TestPreview::printerErrorIsReported()
{
    TestContext t;
    DefaultPageOptions(t.state);
    // The folder does not exist, so the output cannot be opened and printing fails at its start.
    t.dialogs.printToFile(t.path(QStringLiteral("no such folder/結果.pdf")));
    t.dialogs.answerOk();
    PrintResultPage(t.ctx, nullptr, SamplePage(t.state, Names()));
    QCOMPARE(t.dialogs.messages.size(), 1);
    QCOMPARE(t.dialogs.messages[0].text,
             QStringLiteral("印刷を開始できませんでした。　プリンタの状態と出力先を確認して下さい。　"));
    QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("印刷エラー"));
    QCOMPARE(t.dialogs.messages[0].icon, MsgIcon::Error);
    QCOMPARE(t.dialogs.messages[0].buttons, MsgButtons::Ok);
}

void TestPreview::noPrinterOffersAPdfFile()
{
    // Whether a file is offered depends on the printers of the machine, which the test cannot
    // change, so it is skipped where one is installed.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here; the PDF file is only offered without one");
    TestContext t;
    DefaultPageOptions(t.state);
    t.dialogs.printAnswer(false);
    PrintResultPage(t.ctx, nullptr, SamplePage(t.state));
    // With a result open, the PDF takes the result's name with its ending replaced: 3年2組.RLT gives
    // 3年2組.pdf. Without one, a fixed name is used.
    t.state.CurrentResultName = t.path(QStringLiteral("3年2組.RLT"));
    t.dialogs.printAnswer(false);
    PrintResultPage(t.ctx, nullptr, SamplePage(t.state));
    QCOMPARE(t.dialogs.printOutputFiles,
             (QStringList{t.path(QStringLiteral("ぽとらん結果.pdf")), t.path(QStringLiteral("3年2組.pdf"))}));

    // The preview opens on an A4 page all the same.
    t.ctx.modalHook = [&](QWidget &w) {
        auto *draw = w.findChild<QWidget *>(QStringLiteral("picDraw"));
        // A4 landscape at 15 twips a pixel: 16840 gives 1123 and 11900 gives 793.
        QCOMPARE(draw->size(), QSize(1123, 793));
        w.close();
    };
    QVERIFY(!ShowPreview(t.ctx, nullptr, [&] { return SamplePage(t.state); }));
}

void TestPreview::offeredPdfFileOnlyWhereTheProgramMayWrite_data()
{
    QTest::addColumn<QString>("there"); // what stands under the offered name
    QTest::addColumn<bool>("printed");
    // The first two rows have to print: a free name, and a plain file that may be replaced. The
    // other four put something else under the name, and printing has to stop with a message.
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("an old PDF") << "plain" << true;
    QTest::newRow("link to a file outside") << "link out" << false;
    QTest::newRow("pipe") << "pipe" << false;
    QTest::newRow("link to a device") << "device" << false;
    QTest::newRow("folder") << "folder" << false;
}

// The PDF file offered when no printer is installed is the program's own
// choice: it is not written through a link out of the data folder (someone
// else's link would have the teacher's file replaced) nor into a pipe (the
// program would wait for a reader for ever). Printing then fails as a
// printer that cannot be reached does.
void TestPreview::offeredPdfFileOnlyWhereTheProgramMayWrite()
{
    QFETCH(QString, there);
    QFETCH(bool, printed);
    TestContext t;
    DefaultPageOptions(t.state);
    const QString offered = t.path(QStringLiteral("ぽとらん結果.pdf"));
    const QString notes = t.dir.filePath(QStringLiteral("notes.txt"));
    // This file is the target of the link in one row. It is written in all of them so that the
    // last check can be the same throughout.
    QVERIFY(WriteBytes(notes, "the teacher's own notes\r\n"));
    // Setting up is checked too. If a pipe or a link could not be made, the name would be free and
    // the row would test something else. For "nothing" no branch applies.
    if (there == QLatin1String("plain"))
        QVERIFY(WriteBytes(offered, "an old print"));
    else if (there == QLatin1String("link out"))
        QVERIFY(QFile::link(notes, offered));
    else if (there == QLatin1String("pipe"))
        QVERIFY(MakeHostile(Hostile::Pipe, offered));
    else if (there == QLatin1String("device"))
        QVERIFY(MakeHostile(Hostile::DeviceLink, offered));
    else if (there == QLatin1String("folder"))
        QVERIFY(MakeHostile(Hostile::Folder, offered));
    // The print dialog left at the file it offered.
    t.dialogs.printToFile(offered);
    // A message is expected just in the failing rows, so just these prepare an answer.
    if (!printed)
        t.dialogs.answerOk();
    QElapsedTimer timer;
    timer.start();
    PrintResultPage(t.ctx, nullptr, SamplePage(t.state, Names()));
    // Opening a pipe for writing blocks until someone reads from it, which nobody does here. The
    // time limit catches a print that waited and then gave up.
    QVERIFY2(timer.elapsed() < 5000, "printing never waits for a reader");
    if (printed) {
        QVERIFY(t.dialogs.messages.isEmpty());
        // For the row with the old file this also shows that its text was replaced.
        QCOMPARE(FileBytes(offered).left(5), QByteArray("%PDF-"));
    } else {
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messages[0].text,
                 QStringLiteral("印刷を開始できませんでした。　プリンタの状態と出力先を確認して下さい。　"));
        QCOMPARE(t.dialogs.messages[0].title, QStringLiteral("印刷エラー"));
    }
    // Writing through the link would have put PDF data into this file. An error message alone
    // would not prove that it was left untouched.
    QCOMPARE(FileBytes(notes), QByteArray("the teacher's own notes\r\n"));
}

QTEST_MAIN(TestPreview)
#include "test_preview.moc"
