#pragma once
// Opening the presentation view HAPPYOU (発表画面), full screen on the screen
// the settings choose (the second screen when there is one), modal; Esc
// closes it.

#include "results/ResultFile.h"

struct AppContext;
class QString;
class QWidget;

// From the result window: the seating it shows now, every name at once.
// rulesStatus and drawNumber: what its rules and number panels show ("" when
// hidden).
void ShowPresentation(AppContext &ctx, QWidget *parent, const ResultSeats &seats, const QString &rulesStatus,
                      const QString &drawNumber = QString());

// Right after the run's countdown, when the settings ask for it (OptHappyo):
// the run's seating, revealed desk by desk when OptHappyoJun is "1". Does
// nothing while the option is off.
void ShowPresentationAfterRun(AppContext &ctx, QWidget *parent);
