#pragma once
// Tick lists that a screen reader can tick. A screen reader "activates" an
// item of a list through the accessibility toggle action, which Qt's item
// views turn into selecting the item; in a list whose items are ticked
// rather than selected, nothing would happen.

class QAbstractItemView;

// Lets the toggle action tick and untick the view's checkable items (those
// that carry a tick and cannot be selected): the view gets a selection model
// that turns the one request the action makes, selecting a single such item,
// into a change of its tick. Mouse and keyboard ask the selection model
// otherwise (they clear first, or select the current item), so they work as
// before.
void LetReaderTickItems(QAbstractItemView *view);
