// The program's frames: the title, the match, the achievements list and the statistics
// composed from the session, held screens of a match, and the achievement banner drawn
// over every one.
#include "app/view.h"

#include <cstring>

#include "achievements/achievements.h"
#include "app/achievements_screen.h"
#include "app/display.h"
#include "app/statistics_screen.h"
#include "draw/frame.h"
#include "draw/title.h"

namespace {

bool sameAsShown(const Session& session)
{
    const ShownFrame& shown = session.shown;
    const ShellState& shell = session.shell;
    return shown.valid && !shown.banner && shown.screenMode == shell.screenMode &&
           shown.showTallyDetail == shell.showTallyDetail && shown.titleRow == shell.titleRow &&
           std::memcmp(&shown.game, &session.game, sizeof session.game) == 0;
}

} // namespace

void composeFrame(Session& session)
{
    const ShellState& shell = session.shell;
    const GameState& state = session.game;
    // The title and match screens cover the whole screen from black up (their backdrops);
    // the achievements list clears it first.
    if (shell.screenMode == Title) {
        drawTitleScreen(state.settings);
        if (shell.titleRow >= 0 && !display.handheld)
            drawTitleRowMarker(shell.titleRow);  // keys are a desktop's; the console shows nothing new
        drawTitleSmallButtons(session.keeping.offered);
    }
    if (shell.screenMode == Playing)
        drawMatchScreen(state, shell.showTallyDetail == 1);
    if (shell.screenMode == AchievementsList)
        drawAchievementsScreen();
    if (shell.screenMode == StatisticsScreen)
        drawStatisticsScreen(session);
    presentFrame();
    session.shown =
        ShownFrame{true, notifierBusy() != 0, state, shell.screenMode, shell.showTallyDetail, shell.titleRow};
}

void presentFrame()
{
    notifierDraw();
    presentCanvas();
}

void showScene(Session& session, const Scene& scene)
{
    drawScene(scene, session.shell.showTallyDetail == 1);
    presentFrame();
    session.shown.valid = false;  // the screen shows the scene, not the game as it stands
}

void refreshFrame(Session& session)
{
    Presenter& held = session.presenter;
    if (held.showing) {
        if (held.redraw)
            showScene(session, held.queue.front().scene);
        else if (notifierBusy())
            presentFrame();  // the held screen changes only where a banner moves
        held.redraw = false;
        return;
    }
    if (!sameAsShown(session) || notifierBusy())
        composeFrame(session);
}

void requestRedraw(Session& session)
{
    session.shown.valid = false;
    session.presenter.redraw = true;
}
