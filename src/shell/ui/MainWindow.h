#pragma once
#include "platform/ui/FrameBars.h"
#include "state/MainOps.h"

#include <QList>
#include <QMainWindow>
#include <array>
#include <functional>

struct AppContext;
class QAction;
class QLabel;
class QMenu;
class StatusClock;

// The drawing area of the main window: the gradient (or the picture of
// scheme 4) with the title lettering on top.
class MainBackground : public QWidget {
    Q_OBJECT
public:
    explicit MainBackground(QWidget *parent = nullptr);
    // Gradient values and the offset of this widget inside the window's
    // client area: the bands are laid out over the whole client area, as if
    // the toolbar and the status bar were drawn over them.
    void setGradient(int red, int green, int blue);
    void setClientArea(int barAbove, int barBelow);
    // The picture that covers the drawing area (scheme 4).
    void setPicture(QWidget *picture);

signals:
    void rightReleased(const QPoint &globalPos);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    int red_ = 0, green_ = 0, blue_ = 0;
    int barAbove_ = 0;
    int barBelow_ = 0;
    QWidget *picture_ = nullptr;
};

// The main window POTORAN.
class MainWindow : public QMainWindow, public MainWindowOps {
    Q_OBJECT
public:
    explicit MainWindow(AppContext &ctx, QWidget *parent = nullptr);

    void setCommandEnabled(MainCommand command, bool enabled) override;
    bool commandEnabled(MainCommand command) const override;
    void setStatusText(const QString &text) override;
    QString statusText() const override;
    void showBackgroundPicture(const QString &path) override;
    void hideBackgroundPicture() override;
    void applyAppearance() override;
    void UpdateFileMenu(const QString &path) override;
    void UpdateMenu(const QString &entry) override;
    void rebuildRecentMenu() override;
    double leftTwips() const override;
    double topTwips() const override;
    QWidget *widget() override { return this; }

    // The toolbar has 37 button positions, 1 to 37; positions without a
    // command are separators or blank, disabled buttons.
    static constexpr int ToolbarPositions = 37;
    QAction *toolbarButton(int position) const;
    QMenu *optionMenu() const { return optionMenu_; }
    MainBackground *background() const { return background_; }
    QLabel *picture() const { return picture_; }
    // The recent-roster and Log-menu entry items, 1-based (hidden ones included).
    QList<QAction *> recentItems() const;
    QList<QAction *> logItems() const;

    // What ending the program does once the quit is confirmed; tests replace it.
    void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

    // The commands the menus, the toolbar and the right-click menu start.
    void quitCommand();
    void launchEditor();

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QList<ToolButton> buildMenus();
    void buildToolbar(const QList<ToolButton> &buttons);
    void buildStatusBar();
    void buildTitle();
    void buildLogMenu();
    void buildRecentMenu();
    void recolourTitle();
    void doubleClickQuit();
    void popupOptionMenu(const QPoint &globalPos);
    QAction *recentItem(int k);
    QAction *&commandItem(MainCommand command);

    AppContext &ctx_;
    // The commands the other windows switch, each its menu item and its button.
    std::array<QAction *, 5> commands_{};
    QAction *numberedRun_ = nullptr; // 番号を決めて実行(&B)..., enabled with the run
    Toolbar toolbar_;
    StatusPanels status_;
    StatusClock *clock_ = nullptr;
    QMenu *fileMenu_ = nullptr;
    QMenu *logMenu_ = nullptr;
    QMenu *optionMenu_ = nullptr;
    QAction *recentSeparator_ = nullptr;
    QAction *recentEnd_ = nullptr; // the separator after the recent items
    QList<QAction *> recentItems_;
    QAction *logSeparator_ = nullptr;
    QAction *logEnd_ = nullptr; // the separator after the logged results
    QList<QAction *> logItems_;
    MainBackground *background_ = nullptr;
    QLabel *picture_ = nullptr;
    std::array<QLabel *, 7> title_{};
    std::function<void()> endProgram_;
};
