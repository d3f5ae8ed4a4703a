#include "printing/ui/PreviewWindow.h"

#include "about/ui/AboutCommands.h"
#include "platform/Twips.h"
#include "platform/ui/FrameBars.h"
#include "settings/KeyTable.h"
#include "settingsdialog/ui/SettingsCommands.h"
#include "state/AppContext.h"
#include "state/ui/WindowFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// The viewport and the scroll bars, in twips of the client area.
constexpr double FrameLeft = 90, FrameTop = 90, FrameWidth = 11475, FrameHeight = 7885;

// A canvas beyond this many pixels would take gigabytes; such a paper is
// refused with a message instead.
constexpr qint64 MaxCanvasPixels = 100'000'000;

// Shows the canvas picture; a double-click goes on to the window.
class Canvas : public QWidget {
public:
    Canvas(const QImage &image, QWidget *parent) : QWidget(parent), image_(image) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!image_.isNull())
            p.drawImage(rect(), image_);
    }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->ignore(); }

private:
    const QImage &image_;
};

} // namespace

PreviewWindow::PreviewWindow(AppContext &ctx, PageDataProvider page, const QPageLayout &layout, QWidget *parent)
    : QMainWindow(parent), ctx_(ctx), page_(std::move(page))
{
    setObjectName(QStringLiteral("PREVIEW"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The extra height a Windows XP frame needed never applies here.
    SetOuterSize(*this, Twips::Size(12000, 9000));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    buildMenus();

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("PreviewClient"));
    central->setAutoFillBackground(true);
    setCentralWidget(central);

    // Everything is read afresh on every opening; a fresh preview is how new
    // margins reach the page.
    refresh_ = false;
    params_ = LoadPageParams(ctx_.state);
    geometry_ = CanvasFromLayout(
        layout.isValid() ? layout : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));

    auto *frame = new QFrame(central);
    frame->setObjectName(QStringLiteral("picFrame"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setGeometry(Twips::Rect(FrameLeft, FrameTop, FrameWidth, FrameHeight));
    frame->setAccessibleName(QStringLiteral("印刷プレビュー"));
    // The canvas moves inside a clip that leaves the frame's edge visible.
    frame_ = new QWidget(frame);
    frame_->setObjectName(QStringLiteral("picFrameView"));
    frame_->setGeometry(frame->contentsRect());
    frame_->setAutoFillBackground(true);

    const QSize canvasPx = Twips::Size(geometry_.paper.width(), geometry_.paper.height());
    const qreal dpr = devicePixelRatioF();
    const QSize imagePx(qMax(1, qRound(canvasPx.width() * dpr)), qMax(1, qRound(canvasPx.height() * dpr)));
    if (qint64(imagePx.width()) * imagePx.height() <= MaxCanvasPixels && geometry_.printable.width() > 0
        && geometry_.printable.height() > 0) {
        canvas_ = QImage(imagePx, QImage::Format_RGB32);
        if (!canvas_.isNull())
            canvas_.fill(Qt::white);
    }

    draw_ = new Canvas(canvas_, frame_);
    draw_->setObjectName(QStringLiteral("picDraw"));
    draw_->setAccessibleName(QStringLiteral("印刷するページ"));
    draw_->setGeometry(QRect(QPoint(0, 0), canvasPx));

    vscroll_ = new QScrollBar(Qt::Vertical, central);
    vscroll_->setObjectName(QStringLiteral("VScroll1"));
    vscroll_->setAccessibleName(QStringLiteral("縦スクロール"));
    vscroll_->setGeometry(Twips::Rect(11670, 20, 255, 8075));
    hscroll_ = new QScrollBar(Qt::Horizontal, central);
    hscroll_->setObjectName(QStringLiteral("HScroll1"));
    hscroll_->setAccessibleName(QStringLiteral("横スクロール"));
    hscroll_->setGeometry(Twips::Rect(-30, 8095, 11685, 255));

    // Scroll values are twips of the canvas.
    const ScrollSteps v = ScrollStepsFor(geometry_.paper.height(), FrameHeight);
    const ScrollSteps h = ScrollStepsFor(geometry_.paper.width(), FrameWidth);
    vscroll_->setRange(0, v.maximum);
    vscroll_->setPageStep(v.large);
    vscroll_->setSingleStep(v.small);
    hscroll_->setRange(0, h.maximum);
    hscroll_->setPageStep(h.large);
    hscroll_->setSingleStep(h.small);
    connect(vscroll_, &QScrollBar::valueChanged, this, &PreviewWindow::scrollCanvas);
    connect(hscroll_, &QScrollBar::valueChanged, this, &PreviewWindow::scrollCanvas);

    PlaceWindow(ctx_, *this, 'P');
}

void PreviewWindow::buildMenus()
{
    BuildMenuBar(menuBar(),
                 {
                     {0, "mnuFile", "ﾌｧｲﾙ(&F)"},
                     {1, "mnuFilePrnSet", "印刷詳細設定(&C)...", QKeySequence(Qt::CTRL | Qt::Key_C),
                      [this] { openPrintSettings(); }},
                     {1, "", "-"},
                     {1, "mnuOK", "了解(&X)", QKeySequence(), [this] { close(); }},

                     {0, "mnuOpt", "ｵﾌﾟｼｮﾝ(&O)"},
                     {1, "mnuOptRefresh", "最新表示に更新(&S)", QKeySequence(Qt::CTRL | Qt::Key_S),
                      [this] {
                          refresh_ = true;
                          close();
                      }},

                     {0, "mnuHelp", "ﾍﾙﾌﾟ(&H)"},
                     {1, "mnuHelpSearch", "ﾄﾋﾟｯｸの検索(&H)", QKeySequence(), HelpCommand(ctx_, this, Help::Index)},
                     {1, "mnuHelpCurrent", "当該ﾍﾙﾌﾟ(&C)", QKeySequence(),
                      HelpCommand(ctx_, this, Help::Topic, 10068)},
                     {1, "", "-"},
                     {1, "mnuHelpAbout", "ﾊﾞｰｼﾞｮﾝ情報(&A)...", QKeySequence(), [this] { ShowAboutBox(ctx_, this); }},
                 });
}

void PreviewWindow::scrollCanvas() { draw_->move(Twips::ToPx(-hscroll_->value()), Twips::ToPx(-vscroll_->value())); }

void PreviewWindow::drawPage()
{
    if (canvas_.isNull() || !page_)
        return;
    const PageData page = page_();
    const PageSwitches switches = ReadPageSwitches(ctx_.state);
    // Drawing the very same page again would only thicken the smoothed edges
    // of the text a little more on every activation; such a drawing is left
    // out. The margins and the font are the window's own and never change.
    if (drawnPage_ && *drawnPage_ == page && drawnSwitches_ == switches)
        return;
    drawnPage_ = page;
    drawnSwitches_ = switches;

    QPainter p(&canvas_);
    if (!p.isActive())
        return;
    // The canvas spans the printer's printable width and height, so a
    // coordinate on it means what it means on the printer page.
    p.scale(canvas_.width() / geometry_.printable.width(), canvas_.height() / geometry_.printable.height());
    DrawPage(p, params_, switches, page);
    p.end();
    draw_->update();
}

bool PreviewWindow::event(QEvent *e)
{
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
        drawPage();
    return QMainWindow::event(e);
}

void PreviewWindow::closeEvent(QCloseEvent *e)
{
    // The next preview opens where this one was closed.
    StoreWindowPlace(ctx_, *this, 'P', true);
    QMainWindow::closeEvent(e);
}

void PreviewWindow::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (ctx_.state.options.on(Key::OptDEnd(4)))
        close();
    else
        QMainWindow::mouseDoubleClickEvent(e);
}

void PreviewWindow::openPrintSettings() { ShowSettingsOnPrintTab(ctx_, this); }
