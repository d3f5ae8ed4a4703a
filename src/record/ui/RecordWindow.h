#pragma once
// The record window RECORD ("席替えの記録"): for the whole class a table of
// every member's seatings in the front rows, the back rows, beside the
// window and beside the corridor, how many different desk partners and the
// most frequent one; for the member chosen in the table a small plan of the
// 56 desks coloured by how often that member sat there, with its scale, and
// the desk partners with their counts. The table is saved as CSV and
// printed; saved results are taken in from the data folder.

#include "plan/SeatPlan.h"
#include "record/RecordFigures.h"

#include <QDialog>
#include <array>

struct AppContext;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class RecordHeatPlan;

class RecordWindow : public QDialog {
    Q_OBJECT
public:
    RecordWindow(AppContext &ctx, const QString &rosterPath, const QList<Rules::Member> &roster,
                 const QList<Record::Seating> &seatings, QWidget *parent = nullptr);

    const Record::Figures &figures() const { return figures_; }
    // The roster index of the member shown on the plan; -1 for none.
    int chosenMember() const { return chosen_; }

    QLabel *headingLabel() const { return heading_; }
    QTableWidget *table() const { return table_; }
    QComboBox *sortChooser() const { return sort_; }
    QCheckBox *descendingTick() const { return descending_; }
    QRadioButton *windowButton(int i) const { return sides_[i]; } // 0 right, 1 left on the plan shown
    // The desk of a seat on the small plan (its figure in its accessible name) and the count painted on it.
    QWidget *seatCell(int seat) const;
    QString seatText(int seat) const;
    QLabel *scaleLabel(int level) const { return scale_[level]; }
    QLabel *memberLabel() const { return memberLabel_; }
    QListWidget *partnerList() const { return partners_; }
    QPushButton *importButton() const { return buttons_[0]; }
    QPushButton *csvButton() const { return buttons_[1]; }
    QPushButton *printButton() const { return buttons_[2]; }
    QPushButton *closeButton() const { return buttons_[3]; }

    // Commands.
    void importResults();
    void saveCsv();
    void printTable();
    void chooseMember(int member);
    void sortBy(int column, bool descending);

private:
    void buildControls();
    void refresh();
    void fillTable();
    void showMember();
    void chooseWindowSide(bool right);
    Record::WindowSide side() const;

    AppContext &ctx_;
    QString rosterPath_;
    QList<Rules::Member> roster_;
    QList<Record::Seating> seatings_;
    Record::Figures figures_;
    int chosen_ = -1;
    bool deskAtBottom_ = true;

    QLabel *heading_ = nullptr;
    QTableWidget *table_ = nullptr;
    QComboBox *sort_ = nullptr;
    QCheckBox *descending_ = nullptr;
    std::array<QRadioButton *, 2> sides_{};
    RecordHeatPlan *plan_ = nullptr;
    std::array<QLabel *, Record::HeatLevels> scale_{};
    QLabel *memberLabel_ = nullptr;
    QListWidget *partners_ = nullptr;
    std::array<QPushButton *, 4> buttons_{};
};
