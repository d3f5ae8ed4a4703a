#pragma once
#include "platform/Dialogs.h"
#include "platform/ui/FrameBars.h"
#include "printing/PageData.h"
#include "results/ResultFile.h"
#include "results/ResultLayout.h"
#include "results/ResultSave.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QSet>
#include <array>

struct AppContext;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class StatusClock;

// The result window RESULT: the working copy of a result on a plan of the
// classroom, edited by hand, saved, previewed and printed. It never changes
// the run's own seating (SeatName / SeatSex).
class ResultWindow : public QMainWindow, public ResultSaveHost {
    Q_OBJECT
public:
    // Builds the window and loads it from the last run's seating.
    explicit ResultWindow(AppContext &ctx, QWidget *parent = nullptr);
    ~ResultWindow() override;

    // A result read from a file replaces the working copy (after loading).
    void loadResult(const ResultSeats &seats);

    // ResultSaveHost
    ResultSeats workingCopy() const override;
    QLabel *rulesPanel() const { return rulesPanel_; }
    QLabel *numberPanel() const { return numberPanel_; }
    QWidget *dialogParent() override { return this; }
    FileChooser &saveChooser() override { return chooser_; }
    void storeWindow() override;
    void closeWindow() override { close(); }

    void setWorkingCopy(const ResultSeats &seats);
    bool isChanged() const;

    // Places every control for the current options (size, view, gaps, font
    // size, desk) and recolours the seats.
    void applyLayout();
    // Notes a change of a setting the layout reads, for the next activation.
    void settingChanged(const QString &key);
    void layBars();
    const ResultLayout::Layout &layoutInUse() const { return layout_; }

    // Commands.
    void mnuFileNewSave_Click(int OverNew);
    void mnuEditMove(int i);
    void restoreInitial();
    void closeWithCheck();
    void chooseHeadingVariant(int i);
    void openSwapDialog();
    void openPrintSettings();
    void openPreview();
    void printResult();
    void openSettings();

    // The page contents as the window shows them now.
    PageData pageData() const;

    int tIndex() const { return tIndex_; }
    double deskLeft() const { return deskLeft_; }
    int headingVariant() const { return variant_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QList<ToolButton> buildMenus();
    void buildToolbar(const QList<ToolButton> &buttons);
    void buildControls();
    void load();
    void recolour(int i);
    void updateSeatToolTip(int i);
    void updateHeadingToolTips();
    void storeOnClose();
    void storePosition();
    void showRulesStatus();
    // Panel 1 gives the rules and number panels the room they take, as far
    // as the heading boxes leave it.
    void sizePanel1();
    void storeHeading();
    int seatAt(const QPointF &globalPos) const;
    void endSeatDrag();
    void dropOn(int target);
    bool seatEvent(int i, QEvent *event);
    bool deskEvent(QEvent *event);

    AppContext &ctx_;
    QWidget *area_ = nullptr;
    Toolbar toolbar_;
    SeatPlan::ByIndex<QPlainTextEdit *> seats_{};
    SeatPlan::ByIndex<QCheckBox *> checks_{};
    SeatPlan::ByIndex<QLabel *> numbers_{};
    QLabel *desk_ = nullptr;
    std::array<QLineEdit *, 4> heading_{};
    StatusPanels status_;
    QLabel *rulesPanel_ = nullptr;
    bool runRules_ = false; // the window shows the run the rules status is about
    QLabel *numberPanel_ = nullptr;
    bool runNumber_ = false; // the window shows the run the draw number drew
    StatusClock *clock_ = nullptr;

    QAction *overwrite_ = nullptr;
    std::array<QAction *, 5> variants_{};
    QSet<QKeySequence> menuKeys_;

    ResultLayout::Layout layout_;
    // The desktop palette the name colours may name, as the layout last
    // coloured the seats, and whether a setting the layout reads has changed
    // since (settingChanged).
    qint64 layoutPalette_ = 0;
    bool layoutStale_ = false;
    bool laidOut_ = false;
    bool built_ = false;
    bool settingSeats_ = false; // setWorkingCopy() is filling the seats
    bool placed_ = false;
    bool placedLarge_ = false;
    int variant_ = 0;
    int tIndex_ = 0;
    double deskLeft_ = 0;

    // Dragging a member from one seat box to another.
    bool seatDragging_ = false;
    bool seatDragCursor_ = false;
    int dragSource_ = -1;
    QString dragText_;

    // Dragging the desk: where in the desk it was grabbed, in pixels.
    bool deskDragging_ = false;
    double deskGrabX_ = 0;

    FileChooser chooser_;
};
