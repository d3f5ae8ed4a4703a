#pragma once
#include <QCursor>

// The pointer of an in-program drag: DRAG.ICO over a valid target, DRAG2.ICO
// elsewhere, read from the working folder; the standard drag cursor when the
// file cannot be read or is refused (not a plain file, or far too large).
QCursor DragCursor(bool overValidTarget);
