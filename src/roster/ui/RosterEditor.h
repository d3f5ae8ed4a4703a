#pragma once
#include "platform/Dialogs.h"
#include "platform/ui/FrameBars.h"
#include "roster/RosterSave.h"

#include <QClipboard>
#include <QMainWindow>
#include <array>

struct AppContext;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class StatusClock;

// The roster editor TOUROKU: 56 numbered entries, each a name box and an M/F
// tick, in three columns. Saving goes through mnuNewFile; closing after a
// save or through the close command hands over to the conditions editor or
// to the run command.
class RosterEditor : public QMainWindow, public RosterEditorHost {
    Q_OBJECT
public:
    explicit RosterEditor(AppContext &ctx, QWidget *parent = nullptr);
    ~RosterEditor() override;

    // RosterEditorHost
    RosterEntries entries() const override;
    double topTwips() const override;
    double leftTwips() const override;
    QWidget *dialogParent() override { return this; }
    FileChooser &saveChooser() override { return saveChooser_; }
    void closeEditor() override;
    void handOver() override;

    // The commands of the menus and the toolbar.
    RosterSaveOutcome saveOverwrite();
    RosterSaveOutcome saveAs();
    void closeCommand();
    void cutEntry();
    void copyEntry();
    void pasteEntry();
    // Pastes text into entry e: a plain name as the box pastes it, a class
    // list (several lines, or a name and a sex) into this entry and the next ones.
    void pasteInto(int e, const QString &text, QClipboard::Mode mode = QClipboard::Clipboard);
    void deleteEntry();
    void refreshClock();

    int currentEntry() const { return currentEntry_; }
    QLineEdit *nameBox(int e) const { return text1_[e]; }
    QCheckBox *tick(int e) const { return check1_[e]; }
    QLabel *numberLabel(int e) const { return label1_[e]; }
    // Status panel n (1..5).
    QLabel *panel(int n) const { return status_.panel(n); }
    bool dragging() const { return dragSource_ >= 0; }

    // The geometry of entry e in the window's client area (twips).
    static double EntryTop(int e);
    static double ColumnLeft(int column); // of the number labels

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QList<ToolButton> buildMenus();
    void buildToolbar(const QList<ToolButton> &buttons);
    void buildStatusBar();
    void buildEntries();
    void loadRoster();
    void recolour(int e);
    void doubleClickClose();
    int entryAt(const QPoint &globalPos) const;
    int entryOf(QObject *o) const;
    void endDrag(const QPoint &globalPos);
    void setHint(const QString &text);

    AppContext &ctx_;
    FileChooser saveChooser_;
    QWidget *form_ = nullptr;
    Toolbar toolbar_;
    StatusPanels status_;
    StatusClock *clock_ = nullptr;
    std::array<QLabel *, MaxMembers> label1_{};
    std::array<QLineEdit *, MaxMembers> text1_{};
    std::array<QCheckBox *, MaxMembers> check1_{};
    std::array<QLabel *, 9> label2_{};
    QAction *saveAction_ = nullptr;
    int currentEntry_ = 0;
    int dragSource_ = -1;
    QString dragText_;
    bool cursorOverridden_ = false;
    bool closing_ = false;
};
