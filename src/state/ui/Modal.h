#pragma once
struct AppContext;
class QWidget;

// Shows a window modally and returns when it has closed. With
// AppContext::modalHook set (tests), hands the shown window to the hook instead.
void ShowModal(AppContext &ctx, QWidget &window);
