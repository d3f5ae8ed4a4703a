#pragma once
// A paint device whose unit is the twip and whose engine writes down every
// rectangle, line and text it is asked to draw, with the pen, brush and font
// in force, so that a test can read the page back as a list of operations.

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTextItem>

struct PaintOp {
    enum Kind { Rect, Line, Text, Other } kind = Other;
    QRectF rect;     // Rect
    QLineF line;     // Line
    QPointF topLeft; // Text: left of the first glyph, top of the line (baseline - ascent)
    QString text;
    QString family;
    int pixelSize = 0; // twips: 20 a point
    QColor pen;
    QColor brush; // invalid when the rectangle is not filled
    qreal penWidth = -1;
};

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & DirtyPen)
            pen_ = s.pen();
        if (s.state() & DirtyBrush)
            brush_ = s.brush();
        if (s.state() & DirtyFont)
            font_ = s.font();
        if (s.state() & DirtyTransform)
            transform_ = s.transform();
    }

    void drawRects(const QRectF *rects, int n) override
    {
        for (int i = 0; i < n; ++i) {
            PaintOp op;
            op.kind = PaintOp::Rect;
            op.rect = transform_.mapRect(rects[i]);
            op.pen = pen_.style() == Qt::NoPen ? QColor() : pen_.color();
            op.penWidth = pen_.widthF();
            op.brush = brush_.style() == Qt::NoBrush ? QColor() : brush_.color();
            ops << op;
        }
    }
    void drawRects(const QRect *rects, int n) override
    {
        for (int i = 0; i < n; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }
    void drawLines(const QLineF *lines, int n) override
    {
        for (int i = 0; i < n; ++i) {
            PaintOp op;
            op.kind = PaintOp::Line;
            op.line = transform_.map(lines[i]);
            op.pen = pen_.color();
            op.penWidth = pen_.widthF();
            ops << op;
        }
    }
    void drawLines(const QLine *lines, int n) override
    {
        for (int i = 0; i < n; ++i) {
            const QLineF l(lines[i]);
            drawLines(&l, 1);
        }
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QPointF baseline = transform_.map(p);
        const QFontMetricsF fm(font_);
        // One drawText call can arrive as several items (one per script run);
        // join the pieces that share a baseline.
        if (!ops.isEmpty() && ops.last().kind == PaintOp::Text
            && qAbs(ops.last().topLeft.y() - (baseline.y() - fm.ascent())) < 0.1) {
            ops.last().text += item.text();
            return;
        }
        PaintOp op;
        op.kind = PaintOp::Text;
        op.topLeft = QPointF(baseline.x(), baseline.y() - fm.ascent());
        op.text = item.text();
        op.family = font_.family();
        op.pixelSize = font_.pixelSize();
        op.pen = pen_.color();
        ops << op;
    }
    void drawPath(const QPainterPath &) override { ops << PaintOp{}; }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { ops << PaintOp{}; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { ops << PaintOp{}; }

    QList<PaintOp> ops;

private:
    QPen pen_;
    QBrush brush_;
    QFont font_;
    QTransform transform_;
};

class RecordingDevice : public QPaintDevice {
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 12000;
        case PdmHeight: return 17000;
        case PdmWidthMM: return 212;
        case PdmHeightMM: return 300;
        case PdmNumColors: return 256 * 256 * 256;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 1440; // one unit is one twip
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }
};
