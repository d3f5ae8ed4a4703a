/*
 * Lays out a caption frame of presentation options, fills it from the in-memory options in load()
 * and hands its state back as one Present::Options from values(). It writes no option itself, so
 * the caller has to store what values() returns. The two check boxes drive the enabled state of
 * the pace and order controls through enableReveal(). load() has to run before values(), because
 * the constructor leaves the screen list empty.
 */
#include "settingsdialog/ui/PresentFrame.h"

#include "platform/Twips.h"
#include "platform/ui/Placed.h"
#include "platform/ui/SpokenText.h"
#include "settingsdialog/SettingsDialogModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>

namespace {

// Splits whole tenths with integer arithmetic, so no floating-point rounding can show: 15 gives
// "1.5" and 5 gives "0.5". The input must not be negative, since the remainder would bring its own
// minus sign.
QString PaceText(int tenths) { return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10); }

} // namespace

PresentFrame::PresentFrame(QWidget *parent) : CaptionFrame(QStringLiteral(" 発表画面 "), parent)
{
    setObjectName(QStringLiteral("Frame1(15)"));
    setGeometry(Twips::Rect(2430, 3540, 2280, 1230));

    check9_ = Place(new QCheckBox(this), QStringLiteral("Check9"), 180, 255, 2000, 270);
    check9_->setText(QStringLiteral("ｶｳﾝﾄﾀﾞｳﾝ後に表示"));
    check9_->setAccessibleName(QStringLiteral("発表画面を ｶｳﾝﾄﾀﾞｳﾝ後に表示"));
    connect(check9_, &QCheckBox::toggled, this, &PresentFrame::enableReveal);

    check10_ = Place(new QCheckBox(this), QStringLiteral("Check10"), 180, 555, 1000, 270);
    check10_->setText(QStringLiteral("1席ずつ"));
    check10_->setToolTip(QStringLiteral(" 名前を1席ずつ表示 "));
    check10_->setAccessibleName(QStringLiteral("名前を1席ずつ表示"));
    connect(check10_, &QCheckBox::toggled, this, &PresentFrame::enableReveal);
    label8_ = Place(new QLabel(this), QStringLiteral("Label8(0)"), 1200, 555, 420, 270);
    label8_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label8_->setFrameShape(QFrame::Panel);
    label8_->setFrameShadow(QFrame::Sunken);
    label8_->setToolTip(QStringLiteral(" 1席の表示間隔 "));
    label8_->setAccessibleName(QStringLiteral("1席の表示間隔 秒"));
    upDown2_ = Place(new ArrowScrollBar(this), QStringLiteral("UpDown2"), 1620, 555, 255, 270);
    upDown2_->setRange(Present::MinPaceTenths, Present::MaxPaceTenths);
    upDown2_->setSingleStep(1);
    upDown2_->setPageStep(1);
    upDown2_->setToolTip(QStringLiteral(" 1席の表示間隔 "));
    upDown2_->setAccessibleName(QStringLiteral("1席の表示間隔"));
    connect(upDown2_, &QScrollBar::valueChanged, this, [this](int v) { SetShownText(label8_, PaceText(v)); });
    auto *seconds = Place(new QLabel(this), QStringLiteral("Label8(1)"), 1920, 555, 300, 270);
    seconds->setText(QStringLiteral("秒"));

    combo1_ = Place(new QComboBox(this), QStringLiteral("Combo1"), 180, 870, 960, 300);
    combo1_->addItems({QStringLiteral("前から"), QStringLiteral("ﾗﾝﾀﾞﾑ")});
    combo1_->setToolTip(QStringLiteral(" 表示する順 "));
    combo1_->setAccessibleName(QStringLiteral("表示する順"));
    combo2_ = Place(new QComboBox(this), QStringLiteral("Combo2"), 1200, 870, 960, 300);
    combo2_->setToolTip(QStringLiteral(" 表示する画面 "));
    combo2_->setAccessibleName(QStringLiteral("発表画面を表示する画面"));
}

void PresentFrame::load(const Settings &options)
{
    const Present::Options o = Present::ReadOptions(options);
    check9_->setChecked(o.afterRun);
    check10_->setChecked(o.reveal);
    upDown2_->setValue(o.paceTenths);
    // setValue() sends no signal when the bar already stands at that value, which would leave the
    // label blank; hence the direct call.
    SetShownText(label8_, PaceText(upDown2_->value()));
    combo1_->setCurrentIndex(o.randomOrder ? 1 : 0);
    // 自動, then every screen there is (and the one chosen before, should it
    // be away now).
    combo2_->clear();
    combo2_->addItem(QStringLiteral("自動"));
    // Taking the larger number keeps a stored screen selectable: with one screen connected and 3
    // stored, the list still runs to 画面3.
    const int screens = std::max(int(QGuiApplication::screens().size()), o.screen);
    for (int n = 1; n <= screens; ++n)
        combo2_->addItem(QStringLiteral("画面%1").arg(n));
    // Entry 0 is the automatic choice and entry n is screen n, so the stored number serves as the
    // index unchanged.
    combo2_->setCurrentIndex(o.screen);
    enableReveal();
}

Present::Options PresentFrame::values() const
{
    Present::Options o;
    o.afterRun = check9_->isChecked();
    o.reveal = check10_->isChecked();
    o.randomOrder = combo1_->currentIndex() == 1;
    o.paceTenths = upDown2_->value();
    // A combo box without a selection reports -1, which becomes 0, the automatic choice.
    o.screen = std::max(0, combo2_->currentIndex());
    return o;
}

void PresentFrame::enableReveal()
{
    // The reveal happens only in the view that opens after the countdown.
    check10_->setEnabled(check9_->isChecked());
    // Disabling check10_ does not clear its tick, so both boxes are tested here. values() can
    // likewise report reveal as true while afterRun is false.
    const bool reveal = check9_->isChecked() && check10_->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{label8_, upDown2_, combo1_})
        w->setEnabled(reveal);
}
