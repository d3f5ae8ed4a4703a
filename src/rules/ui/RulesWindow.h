#pragma once
// The rules window RULES ("席替えルール"): pairs to keep apart, the members
// for the front rows and their number of rows, new desk partners at every
// seat change (over how many seatings), and the rules that read the record
// of seatings: the back rows not again (how many rows) and not the same
// seat. OK saves the rules beside the roster file.

#include "rules/SeatRules.h"

#include <QDialog>
#include <array>

struct AppContext;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QGroupBox;
class QRadioButton;

class RulesWindow : public QDialog {
    Q_OBJECT
public:
    // rosterPath: the roster file the rules go beside; roster: its members;
    // rules: as the window opens (notes of dropped members included).
    RulesWindow(AppContext &ctx, const QString &rosterPath, const QList<Rules::Member> &roster,
                const Rules::SeatRules &rules, QWidget *parent = nullptr);

    // The rules as set in the window.
    Rules::SeatRules rules() const;

    QComboBox *memberChooser(int i) const { return choosers_[i]; }
    QRadioButton *kindButton(Rules::Apart kind) const { return kinds_[kind == Rules::Apart::Desk ? 0 : 1]; }
    QPushButton *addButton() const { return add_; }
    QPushButton *removeButton() const { return remove_; }
    QListWidget *pairList() const { return pairs_; }
    QComboBox *rowsChooser() const { return rows_; }
    QLineEdit *findBox() const { return find_; }
    QListWidget *frontList() const { return front_; }
    QCheckBox *newPartnersTick() const { return newPartners_; }
    QComboBox *partnerRunsChooser() const { return partnerRuns_; }
    QCheckBox *notBackTick() const { return notBack_; }
    QComboBox *backRowsChooser() const { return backRows_; }
    QCheckBox *notSameSeatTick() const { return notSameSeat_; }
    QPlainTextEdit *notesBox() const { return notes_; }
    QPushButton *okButton() const { return buttons_[0]; }
    QPushButton *cancelButton() const { return buttons_[1]; }
    QPushButton *helpButton() const { return buttons_[2]; }

protected:
    // A frame's key ("離す二人(&P)", "前の席(&Z)") takes the keyboard to its list.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onAdd();
    void onRemove();
    void onFind(const QString &text);
    void onOk();
    void showPairs();
    void updateButtons();

    AppContext &ctx_;
    QString rosterPath_;
    QList<Rules::Member> roster_;
    Rules::SeatRules rules_; // the pairs, the remembered partners and the notes as they stand

    std::array<QGroupBox *, 2> frames_{};
    std::array<QComboBox *, 2> choosers_{};
    std::array<QRadioButton *, 2> kinds_{};
    QPushButton *add_ = nullptr;
    QPushButton *remove_ = nullptr;
    QListWidget *pairs_ = nullptr;
    QComboBox *rows_ = nullptr;
    QLineEdit *find_ = nullptr;
    QListWidget *front_ = nullptr;
    QCheckBox *newPartners_ = nullptr;
    QComboBox *partnerRuns_ = nullptr;
    QCheckBox *notBack_ = nullptr;
    QComboBox *backRows_ = nullptr;
    QCheckBox *notSameSeat_ = nullptr;
    QLabel *notesLabel_ = nullptr;
    QPlainTextEdit *notes_ = nullptr;
    std::array<QPushButton *, 3> buttons_{};
};
