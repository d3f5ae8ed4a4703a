#pragma once
#include "printing/PageData.h"

struct AppContext;
class QPageLayout;
class QPrinter;
class QWidget;

// The print preview, modal. Returns true when the user asked for a fresh
// preview ("最新表示に更新(&S)"): the result window then reopens it.
bool ShowPreview(AppContext &ctx, QWidget *parent, const PageDataProvider &page);

// The same on a given page instead of the default printer's.
bool ShowPreviewOnPage(AppContext &ctx, QWidget *parent, const PageDataProvider &page, const QPageLayout &layout);

// The print dialog, then the page on the chosen printer. Reports failures.
void PrintResultPage(AppContext &ctx, QWidget *parent, const PageData &page);

// Readies a printer for the result page: the default printer, or, when no
// printer is installed, a PDF file on A4 in the program folder, so that the
// print dialog can always print.
void PreparePrinter(AppContext &ctx, QPrinter &printer);
