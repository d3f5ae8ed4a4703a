#pragma once
// The conditions editor COND: the 56-seat plan on which the teacher marks
// empty seats, fixes members to seats (dragged from the registrant list) and
// commits. Not modal; the registrant list opens and closes with it.

#include "plan/SeatPlan.h"
#include "plan/SexColours.h"
#include "platform/ui/FrameBars.h"
#include "seating/ui/RegistrantList.h"

#include <QMainWindow>
#include <QPointer>
#include <array>

struct AppContext;
class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class StatusClock;

class ConditionsEditor : public QMainWindow, public RegistrantDropTarget {
    Q_OBJECT
public:
    explicit ConditionsEditor(AppContext &ctx, QWidget *parent = nullptr);
    ~ConditionsEditor() override;

    // Fills the plan from the conditions, places the window and tells the main
    // window the run is available; then opens the registrant list.
    void open();

    // Places every seat's controls for the current OptView.
    void LayoutSeatGrid();

    // The commands of the menus and toolbar.
    void commit();
    void cancel();
    void deleteSeat();
    void clearAll();
    void emptyRow(int n);
    void emptyColumn(int n);
    void refreshClock();

    // Drag and drop from the registrant list.
    int nameBoxAt(const QPoint &global) const override; // control index, or -1
    void dropMember(int k, const QString &name, qint16 sex) override;
    void showHint(const QString &text) override;

    QPlainTextEdit *nameBox(int k) const { return names_[k]; }
    QCheckBox *emptyTick(int k) const { return empties_[k]; }
    QCheckBox *sexTick(int k) const { return sexes_[k]; }
    QLabel *numberLabel(int k) const { return numbers_[k]; }
    QLabel *panel(int i) const { return status_.panel(i); }
    RegistrantList *registrantList() const;
    // Colours the name box of control index k shows (0x00BBGGRR).
    SeatPlan::SexColours nameBoxColours(int k) const { return colours_[k]; }

    int T_Index = 0;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void buildPlan();
    void setBoxColours(int k, SeatPlan::SexColours c);
    void colourByTick(int k);
    // Empties seat box k (name, sex tick, empty-seat tick), or every box.
    void clearSeatBox(int k);
    void clearSeatBoxes();
    void nameTextChanged(int k);
    void doubleClickClose();
    void showMainWindow();
    bool patternOn() const;
    SeatPlan::SexColours patternColours(int k) const;

    AppContext &ctx_;
    QWidget *plan_ = nullptr;
    Toolbar toolbar_;
    QLabel *desk_ = nullptr;
    SeatPlan::ByIndex<QPlainTextEdit *> names_{};
    SeatPlan::ByIndex<QCheckBox *> empties_{};
    SeatPlan::ByIndex<QCheckBox *> sexes_{};
    SeatPlan::ByIndex<QLabel *> numbers_{};
    SeatPlan::ByIndex<SeatPlan::SexColours> colours_{};
    StatusPanels status_;
    StatusClock *clock_ = nullptr;
    QPointer<RegistrantList> list_;
    bool closing_ = false;
};
