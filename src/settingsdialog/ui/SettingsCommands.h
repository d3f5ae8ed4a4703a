#pragma once
// The settings dialog, modal.

struct AppContext;
class QWidget;

void ShowSettingsDialog(AppContext &ctx, QWidget *parent);

// "印刷詳細設定(&C)...": the settings dialog opened on its print tab. The
// remembered tab OptLATab reads "3" while the dialog is shown and is put back
// afterwards, unless the dialog itself remembered a tab meanwhile.
void ShowSettingsOnPrintTab(AppContext &ctx, QWidget *parent);
