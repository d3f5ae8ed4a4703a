#pragma once
// BANGOU: asks for the draw number the class picked before a run. A small
// grey dialog like the data dialogs: one box, OK and キャンセル. OK with a
// number that is not one names the trouble and keeps the dialog open.

#include <QDialog>
#include <optional>

struct AppContext;
class QLineEdit;
class QPushButton;

class NumberDialog : public QDialog {
    Q_OBJECT
public:
    explicit NumberDialog(AppContext &ctx, QWidget *parent = nullptr);

    QLineEdit *entryBox() const { return entry_; }
    QPushButton *okButton() const { return ok_; }
    // The number accepted by OK; nothing before it.
    std::optional<int> number() const { return number_; }

private:
    void onOk();

    AppContext &ctx_;
    QLineEdit *entry_ = nullptr;
    QPushButton *ok_ = nullptr;
    std::optional<int> number_;
};

// Shows the dialog modally; the number, or nothing when it was cancelled.
std::optional<int> AskDrawNumber(AppContext &ctx, QWidget *parent);
