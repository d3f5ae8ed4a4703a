#pragma once
#include <QString>

struct AppState;

// Applies the main-window colour scheme OptMColor to TitleForeColor,
// TitleShadeColor and the gradient. "4" (the picture) and values not in the
// table leave them as they are.
void ApplyColourScheme(AppState &state, const QString &optMColor);
