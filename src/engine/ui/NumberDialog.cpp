/*
 * Builds a small modal dialog by hand and hands back the number typed in it as an optional.
 * AskDrawNumber runs the dialog; OK goes to onOk, which either stores the number and accepts or
 * reports the entry and stays open, while cancel goes straight to reject. The number is read after
 * the dialog has closed.
 */
#include "engine/ui/NumberDialog.h"

#include "platform/Colours.h"
#include "platform/Twips.h"
#include "state/AppContext.h"
#include "state/DrawNumber.h"
#include "state/ui/Modal.h"
#include "state/ui/WindowFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr quint32 BoxBack = 0x00404040;
constexpr quint32 EntryText = 0x0000FFFF;
} // namespace

NumberDialog::NumberDialog(AppContext &ctx, QWidget *parent) : QDialog(parent), ctx_(ctx)
{
    FrameGreyDialog(*this, QStringLiteral("BANGOU"), DrawNumber::Title());
    setFixedSize(Twips::Size(5010, 1920));

    auto *hint = new QLabel(QStringLiteral("クラスで決めた番号を入力して、OKﾎﾞﾀﾝを押して下さい。"), this);
    hint->setObjectName(QStringLiteral("Label1"));
    hint->setGeometry(Twips::Rect(240, 240, 4560, 300));
    auto *label = new QLabel(QStringLiteral("番号 (0～999999)"), this);
    label->setObjectName(QStringLiteral("Label2"));
    label->setGeometry(Twips::Rect(240, 825, 1900, 300));

    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("Text1"));
    entry_->setGeometry(Twips::Rect(2200, 780, 1500, 330));
    entry_->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 12));
    // Longer than the six digits of 999999 on purpose: at a limit of 6 the box would cut 1234567
    // to 123456, a different number, before DrawNumber::Read saw it.
    entry_->setMaxLength(20);
    QPalette box = entry_->palette();
    box.setColor(QPalette::Base, Colours::ToQColor(BoxBack));
    box.setColor(QPalette::Text, Colours::ToQColor(EntryText));
    entry_->setPalette(box);
    entry_->setToolTip(QStringLiteral(" 番号 "));
    entry_->setAccessibleName(QStringLiteral("番号"));
    label->setBuddy(entry_);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Command1(0)"));
    ok_->setGeometry(Twips::Rect(1150, 1410, 1300, 300));
    ok_->setToolTip(QStringLiteral(" OK "));
    // With auto-default off on both buttons, OK stays the default wherever the focus goes.
    ok_->setAutoDefault(false);
    ok_->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("Command1(1)"));
    cancel->setGeometry(Twips::Rect(2560, 1410, 1300, 300));
    cancel->setToolTip(QStringLiteral(" キャンセル "));
    cancel->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &NumberDialog::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    CentreOnScreen(*this);
    entry_->setFocus();
}

void NumberDialog::onOk()
{
    const std::optional<int> read = DrawNumber::Read(entry_->text());
    // Tests whether there is a number, not its value, since 0 is a number the class may pick.
    if (!read) {
        ctx_.dialogs.message(this, DrawNumber::BadNumberMessage(), QStringLiteral("番号入力確認"),
                             MsgIcon::Information);
        // Selected whole, so the next key typed replaces the refused entry.
        entry_->selectAll();
        entry_->setFocus();
        return;
    }
    // Set before accept, and nowhere else, so a refused entry leaves it empty.
    number_ = read;
    accept();
}

std::optional<int> AskDrawNumber(AppContext &ctx, QWidget *parent)
{
    NumberDialog dialog(ctx, parent);
    ShowModal(ctx, dialog);
    // Escape and the window's close also end as rejected, and the run then stops before it changes
    // the seating.
    return dialog.result() == QDialog::Accepted ? dialog.number() : std::nullopt;
}
