#pragma once
#include <QAbstractSlider>

// A small up/down control over a seat number: the upper arrow raises the
// value by one, the lower arrow lowers it; it stops at the ends, never wraps.
class SeatUpDown : public QAbstractSlider {
    Q_OBJECT
public:
    explicit SeatUpDown(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
};
