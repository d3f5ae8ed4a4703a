#include "printing/ui/PrintCommands.h"

#include "platform/Dialogs.h"
#include "platform/SafeWrite.h"
#include "printing/PageDrawing.h"
#include "printing/ui/PreviewWindow.h"
#include "settings/SettingsStore.h"
#include "settingsdialog/ui/SettingsCommands.h"
#include "state/AppContext.h"
#include "state/ui/Modal.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString ErrorTitle = QStringLiteral("印刷エラー");

void ReportPrintError(AppContext &ctx, QWidget *parent, const QString &text)
{
    ctx.dialogs.message(parent, text, ErrorTitle, MsgIcon::Error, MsgButtons::Ok);
}

// The PDF file the print dialog offers when no printer is installed: in the
// folder choosers start in, named after the result when it has a name.
QString OfferedPdfFile(const AppContext &ctx)
{
    QString base = QFileInfo(ctx.state.CurrentResultName).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("ぽとらん結果");
    return ctx.chooserFolder() + QLatin1Char('/') + base + QStringLiteral(".pdf");
}

// The offered file is the program's own choice, so it is written only where
// the program may write by itself: not through a link out of its folder, and
// not into a pipe, which would hold the program until someone reads it.
bool MayPrintTo(const AppContext &ctx, const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return true;
    const QString offered = OfferedPdfFile(ctx);
    return printer.outputFileName() != offered || MayRewriteOwnFile(offered, ctx.chooserFolder());
}

} // namespace

void PreparePrinter(AppContext &ctx, QPrinter &printer)
{
    printer.setDocName(QStringLiteral("ぽとらん結果"));
    // The plan is wider than it is tall: on an upright A4 page its rightmost
    // desks would run past the printable area. The print dialog can still
    // turn the page.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return;
    // No printer installed: the print dialog offers the PDF file instead.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(OfferedPdfFile(ctx));
}

bool ShowPreviewOnPage(AppContext &ctx, QWidget *parent, const PageDataProvider &page, const QPageLayout &layout)
{
    PreviewWindow window(ctx, page, layout, parent);
    if (!window.canvasReady()) {
        ReportPrintError(ctx, parent,
                         QStringLiteral("印刷プレビューを表示できませんでした。　用紙の大きさを確認して下さい。　"));
        return false;
    }
    ShowModal(ctx, window);
    return window.refreshRequested();
}

bool ShowPreview(AppContext &ctx, QWidget *parent, const PageDataProvider &page)
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(ctx, printer);
    return ShowPreviewOnPage(ctx, parent, page, printer.pageLayout());
}

void PrintResultPage(AppContext &ctx, QWidget *parent, const PageData &page)
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(ctx, printer);
    if (!ctx.dialogs.printSetup(parent, printer))
        return; // cancelled: nothing is printed

    QPainter painter;
    if (!MayPrintTo(ctx, printer) || !painter.begin(&printer)) {
        ReportPrintError(ctx, parent,
                         QStringLiteral("印刷を開始できませんでした。　プリンタの状態と出力先を確認して下さい。　"));
        return;
    }
    // Twips from the printable area's top-left, whatever the resolution.
    painter.scale(printer.logicalDpiX() / 1440.0, printer.logicalDpiY() / 1440.0);
    DrawPage(painter, LoadPageParams(ctx.state), ReadPageSwitches(ctx.state), page);
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error) {
        ReportPrintError(ctx, parent,
                         QStringLiteral("印刷を完了できませんでした。　プリンタの状態と出力先を確認して下さい。　"));
    }
}
