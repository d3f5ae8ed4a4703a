/*
 * Builds the about box on the stack and returns once it has closed.
 */
#include "about/ui/AboutCommands.h"

#include "about/ui/AboutBox.h"
#include "state/AppContext.h"
#include "state/ui/Modal.h"

void ShowAboutBox(AppContext &ctx, QWidget *parent)
{
    AboutBox box(ctx, parent);
    ShowModal(ctx, box);
}
