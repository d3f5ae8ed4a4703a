/*
 * Replaces the painting and mouse handling of a few Qt widgets. ArrowScrollBar shows a vertical
 * scroll bar as two stacked buttons: a press records its half in pressed_, steps the value and
 * starts the repeat, painting reads pressed_ to sink that button, and the release ends both.
 * ClickLabel emits clicked() only when a left press and its release both land on it. CaptionFrame
 * draws a border with a gap for its title.
 */
#include "settingsdialog/ui/SettingsWidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

ArrowScrollBar::ArrowScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    // A plain scroll bar lowers its value towards the top; these count up there.
    setInvertedControls(false);
    // Without this the bar could not take the keyboard focus by Tab or click, and the focus
    // rectangle in paintEvent() would have no use.
    setFocusPolicy(Qt::StrongFocus);
}

QSize ArrowScrollBar::sizeHint() const { return QSize(16, 20); }

void ArrowScrollBar::drawArrow(QPainter &p, const QRect &r, bool up, bool sunken)
{
    QStyleOptionButton button;
    button.initFrom(this);
    // Must follow initFrom(), which sets the rectangle to the whole widget instead of this half.
    button.rect = r;
    button.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &p, this);

    // A small solid triangle; the style's arrows vanish in boxes this small.
    const QColor colour = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    // Rounding down to even and taking one off makes the width odd, so the tip sits on a middle
    // column. For a 16 by 10 half, min(10, 12) gives w = 9 and h = 5; the floor of 3 keeps a
    // triangle in tiny boxes.
    const int w = std::max(3, std::min(r.width() - 6, 2 * (r.height() - 4)) / 2 * 2 - 1);
    const int h = (w + 1) / 2;
    const int x = r.left() + (r.width() - w) / 2 + (sunken ? 1 : 0);
    const int y = r.top() + (r.height() - h) / 2 + (sunken ? 1 : 0);
    QPolygon tri;
    if (up)
        tri << QPoint(x, y + h - 1) << QPoint(x + w - 1, y + h - 1) << QPoint(x + w / 2, y);
    else
        tri << QPoint(x, y) << QPoint(x + w - 1, y) << QPoint(x + w / 2, y + h - 1);
    p.setPen(colour);
    p.setBrush(colour);
    p.drawPolygon(tri);
}

void ArrowScrollBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The lower button takes the spare pixel of an odd height: 21 splits into 10 and 11.
    // mousePressEvent() divides at the same point, so the two must change together.
    const int half = height() / 2;
    drawArrow(p, QRect(0, 0, width(), half), true, pressed_ == 1);
    drawArrow(p, QRect(0, half, width(), height() - half), false, pressed_ == -1);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void ArrowScrollBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        event->ignore();
        return;
    }
    pressed_ = event->position().y() < height() / 2 ? 1 : -1;
    const SliderAction action = pressed_ == 1 ? SliderSingleStepAdd : SliderSingleStepSub;
    // Steps once at once, so even a short click counts; the repeat set next takes over only after
    // a delay. Qt keeps the value within the bar's range.
    triggerAction(action);
    setRepeatAction(action);
    update();
}

void ArrowScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Ends the repeat begun by the press; otherwise the value would run on after the button is let
    // go.
    setRepeatAction(SliderNoAction);
    pressed_ = 0;
    update();
}

// Left empty to keep out the base class's slider dragging; a held button keeps its direction even
// when the pointer moves to the other half.
void ArrowScrollBar::mouseMoveEvent(QMouseEvent *) {}

// Accepting the event suppresses the scroll bar's own menu and stops the event from passing to the
// parent.
void ArrowScrollBar::contextMenuEvent(QContextMenuEvent *event) { event->accept(); }

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Assigned for every button, so pressing another one during a left press cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal, so a slot that opens a modal dialog leaves no stale press behind.
    pressed_ = false;
    if (click)
        emit clicked();
}

void CaptionFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QString caption = title();
    // The caption is centred in a box as wide as its text and one blank more
    // (the room a frame's caption is given), and the line leaves a pixel free
    // on either side of that box.
    const QFontMetrics fm = fontMetrics();
    // The plain advance counts a mnemonic's ampersand as a character while the second measure
    // drops it and adds a blank; the larger wins. At a width of 40 the label covers x 7 to 46 and
    // the box 6 to 47.
    const int textWidth = std::max(fm.horizontalAdvance(caption),
                                   fm.size(Qt::TextShowMnemonic, caption + QLatin1Char(' ')).width());
    const QRect label(7, 0, textWidth, fm.height());
    const QRect box = label.adjusted(-1, 0, 1, 0);
    const QRect line(0, 7, width(), height() - 7);
    // An empty caption subtracts nothing, so the top line runs unbroken.
    p.setClipRegion(QRegion(rect()) - (caption.isEmpty() ? QRect() : box));
    const QColor mid = palette().color(QPalette::Mid);
    p.fillRect(line.left(), line.top(), line.width(), 1, mid);
    p.fillRect(line.left(), line.bottom(), line.width(), 1, mid);
    p.fillRect(line.left(), line.top(), 1, line.height(), mid);
    p.fillRect(line.right(), line.top(), 1, line.height(), mid);
    // The clip leaves out the very box the caption is drawn in, so it has to be lifted before the
    // text.
    p.setClipping(false);
    if (caption.isEmpty())
        return;
    // TextShowMnemonic treats the ampersand as a marker instead of printing it; TextHideMnemonic
    // also drops the underline when the style asks for none.
    int align = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
        align |= Qt::TextHideMnemonic;
    style()->drawItemText(&p, label, align, palette(), isEnabled(), caption, QPalette::WindowText);
}
