/*
 * Shows the about box modally; the box lives only for this call.
 */
#include "about/ui/AboutBox.h"
#include "app/AppContext.h"
#include "app/ui/Commands.h"
#include "app/ui/Modal.h"

void ShowAboutBox(AppContext &ctx, QWidget *parent)
{
    AboutBox box(ctx, parent);
    ShowModal(ctx, box);
}
