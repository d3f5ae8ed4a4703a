/*
 * Sizes the main window and reports its position, in both cases converting between twips and Qt's
 * pixels.
 */
#include "app/ui/MainWindow.h"

#include "app/AppContext.h"
#include "platform/Twips.h"

MainWindow::MainWindow(AppContext &ctx, QWidget *parent) : QMainWindow(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("POTORAN"));
    setWindowTitle(QStringLiteral("ぽとらん君 for Windows"));
    // A fixed size sets minimum and maximum alike, so the user cannot resize the window.
    setFixedSize(Twips::Size(12000, 9000));
}

void MainWindow::setCommandEnabled(MainCommand, bool) {}
bool MainWindow::commandEnabled(MainCommand) const { return false; }
void MainWindow::setStatusText(const QString &) {}
QString MainWindow::statusText() const { return {}; }
void MainWindow::showBackgroundPicture(const QString &) {}
void MainWindow::hideBackgroundPicture() {}
void MainWindow::applyAppearance() {}
void MainWindow::UpdateFileMenu() {}
void MainWindow::UpdateMenu() {}
void MainWindow::rebuildRecentMenu() {}
// For a top-level window x() and y() include the frame, so this is the frame's corner.
double MainWindow::leftTwips() const { return Twips::FromPx(x()); }
double MainWindow::topTwips() const { return Twips::FromPx(y()); }
