#pragma once
#include "printing/PageData.h"

#include <functional>

struct AppContext;
class QWidget;

// Gives the page contents as the result window shows them right now.
using PageDataProvider = std::function<PageData()>;

// The print preview, modal. Returns true when the user asked for a fresh
// preview ("最新表示に更新(&S)"): the result window then reopens it.
bool ShowPreview(AppContext &ctx, QWidget *parent, const PageDataProvider &page);

// The print dialog, then the page on the chosen printer. Reports failures.
void PrintResultPage(AppContext &ctx, QWidget *parent, const PageData &page);
