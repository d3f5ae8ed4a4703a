/*
 * Builds a fixed-size about dialog: shadowed lettering, the program icon, five clickable link
 * labels and an OK button. The constructor places everything in twips and stores the lettering and
 * link labels in labels_, where slots 10 and 11 belong to the mail link and 12 to 14 to the home
 * page. Mouse events on the link labels pass through eventFilter, which lights the whole group
 * under the pointer or opens its address on a left-button release. Moves elsewhere reach the box's
 * own mouseMoveEvent, which puts the colours back. A link that cannot be opened ends in a warning
 * message.
 */
#include "about/ui/AboutBox.h"

#include "about/AboutInfo.h"
#include "platform/Colours.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "state/AppContext.h"
#include "state/ui/WindowFrame.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

// Q_INIT_RESOURCE must not be used inside a namespace, so this wrapper stands at global scope. It
// registers the compiled-in resources explicitly, and the constructor calls it before loading the
// ":/icons" pictures.
static void InitAboutResources() { Q_INIT_RESOURCE(potoran); }

namespace {
const QColor LinkColour(0xC0, 0xFF, 0xC0);  // &H00C0FFC0&
const QColor HoverColour(0x00, 0xFF, 0x00); // &H0000FF00&

// Changes one role in a copy of the label's palette, so its other colours stay as they are.
void SetTextColour(QLabel *l, const QColor &c)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}
} // namespace

AboutBox::AboutBox(AppContext &ctx, QWidget *parent) : QDialog(parent), ctx_(ctx)
{
    InitAboutResources();
    setObjectName(QStringLiteral("INFO_VER"));
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::Size(5955, 3975));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(pal);
    setAutoFillBackground(true);
    // Without tracking, Qt sends moves only while a button is held, and mouseMoveEvent could not
    // reset the link colours.
    setMouseTracking(true);

    // shadow and front are slots in labels_. The rectangle, in twips, is that of the front text;
    // shadowDx and shadowDy shift the black copy right and down.
    struct Lettering {
        int shadow, front;
        double left, top, width, height, shadowDx, shadowDy;
        const char *caption;
        const char *font;
        double points;
        bool bold;
        QColor colour;
    };
    const Lettering letters[] = {
        {0, 1, 1740, 300, 3285, 855, 120, 120, "ぽとらん", "ＭＳ Ｐ明朝", 42, true, QColor(0xFF, 0xFF, 0x00)},
        {2, 3, 5040, 870, 285, 285, 120, 120, "君", "ＭＳ Ｐ明朝", 12, true, QColor(0xFF, 0xFF, 0x00)},
        {4, 5, 510, 900, 1095, 315, 90, 90, "Ver.5.9.0", "Times New Roman", 14.25, false, QColor(0xFF, 0xFF, 0xC0)},
        {6, 7, 420, 1320, 3525, 345, 90, 90, "for    Windows 2000/XP/Vista", "Times New Roman", 14.25, false,
         QColor(0xFF, 0xFF, 0x00)},
    };
    for (const Lettering &l : letters) {
        QFont f(QString::fromUtf8(l.font));
        f.setPointSizeF(l.points);
        f.setBold(l.bold);
        // Layer 0 is the shadow and layer 1 the front. For the first entry the front lies at
        // (1740, 300) and the shadow at (1860, 420).
        for (int layer = 0; layer < 2; ++layer) {
            const bool front = layer == 1;
            auto *label = new QLabel(QString::fromUtf8(l.caption), this);
            const int index = front ? l.front : l.shadow;
            label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
            label->setFont(f);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            const double dx = front ? 0 : l.shadowDx, dy = front ? 0 : l.shadowDy;
            label->setGeometry(Twips::Rect(l.left + dx, l.top + dy, l.width, l.height));
            SetTextColour(label, front ? l.colour : Qt::black);
            labels_[index] = label;
        }
    }
    // Siblings stack in the order they are created, so a later entry's shadow would cover an
    // earlier entry's front wherever they overlap.
    for (int i : {1, 3, 5, 7})
        labels_[i]->raise();

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setAccessibleName(QStringLiteral("ぽとらん君のアイコン"));
    icon->setGeometry(Twips::Rect(840, 390, 480, 480));
    // The larger drawings give a sharp picture on a high-density screen.
    QIcon programIcon(QStringLiteral(":/icons/potoran.png"));
    for (const char *file : {":/icons/potoran-48.png", ":/icons/potoran-256.png"})
        programIcon.addFile(QLatin1String(file));
    icon->setPixmap(programIcon.pixmap(icon->size()));
    icon->setScaledContents(true);

    struct Link {
        int index;
        double left, top, width, height;
        QString caption, tip;
    };
    // The indexes carry meaning: setHover and eventFilter take 10 and 11 for mail and 12 to 14 for
    // the home page. Keep that split, and their loop bounds, when adding a link.
    const Link links[] = {
        {10, 420, 2325, 1665, 255, QStringLiteral("E-Mail Address："), AboutInfo::MailAddress()},
        {11, 420, 2550, 2055, 255, AboutInfo::MailAddress(), AboutInfo::MailAddress()},
        {12, 420, 2970, 1425, 255, QStringLiteral("URL Address："), AboutInfo::HomePage()},
        {13, 420, 3195, 2895, 255, AboutInfo::HomePageFirstHalf(), AboutInfo::HomePage()},
        {14, 420, 3420, 1065, 255, AboutInfo::HomePageSecondHalf(), AboutInfo::HomePage()},
    };
    QFont linkFont(QStringLiteral("ＭＳ Ｐ明朝"));
    linkFont.setPointSizeF(11.25);
    linkFont.setUnderline(true);
    for (const Link &l : links) {
        auto *label = new QLabel(l.caption, this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(l.index));
        label->setFont(linkFont);
        label->setGeometry(Twips::Rect(l.left, l.top, l.width, l.height));
        // The installed stand-in for the Windows font runs a little wider:
        // a label grows rather than cut its address short.
        if (label->sizeHint().width() > label->width())
            label->resize(label->sizeHint().width(), label->height());
        label->setToolTip(l.tip);
        // The accessible name states the action and the full address, since a caption may be a
        // mere heading or half of the address.
        label->setAccessibleName(l.index <= 11 ? QStringLiteral("メールを送る ") + AboutInfo::MailAddress()
                                               : QStringLiteral("ホームページを開く ") + AboutInfo::HomePage());
        label->setAccessibleDescription(l.caption);
        label->setCursor(Qt::PointingHandCursor);
        label->setMouseTracking(true);
        // QLabel has no clicked signal, so the box watches the label's events itself.
        label->installEventFilter(this);
        labels_[l.index] = label;
    }
    // Gives the links their first colour. It must follow the loop, because setHover uses all five
    // label pointers.
    setHover(Hover::None);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setGeometry(Twips::Rect(4245, 1500, 1300, 300));
    ok_->setToolTip(QStringLiteral(" OK "));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    CentreOnScreen(*this);
}

// The frame is left open at the lower right: the right edge stops at 2190 and the bottom edge at
// 3510. The last line separates the lettering from the links.
void AboutBox::paintEvent(QPaintEvent *e)
{
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(Qt::white, 1));
    const auto line = [&p](double x1, double y1, double x2, double y2) {
        p.drawLine(Twips::Point(x1, y1), Twips::Point(x2, y2));
    };
    line(90, 90, 5850, 90);
    line(90, 90, 90, 3870);
    line(5850, 90, 5850, 2190);
    line(90, 3870, 3510, 3870);
    line(210, 2130, 3510, 2130);
}

// Recolours all five links on every call, so no earlier state needs undoing. Hover::HomePage, for
// example, lights 12 to 14 and returns 10 and 11 to LinkColour.
void AboutBox::setHover(Hover h)
{
    for (int i = 10; i <= 14; ++i) {
        const bool mail = i <= 11;
        const bool lit = (h == Hover::Mail && mail) || (h == Hover::HomePage && !mail);
        SetTextColour(labels_[i], lit ? HoverColour : LinkColour);
    }
}

// eventFilter consumes moves over the links, so a move arriving here means that no link should be
// lit.
void AboutBox::mouseMoveEvent(QMouseEvent *e)
{
    setHover(Hover::None);
    QDialog::mouseMoveEvent(e);
}

bool AboutBox::eventFilter(QObject *watched, QEvent *e)
{
    // Stays -1 for any other watched object, whose events go straight to QDialog.
    int index = -1;
    for (int i = 10; i <= 14; ++i)
        if (watched == labels_[i])
            index = i;
    if (index >= 0) {
        const bool mail = index <= 11;
        // Enter lights the group before the first move inside the label, and is still passed on to
        // the label.
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
            setHover(mail ? Hover::Mail : Hover::HomePage);
            // Not passed on: the box's own move handler would put the colours back.
            return e->type() == QEvent::MouseMove;
        }
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            mail ? openMail() : openHomePage();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// A launcher set in the context takes the place of the desktop's own URL handling. The result
// decides whether the caller shows its warning.
static bool OpenUrl(AppContext &ctx, const QUrl &url)
{
    if (ctx.launcher)
        return ctx.launcher->openUrl(url);
    return QDesktopServices::openUrl(url);
}

// The warning follows from OpenUrl returning false alone; nothing here looks for the mail program
// the text names.
void AboutBox::openMail()
{
    if (!OpenUrl(ctx_, AboutInfo::MailUrl()))
        ctx_.dialogs.message(this, QStringLiteral("「Outlook Express」 が ｲﾝｽﾄｰﾙ されていません。"),
                             QStringLiteral("OE ｲﾝｽﾄｰﾙ 確認"), MsgIcon::Warning, MsgButtons::Ok);
}

void AboutBox::openHomePage()
{
    if (!OpenUrl(ctx_, AboutInfo::HomePageUrl()))
        ctx_.dialogs.message(this, QStringLiteral("「Internet Explorer」 が ｲﾝｽﾄｰﾙ されていません。"),
                             QStringLiteral("IE ｲﾝｽﾄｰﾙ 確認"), MsgIcon::Warning, MsgButtons::Ok);
}
