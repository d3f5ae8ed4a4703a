/*
 * Builds the start-up window from fixed twip coordinates, paints its frame and holds it open until
 * finish() runs. The constructor lays out the labels and prepares the timer, showEvent() starts
 * it, and its timeout calls finish(), which ends the dialog. finished_ links these steps: until it
 * is set, closeEvent() refuses to close, and afterwards showEvent() no longer starts the timer.
 */
#include "shell/ui/SplashWindow.h"

#include "platform/Colours.h"
#include "platform/ResourceIcons.h"
#include "platform/Twips.h"
#include "state/ui/WindowFrame.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <qdrawutil.h>

// Q_INIT_RESOURCE must be expanded outside any namespace, hence a function of its own ahead of the
// unnamed one.
static void InitSplashResources() { Q_INIT_RESOURCE(potoran); }

namespace {

// Places and sizes are in twips. Both labels of a pair share one size, so the shadow's offset is
// the difference of the corners: 2490 - 2340 = 150 for index 0, 690 to 810 = 120 for index 2.
struct LabelSpec {
    int index;
    double left, top, shadowLeft, shadowTop, width, height;
    const char16_t *caption;
    const char16_t *font;
    double points;
    bool bold;
    quint32 colour; // 0x00BBGGRR
};

// Each caption is a front label over a black shadow label set off below right.
const LabelSpec kLabels[] = {
    {0, 2340, 300, 2490, 450, 5265, 1425, u"ぽとらん", u"ＭＳ Ｐ明朝", 68.25, true, 0x0000FFFF},
    {1, 7590, 1230, 7740, 1380, 405, 375, u"君", u"ＭＳ Ｐ明朝", 18, true, 0x0000FFFF},
    {2, 690, 1320, 810, 1440, 1365, 405, u"Ver.5.9.0", u"Times New Roman", 18, false, 0x00C0FFFF},
    {3, 690, 1860, 840, 2010, 5145, 465, u"for     Windows 2000/XP/Vista", u"Times New Roman", 20.25, false,
     0x0000FFFF},
};

// The parent owns the label, so no caller deletes it. Corner and colour come as arguments because
// one spec makes both the shadow and the front label.
QLabel *MakeLabel(QWidget *parent, const QString &name, const LabelSpec &s, double left, double top,
                  const QColor &colour)
{
    auto *l = new QLabel(QString::fromUtf16(s.caption), parent);
    l->setObjectName(name);
    l->setGeometry(Twips::Rect(left, top, s.width, s.height));
    QFont f(QString::fromUtf16(s.font));
    f.setPointSizeF(s.points);
    f.setBold(s.bold);
    // Unhinted, as the main window's title (MainWindow::buildTitle).
    f.setHintingPreference(QFont::PreferNoHinting);
    l->setFont(f);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAutoFillBackground(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

} // namespace

SplashWindow::SplashWindow(QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), timer_(new QTimer(this))
{
    InitSplashResources();
    setObjectName(QStringLiteral("INITDISP"));
    setWindowTitle(QStringLiteral("ぽとらん君"));
    setFixedSize(Twips::Size(8745, 3675));
    setCursor(Qt::WaitCursor);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colours::ToQColor(0x00808080));
    setPalette(pal);
    setAutoFillBackground(true);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    // The larger drawings give a sharp picture on a high-density screen.
    const QIcon programIcon = IconFromPngFiles({QStringLiteral(":/icons/potoran.png"),
                                                QStringLiteral(":/icons/potoran-48.png"),
                                                QStringLiteral(":/icons/potoran-256.png")});
    icon->setPixmap(programIcon.pixmap(32, 32));
    icon->setGeometry(Twips::ToPx(1170), Twips::ToPx(690), 32, 32);
    icon->setAccessibleName(QStringLiteral("ぽとらん君のアイコン"));

    // Shadows first, so the front labels lie on top of them.
    for (const LabelSpec &s : kLabels)
        MakeLabel(this, QStringLiteral("Label2(%1)").arg(s.index), s, s.shadowLeft, s.shadowTop, Qt::black);
    for (const LabelSpec &s : kLabels)
        MakeLabel(this, QStringLiteral("Label1(%1)").arg(s.index), s, s.left, s.top, Colours::ToQColor(s.colour));

    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    timer_->setInterval(DurationMs);
    connect(timer_, &QTimer::timeout, this, &SplashWindow::finish);
}

void SplashWindow::finish()
{
    // Set before accept(), so that a close event from here on is let through.
    finished_ = true;
    // Matters when finish() is called before the timeout: a timer left running would call it
    // again.
    timer_->stop();
    accept();
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(*this);
    // The time runs from the first showing, not from construction, and showing the window again
    // meanwhile does not restart it.
    if (!finished_ && !timer_->isActive())
        timer_->start();
}

// QDialog would end the dialog here; the empty body keeps it open.
void SplashWindow::reject() {}

void SplashWindow::closeEvent(QCloseEvent *event)
{
    if (finished_)
        event->accept();
    else
        event->ignore();
}

void SplashWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    // The raised edge of a fixed dialog frame, drawn by the window itself
    // since it has no frame from the window manager.
    QPalette edge = palette();
    edge.setColor(QPalette::Light, Qt::white);
    edge.setColor(QPalette::Midlight, QColor(0xC0, 0xC0, 0xC0));
    edge.setColor(QPalette::Dark, QColor(0x40, 0x40, 0x40));
    edge.setColor(QPalette::Shadow, Qt::black);
    // No fill brush is given, so only the edge is drawn and the grey background stays.
    qDrawWinPanel(&p, rect(), edge, false);
    p.setPen(QPen(Qt::white, 1));
    const auto line = [&](double x1, double y1, double x2, double y2) {
        p.drawLine(Twips::Point(x1, y1), Twips::Point(x2, y2));
    };
    // The box stands 90 twips from the left and top, and 105 from the right and bottom: 8745 -
    // 8640 and 3675 - 3570.
    line(90, 90, 8640, 90);
    line(90, 90, 90, 3570);
    line(8640, 90, 8640, 3580);
    line(90, 3570, 8640, 3570);
    line(210, 3060, 8550, 3060);
}
