#pragma once
// The parts of a window frame that work with the application: the status
// clock, the place a window opens at and keeps, and its help command.

#include <QObject>
#include <QSize>
#include <functional>

struct AppContext;
class QDialog;
class QLabel;
class QString;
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

// Gives a top-level window its size as its outer size: the frame the window
// manager puts round it is part of it, and the inside is what the frame
// leaves. The frame is known only once the window has been framed, a moment
// after it is first shown; until then the inside is the whole size, and the
// window fits itself again as soon as its frame is known (or changes).
void SetOuterSize(QWidget &window, const QSize &outer);

// The outer size SetOuterSize gave the window; for any other window the size
// of its frame as far as it is known.
QSize OuterSize(const QWidget &window);

// Moves a top-level window to where it opens on its screen (WindowTopLeft):
// centred when its OptCenter(n) is "1", otherwise at its stored position.
// Either way the whole window ends up on a screen (OnScreenTopLeft): a stored
// place that would leave part of it off every screen is brought onto the
// screen that shows the most of it.
void PlaceWindow(AppContext &ctx, QWidget &window, char prefix);

// Stores where the window stands now under its prefix (StoreWindowPosition).
void StoreWindowPlace(AppContext &ctx, const QWidget &window, char prefix, bool alsoInMemory);

// Centres a window that keeps no position of its own (a dialog) on its
// screen; one larger than the screen keeps its top-left corner on it.
void CentreOnScreen(QWidget &window);

// The frame of the program's small grey dialogs (copy, rename, backup, the
// rules, the record, the draw number): its name and title, a fixed-size
// dialog frame with a title and a close button only, and the grey
// (0x00808080) its controls stand on. The dialog sets its own size.
void FrameGreyDialog(QDialog &dialog, const QString &name, const QString &title);

// A page of the help a window's help command opens: the index, the table of
// contents, a topic (by its number), and the result window's own search and
// topic.
enum class Help { Index, Contents, Topic, OldSearch, OldTopic };

// Opens the page for the window, when the program has help to show; topic is
// the number of a Topic or OldTopic page.
void ShowHelp(AppContext &ctx, QWidget *caller, Help page, int topic = 0);

// The handler of a help command, for a command table or a button.
std::function<void()> HelpCommand(AppContext &ctx, QWidget *caller, Help page, int topic = 0);
