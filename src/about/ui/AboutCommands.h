#pragma once
// The about box, modal.

struct AppContext;
class QWidget;

void ShowAboutBox(AppContext &ctx, QWidget *parent);
