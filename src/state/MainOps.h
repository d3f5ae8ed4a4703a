#pragma once
// What the other windows may ask of the main window: switch a command (menu
// item and toolbar button together), set status panel 1, show or hide the
// background picture, add menu entries, and its position.

#include <QString>

class QWidget;

enum class MainCommand {
    NewRoster,  // 名簿の新規作成(&N), toolbar 2
    OpenRoster, // 名簿を開く(&O)..., toolbar 3
    Run,        // ぽとらん 実行(&G), toolbar 10
    Conditions, // ぽとらん条件(&S), toolbar 8
    LastResult, // 先程の結果(&R), menu only
};

class MainWindowOps {
public:
    virtual ~MainWindowOps() = default;

    virtual void setCommandEnabled(MainCommand command, bool enabled) = 0;
    virtual bool commandEnabled(MainCommand command) const = 0;

    virtual void setStatusText(const QString &text) = 0;
    virtual QString statusText() const = 0;

    // Loads the picture file into the background and shows it; hides it.
    virtual void showBackgroundPicture(const QString &path) = 0;
    virtual void hideBackgroundPicture() = 0;
    // Re-reads TitleForeColor, TitleShadeColor and the gradient from the state and repaints.
    virtual void applyAppearance() = 0;

    // Adds one recent-roster item / one Log-menu entry, captioned with the path.
    virtual void UpdateFileMenu(const QString &path) = 0;
    virtual void UpdateMenu(const QString &entry) = 0;
    // Rebuilds the recent-roster items from Rireki so that every item shows what it opens.
    virtual void rebuildRecentMenu() = 0;

    // The window's left and top in twips, as stored in S_Left / S_Top.
    virtual double leftTwips() const = 0;
    virtual double topTwips() const = 0;

    // The main window as the parent of dialogs (nullptr in core tests).
    virtual QWidget *widget() = 0;
};
