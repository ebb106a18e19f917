// The program's frames: the title, the match and the achievements list composed from the
// session, held screens of a match, and the achievement banner drawn over every one, its
// steps shown on their own rows while the frame under it stays as it is.
#include "app/view.h"

#include <cstring>

#include "achievements/achievements.h"
#include "app/achievements_screen.h"
#include "app/display.h"
#include "app/loop_counts.h"
#include "draw/backdrop.h"
#include "draw/canvas.h"
#include "draw/frame.h"
#include "draw/title.h"

namespace {

bool sameAsShown(const Session& session)
{
    const ShownFrame& shown = session.shown;
    const ShellState& shell = session.shell;
    return shown.valid && shown.screenMode == shell.screenMode && shown.showTallyDetail == shell.showTallyDetail &&
           shown.titleRow == shell.titleRow && std::memcmp(&shown.game, &session.game, sizeof session.game) == 0;
}

// The banner's rows of the frame as drawn, kept when a banner goes over them; and the
// same rows as last shown on a desktop, banner and all. Both belong to the one screen.
KeptRows underBanner;
KeptRows bannerShown;
bool bannerOnCanvas = false;  // the banner's rows hold a banner drawn over underBanner

int bannerTop() { return notifierTopRow(); }
int screenBottom() { return canvas.screen ? canvas.screen->h : 0; }

// Draws the banner's step of now over the canvas, whose banner rows hold the frame alone;
// with keep, they are kept first when a banner is to go over them (without, they were
// just put back from what is kept).
void drawBanner(bool keep)
{
    bannerOnCanvas = notifierBusy() != 0;
    if (bannerOnCanvas && keep)
        keepRows(underBanner, bannerTop(), screenBottom());
    notifierDraw();
}

// Puts the frame back under the banner drawn over it; false when it cannot (kept from
// another canvas).
bool removeBanner()
{
    if (!bannerOnCanvas)
        return true;
    bannerOnCanvas = false;
    return restoreRows(underBanner);
}

} // namespace

void drawScreen(Session& session)
{
    const ShellState& shell = session.shell;
    const GameState& state = session.game;
    // The title and match screens cover the whole screen from black up (their backdrops);
    // the achievements list clears it first.
    if (shell.screenMode == Title) {
        drawTitleScreen(state.settings);
        if (shell.titleRow >= 0 && !display.handheld)
            drawTitleRowMarker(shell.titleRow);  // keys are a desktop's; the console shows nothing new
    }
    if (shell.screenMode == Playing)
        drawMatchScreen(state, shell.showTallyDetail == 1);
    if (shell.screenMode == AchievementsList)
        drawAchievementsScreen();
    bannerOnCanvas = false;
}

void composeFrame(Session& session)
{
    const ShellState& shell = session.shell;
    drawScreen(session);
    presentFrame();
    session.shown =
        ShownFrame{true, notifierBusy() != 0, session.game, shell.screenMode, shell.showTallyDetail, shell.titleRow};
}

void presentFrame()
{
    removeBanner();    // the banner of the last frame shown, over the same frame
    drawBanner(true);  // the canvas may have been written over anywhere: kept afresh
    if (bannerOnCanvas && !display.handheld)
        keepRows(bannerShown, bannerTop(), screenBottom());
    else
        bannerShown.screen = nullptr;  // the rows shown are not kept
    presentCanvas();
}

void presentBannerStep()
{
    if (!bannerOnCanvas && !notifierBusy())
        return;  // no banner moves, none has just gone
    bool putBack = bannerOnCanvas;
    if (!removeBanner()) {
        presentFrame();  // nothing kept of this canvas: all of it is shown
        return;
    }
    drawBanner(!putBack);
    // A desktop scales the rows and sends them to the X server: not while the banner
    // stands still. The handheld's screen is the canvas, its rows shown as they are.
    if (!display.handheld) {
        if (sameAsKeptRows(bannerShown))
            return;
        keepRows(bannerShown, bannerTop(), screenBottom());
    }
    presentCanvasRows(bannerTop(), screenBottom());
}

void showScene(Session& session, const Scene& scene)
{
    drawScene(scene, session.shell.showTallyDetail == 1);
    bannerOnCanvas = false;
    presentFrame();
    session.shown.valid = false;  // the screen shows the scene, not the game as it stands
}

void refreshFrame(Session& session)
{
    Presenter& held = session.presenter;
    if (held.showing) {
        if (held.redraw)
            showScene(session, held.queue.front().scene);
        else
            presentBannerStep();  // the held screen changes only where a banner moves
        held.redraw = false;
        countHeldStep();
        return;
    }
    if (!sameAsShown(session))
        composeFrame(session);
    else
        presentBannerStep();
    countPass();
}

void requestRedraw(Session& session)
{
    session.shown.valid = false;
    session.presenter.redraw = true;
}
