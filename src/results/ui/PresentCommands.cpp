/*
 * Opens the presentation view from the result window or straight after a run, through one shared
 * full-screen helper. Both ways turn a seating into the texts to show and a Reveal, and the view
 * lives on the stack until its modal run ends. The result window shows all names at once; after a
 * run the options decide whether the view opens, in what order the names come and whether they
 * start hidden.
 */
#include "results/ui/PresentCommands.h"

#include "platform/Clock.h"
#include "platform/UniformSource.h"
#include "results/ui/PresentationView.h"
#include "state/AppContext.h"
#include "state/DrawNumber.h"
#include "state/ui/Modal.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Full screen on the screen the options choose, then modal until Esc.
void ShowFullScreen(AppContext &ctx, PresentationView &view, QWidget *parent, const Present::Options &options)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        // The parent's screen counts as the teacher's. ChooseScreen gets its index in the list,
        // which is -1 if the list does not hold it.
        QScreen *teacher = parent ? parent->screen() : QGuiApplication::primaryScreen();
        const int index = Present::ChooseScreen(options.screen, int(screens.size()), int(screens.indexOf(teacher)));
        QScreen *screen = screens[index];
        // Screen and geometry are set before the full-screen state, so that the view fills the
        // chosen screen and not the one it would open on.
        view.setScreen(screen);
        view.setGeometry(screen->geometry());
    }
    view.setWindowState(Qt::WindowFullScreen);
    ShowModal(ctx, view);
}

} // namespace

void ShowPresentation(AppContext &ctx, QWidget *parent, const ResultSeats &seats, const QString &rulesStatus,
                      const QString &drawNumber)
{
    const Present::Shown shown = Present::ShownOf(seats, rulesStatus, DrawNumber::Caption(drawNumber));
    const Present::Reveal all(Present::FrontRowFirst(seats), true);
    const Present::Options options = Present::ReadOptions(ctx.state.options);
    PresentationView view(ctx, shown, all, Present::PaceMs(options), parent);
    ShowFullScreen(ctx, view, parent, options);
}

void ShowPresentationAfterRun(AppContext &ctx, QWidget *parent)
{
    const Present::Options options = Present::ReadOptions(ctx.state.options);
    if (!options.afterRun)
        return;
    const ResultSeats seats = ResultFile::FromRun(ctx.state);
    // The run's seating is its own: its rules status says whether they held.
    const Present::Shown shown = Present::ShownOf(seats, ctx.state.RulesStatus,
                                                  DrawNumber::Caption(ctx.state.DrawNumber));
    SeededSource source;
    // Seeding from the clock in milliseconds gives a later run another seed, so the random order
    // is not the same one each time.
    source.seed(quint64(ctx.clock.now().toMSecsSinceEpoch()));
    // With options.reveal off the names all start shown, and the order then only decides how they
    // are read out.
    const Present::Reveal reveal(options.randomOrder ? Present::RandomOrder(seats, source)
                                                     : Present::FrontRowFirst(seats),
                                 !options.reveal);
    PresentationView view(ctx, shown, reveal, Present::PaceMs(options), parent);
    ShowFullScreen(ctx, view, parent, options);
}
