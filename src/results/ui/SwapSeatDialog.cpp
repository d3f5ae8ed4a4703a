/*
 * Lets the user pick two seat numbers and hands them to a callback on OK. Each number lives in an
 * up/down control whose valueChanged signal keeps a label current, and nothing is stored while the
 * user changes it. OK refuses two equal numbers, then writes both options, runs the callback and
 * accepts. Cancel compares the controls with the stored options and asks first when either differs
 * or the two numbers are the same.
 */
#include "results/ui/SwapSeatDialog.h"

#include "platform/Colours.h"
#include "platform/Twips.h"
#include "results/ui/SeatUpDown.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "state/AppContext.h"
#include "state/ui/WindowFrame.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {
QColor Bgr(quint32 v) { return Colours::ToQColor(v); }

QString ColourCss(quint32 v) { return Bgr(v).name(); }
} // namespace

SwapSeatDialog::SwapSeatDialog(AppContext &ctx, std::function<void(int, int)> exchange, QWidget *parent)
    : QDialog(parent), ctx_(ctx), exchange_(std::move(exchange))
{
    setObjectName(QStringLiteral("SWAPSEAT"));
    setWindowTitle(QStringLiteral("入替え座席の設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::Size(5010, 2220));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Bgr(0x00808080));
    setPalette(pal);

    auto *hint = new QLabel(QStringLiteral("入替える座席を設定して、了解ﾎﾞﾀﾝを押して下さい。"), this);
    hint->setObjectName(QStringLiteral("Label1(2)"));
    hint->setGeometry(Twips::Rect(180, 210, 4725, 255));
    QFont hintFont(QStringLiteral("MS UI Gothic"));
    // Steps of 0.25 from 11.25 reach 8 points after 13 rounds, so the loop below ends even when
    // the text never fits.
    hintFont.setPointSizeF(11.25);
    // The stand-in for MS UI Gothic runs wider than the original; shrink the
    // instruction until it fits its label rather than lose its end.
    while (QFontMetrics(hintFont).horizontalAdvance(hint->text()) > hint->width() && hintFont.pointSizeF() > 8)
        hintFont.setPointSizeF(hintFont.pointSizeF() - 0.25);
    hint->setFont(hintFont);
    hint->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ColourCss(0x0000FFFF)));

    QFont numberFont(QStringLiteral("ＭＳ ゴシック"));
    numberFont.setPointSize(12);
    numberFont.setBold(true);
    // The arrows lie inside the label's frame: label 0 spans 1560 to 2145 twips, its arrows 1890
    // to 2130. They are created after the label and so stack above it; the left-aligned number
    // leaves them room.
    const double labelLeft[2] = {1560, 2850};
    const double upDownLeft[2] = {1890, 3180};
    for (int i = 0; i < 2; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        label->setGeometry(Twips::Rect(labelLeft[i], 930, 585, 300));
        label->setFont(numberFont);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid black;")
                                 .arg(ColourCss(0x0080FFFF), ColourCss(0x00404040)));
        label->setToolTip(QStringLiteral(" 座席 "));
        label->setAccessibleName(i == 0 ? QStringLiteral("入替える座席 1") : QStringLiteral("入替える座席 2"));
        numbers_[i] = label;

        auto *ud = new SeatUpDown(this);
        ud->setObjectName(QStringLiteral("VScroll1(%1)").arg(i));
        ud->setGeometry(Twips::Rect(upDownLeft[i], 960, 240, 240));
        ud->setAccessibleName(i == 0 ? QStringLiteral("入替える座席 1 の番号")
                                     : QStringLiteral("入替える座席 2 の番号"));
        updowns_[i] = ud;
        connect(ud, &QAbstractSlider::valueChanged, label, [label](int v) { label->setText(QString::number(v)); });
        ud->setValue(stored(i));
        // setValue signals only a change, so a stored number equal to the control's initial value
        // would leave the label blank. The text comes from the control, not the option, because
        // the control holds the number to its range.
        label->setText(QString::number(ud->value()));
    }

    const QString captions[3] = {QStringLiteral("OK"), QStringLiteral("キャンセル"), QStringLiteral("ヘルプ")};
    const QString tips[3] = {QStringLiteral(" OK "), QStringLiteral(" キャンセル "), QStringLiteral(" ヘルプ ")};
    const double buttonLeft[3] = {445, 1855, 3265};
    QFont buttonFont(QStringLiteral("MS UI Gothic"));
    buttonFont.setPointSize(9);
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(captions[i], this);
        b->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        b->setGeometry(Twips::Rect(buttonLeft[i], 1770, 1300, 300));
        b->setFont(buttonFont);
        b->setToolTip(tips[i]);
        // A push button in a dialog is auto-default, so with the focus on Cancel or Help it would
        // take Enter away from OK.
        b->setAutoDefault(false);
        buttons_[i] = b;
    }
    buttons_[0]->setDefault(true);
    connect(buttons_[0], &QPushButton::clicked, this, &SwapSeatDialog::okClicked);
    connect(buttons_[1], &QPushButton::clicked, this, &SwapSeatDialog::cancelClicked);
    connect(buttons_[2], &QPushButton::clicked, this, &SwapSeatDialog::helpClicked);

    CentreOnScreen(*this);
}

int SwapSeatDialog::stored(int i) const { return ctx_.state.options.number(Key::OptSwap(i)); }

int SwapSeatDialog::value(int i) const { return updowns_[i]->value(); }
// Goes through the control, so the number is held to its range and the label follows by signal; i
// is 0 or 1.
void SwapSeatDialog::setValue(int i, int v) { updowns_[i]->setValue(v); }

void SwapSeatDialog::okClicked()
{
    const int a = value(0);
    const int b = value(1);
    if (a == b) {
        ctx_.dialogs.message(this, QStringLiteral("設定に矛盾があります。　"), QStringLiteral("設定確認"),
                             MsgIcon::Error);
        return;
    }
    // Both options are written before the callback runs, and the dialog is accepted only after it
    // returns.
    ctx_.writeOption(Key::OptSwap(0), a);
    ctx_.writeOption(Key::OptSwap(1), b);
    // Calling an empty std::function would throw.
    if (exchange_)
        exchange_(a, b);
    accept();
}

void SwapSeatDialog::cancelClicked()
{
    // Equal numbers bring up the question even when nothing was changed: a stored pair 3 and 3
    // still asks.
    const bool changed = value(0) != stored(0) || value(1) != stored(1) || value(0) == value(1);
    if (changed) {
        const MsgResult r = ctx_.dialogs.message(
            this,
            QStringLiteral("設定された座席が変更されているか、設定に矛盾があります。　設定しないで終了しますか？　"),
            QStringLiteral("終了確認"), MsgIcon::Question, MsgButtons::OkCancel);
        if (r != MsgResult::Ok) {
            buttons_[0]->setFocus();
            return;
        }
    }
    reject();
}

void SwapSeatDialog::helpClicked() { ShowHelp(ctx_, this, Help::Topic, 10072); }
