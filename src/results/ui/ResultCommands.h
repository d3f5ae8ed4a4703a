#pragma once
// The result window for the last run's seating, modal.

struct AppContext;

void ShowLastResult(AppContext &ctx);
