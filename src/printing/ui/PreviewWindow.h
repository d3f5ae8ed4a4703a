#pragma once
// The print preview PREVIEW: the result page at full size on a white canvas
// the size of the printer's paper, scrolled with two scroll bars.

#include "printing/PageDrawing.h"

#include <QImage>
#include <QMainWindow>
#include <QPageLayout>

#include <optional>

struct AppContext;
class QScrollBar;
class QWidget;

class PreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    // layout: the page of the printer the preview stands for.
    PreviewWindow(AppContext &ctx, PageDataProvider page, const QPageLayout &layout, QWidget *parent = nullptr);

    // False when the canvas could not be made (a paper far too large to show).
    bool canvasReady() const { return !canvas_.isNull(); }
    // Set by "最新表示に更新(&S)": the opener shows a fresh preview.
    bool refreshRequested() const { return refresh_; }

    // Draws the page onto the canvas over what is already there; done when
    // the window is shown (so that its first picture shows the page) and on
    // every activation, so a drawing after a settings change lands on top.
    void drawPage();

    const QImage &canvasImage() const { return canvas_; }
    const CanvasGeometry &geometryOfCanvas() const { return geometry_; }

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    void buildMenus();
    void scrollCanvas();
    void openPrintSettings();

    AppContext &ctx_;
    PageDataProvider page_;
    PageParams params_;
    CanvasGeometry geometry_;
    QImage canvas_;
    // What the drawing last put on the canvas showed.
    std::optional<PageData> drawnPage_;
    PageSwitches drawnSwitches_;
    bool refresh_ = false;
    QWidget *frame_ = nullptr;
    QWidget *draw_ = nullptr;
    QScrollBar *vscroll_ = nullptr;
    QScrollBar *hscroll_ = nullptr;
};
