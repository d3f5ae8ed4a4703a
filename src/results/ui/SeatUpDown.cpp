/*
 * Draws two stacked arrow buttons and turns clicks and keys into steps of a seat number held by
 * the QAbstractSlider base. Input goes through triggerAction(), which keeps the value in range and
 * emits the slider's signals, so no separate value is stored here.
 */
#include "results/ui/SeatUpDown.h"

#include "plan/SeatPlan.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

SeatUpDown::SeatUpDown(QWidget *parent) : QAbstractSlider(parent)
{
    setOrientation(Qt::Vertical);
    setRange(1, SeatPlan::SeatCount);
    setSingleStep(1);
    // A page step as wide as the range overshoots and is clamped, so Page Up lands on SeatCount
    // and Page Down on 1 from any value.
    setPageStep(SeatPlan::SeatCount);
    setFocusPolicy(Qt::StrongFocus);
}

QSize SeatUpDown::sizeHint() const { return QSize(16, 16); }

void SeatUpDown::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect up(0, 0, width(), height() / 2);
    // The lower half takes the odd pixel: a height of 17 splits into 8 and 9, leaving no gap.
    const QRect down(0, height() / 2, width(), height() - height() / 2);
    for (const QRect &r : {up, down}) {
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = r;
        opt.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &opt, &p, this);
    }
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = up.adjusted(2, 1, -2, -1);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowUp, &arrow, &p, this);
    arrow.rect = down.adjusted(2, 1, -2, -1);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
    if (hasFocus()) {
        QStyleOptionFocusRect f;
        f.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
    }
}

void SeatUpDown::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    triggerAction(e->position().y() < height() / 2.0 ? SliderSingleStepAdd : SliderSingleStepSub);
}

void SeatUpDown::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Up: triggerAction(SliderSingleStepAdd); break;
    case Qt::Key_Down: triggerAction(SliderSingleStepSub); break;
    case Qt::Key_PageUp: triggerAction(SliderPageStepAdd); break;
    case Qt::Key_PageDown: triggerAction(SliderPageStepSub); break;
    // Returns before accept(), because the base class ignores keys it has no use for and they must
    // still reach the parent widget.
    default: QAbstractSlider::keyPressEvent(e); return;
    }
    e->accept();
}
