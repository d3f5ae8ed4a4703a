#pragma once
// Small controls of the settings dialog.

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

// A vertical scroll bar no taller than its two arrows, the way the dialog's
// number settings use it: its highest value is at the top, so the upper arrow
// (and the Up key, Page Up and the wheel turned up) raises the value.
class ArrowScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ArrowScrollBar(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void drawArrow(QPainter &p, const QRect &r, bool up, bool sunken);
    int pressed_ = 0; // 1 upper arrow, -1 lower arrow
};

// A label that reports a click of the left mouse button.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

// A frame with its caption set into its top line (the controls inside are
// placed by the dialog): a line of the palette's mid colour 7 pixels below
// the top, broken for the caption, which stands 7 pixels in. Drawn here rather
// by a style sheet, which would have Qt restyle every control of the dialog
// as it opens.
class CaptionFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};
