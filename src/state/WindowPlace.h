#pragma once
// Where a window opens and where it keeps its position. A window that
// remembers its place has a key prefix: its left and top are the keys
// <prefix>_Left and <prefix>_Top of section "Position", in twips, and its
// OptCenter(n) "1" has it open centred on the screen instead.

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSizeF>

struct AppContext;
struct AppState;

struct WindowPlace {
    // 'S' the main window, 'T' the roster editor, 'C' the conditions editor,
    // 'I' the registrant list, 'R' the result window, 'P' the print preview.
    char prefix;
    int centreOption; // n of OptCenter(n)
    // The outer size that is centred, in twips; empty: the window's own size.
    QSizeF centredSize;
    // How far left of its centred place the window opens.
    double centredShiftLeft = 0;
    // The preview has always put its middle on the screen's centre pixel,
    // half a pixel up and left of the middle of an even-sized screen.
    bool onCentrePixel = false;
};

// The place of a key prefix; every prefix above has one.
const WindowPlace &PlaceOf(char prefix);

// The top-left that centres `outer` on `screen`, in pixels, with an odd pixel
// left over going to the right or the bottom margin.
QPoint CentredTopLeft(const QRect &screen, const QSize &outer);

// The top-left, in twips, at which a window whose own size is windowTwips
// opens on a screen of screenTwips whose top-left corner lies at
// screenOrigin: centred when OptCenter(n) is "1", otherwise at the stored
// <prefix>_Left and <prefix>_Top (the in-memory copies, read as numbers).
QPointF WindowTopLeft(const AppState &state, char prefix, const QSizeF &screenTwips, const QSizeF &windowTwips,
                      const QPointF &screenOrigin = QPointF());

// Where a window that would stand at `window` (its outer rectangle, frame
// included, in pixels) opens so that the whole of it is on a screen, given
// the screens' available areas. A window wholly on one of them stays where it
// is; any other is brought onto the screen that shows the most of it (the
// nearest one when none shows any), moved no further than it must. A window
// larger than that screen keeps its top-left corner, the title bar, on it.
QPoint OnScreenTopLeft(const QRect &window, const QList<QRect> &screens);

// Stores a window's top and then its left (twips) in section "Position";
// with alsoInMemory also in the in-memory copies.
void StoreWindowPosition(AppContext &ctx, char prefix, double topTwips, double leftTwips, bool alsoInMemory);
