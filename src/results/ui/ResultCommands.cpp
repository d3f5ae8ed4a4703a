#include "results/ui/ResultCommands.h"

#include "results/ui/ResultWindow.h"
#include "state/AppContext.h"
#include "state/MainOps.h"
#include "state/ui/Modal.h"

void ShowLastResult(AppContext &ctx)
{
    // The window shows the last run's seating, not the result last reopened
    // from the log: its overwrite must not put that seating into the
    // reopened file.
    ctx.state.CurrentResultName.clear();
    ResultWindow window(ctx, ctx.main ? ctx.main->widget() : nullptr);
    ShowModal(ctx, window);
}
