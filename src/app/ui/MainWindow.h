/*
 * Declares the main window as a Qt window that also implements MainWindowOps, so commands can
 * reach it through the context's main pointer without including this header.
 */
#pragma once
#include "app/MainOps.h"

#include <QMainWindow>

struct AppContext;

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
    void UpdateFileMenu() override;
    void UpdateMenu() override;
    void rebuildRecentMenu() override;
    double leftTwips() const override;
    double topTwips() const override;
    // The parent for dialogs opened by callers that hold only the interface.
    QWidget *widget() override { return this; }

private:
    // Kept by reference, so the context must outlive the window.
    AppContext &ctx_;
};
