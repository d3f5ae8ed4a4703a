#pragma once
// The parts of a window frame that work with the application: the status
// clock, and the place a window opens at and keeps.

#include <QObject>

struct AppContext;
class QLabel;
class QTimer;
class QWidget;

// The clock of a status bar (Timer1): every 33000 ms it rebuilds StatusDate
// and StatusTime from the program's clock and shows them in the window's date
// and time panels.
class StatusClock : public QObject {
public:
    StatusClock(AppContext &ctx, QLabel *datePanel, QLabel *timePanel, QObject *parent);

    // Shows the status texts as they are and starts ticking.
    void start();
    void stop();
    // One tick: rebuilds both texts and shows them.
    void refresh();

    QTimer *timer() const { return timer_; }

private:
    void showTexts();

    AppContext &ctx_;
    QLabel *date_;
    QLabel *time_;
    QTimer *timer_;
};

// Moves a top-level window to where it opens on its screen (WindowTopLeft):
// centred when its OptCenter(n) is "1", otherwise at its stored position.
void PlaceWindow(AppContext &ctx, QWidget &window, char prefix);

// Stores where the window stands now under its prefix (StoreWindowPosition).
void StoreWindowPlace(AppContext &ctx, const QWidget &window, char prefix, bool alsoInMemory);

// Centres a window that keeps no position of its own (a dialog) on its screen.
void CentreOnScreen(QWidget &window);
