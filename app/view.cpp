// The program's frames: the title, the match, the achievements list and the statistics
// composed from the session, held screens of a match, and the achievement banner drawn
// over every one, its steps shown on their own rows while the frame under it stays as it is.
#include "app/view.h"

#include <algorithm>
#include <cstring>

#include "achievements/achievements.h"
#include "app/loop_counts.h"
#include "app/screens/confirm.h"
#include "app/screens/table.h"
#include "draw/backdrop.h"
#include "draw/canvas.h"
#include "draw/moving.h"

namespace {

// Whether two records of the shell show the same: every field counts but the pointer and
// the quit request (a screen's own state in the record, added later, counts by itself).
bool showsTheSame(ShellState a, ShellState b)
{
    a.pointerX = a.pointerY = b.pointerX = b.pointerY = 0;
    a.quitRequested = b.quitRequested = 0;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameAsShown(const Session& session)
{
    const ShownFrame& shown = session.shown;
    return shown.valid && showsTheSame(shown.shell, session.shell) && shown.speed == session.presentation.speed &&
           shown.coach == session.presentation.coach && shown.motion == session.presentation.motion &&
           std::memcmp(&shown.game, &session.game, sizeof session.game) == 0;
}

// The banner's rows of the frame as drawn, kept when a banner goes over them; and the
// same rows as last shown on a desktop, banner and all. Both belong to the one screen.
KeptRows underBanner;
KeptRows bannerShown;
bool bannerOnCanvas = false;  // the banner's rows hold a banner drawn over underBanner
MovingPicture moving;  // the still picture under the cards that move, and where they were

int bannerTop()
{
    return notifierTopRow();
}
int screenBottom()
{
    return canvas.screen ? canvas.screen->h : 0;
}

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

}  // namespace

void drawScreen(Session& session)
{
    // The title and match screens cover the whole screen from black up (their backdrops);
    // the other screens clear it or fill it first.
    drawCurrentScreen(session);
    bannerOnCanvas = false;
}

void composeFrame(Session& session)
{
    drawScreen(session);
    presentFrame(*session.platform);
    session.shown = ShownFrame{true,
                               notifierBusy() != 0,
                               session.game,
                               session.shell,
                               session.presentation.speed,
                               session.presentation.coach,
                               session.presentation.motion};
}

void presentFrame(const Platform& platform)
{
    removeBanner();  // the banner of the last frame shown, over the same frame
    drawBanner(true);  // the canvas may have been written over anywhere: kept afresh
    if (bannerOnCanvas && !platform.handheld())
        keepRows(bannerShown, bannerTop(), screenBottom());
    else
        bannerShown.screen = nullptr;  // the rows shown are not kept
    platform.present();
}

void presentBannerStep(const Platform& platform)
{
    if (!bannerOnCanvas && !notifierBusy())
        return;  // no banner moves, none has just gone
    bool putBack = bannerOnCanvas;
    if (!removeBanner()) {
        presentFrame(platform);  // nothing kept of this canvas: all of it is shown
        return;
    }
    drawBanner(!putBack);
    // A desktop scales the rows and sends them to the X server: not while the banner
    // stands still. The handheld's screen is the canvas, its rows shown as they are.
    if (!platform.handheld()) {
        if (sameAsKeptRows(bannerShown))
            return;
        keepRows(bannerShown, bannerTop(), screenBottom());
    }
    platform.presentRows(bannerTop(), screenBottom());
}

void showScene(Session& session, const Scene& scene)
{
    drawScene(scene, session.shell.showTallyDetail == 1);
    drawQuestion(session);
    bannerOnCanvas = false;
    presentFrame(*session.platform);
    session.shown.valid = false;  // the screen shows the scene, not the game as it stands
}

void showMotionFrame(Session& session)
{
    Presenter& held = session.presenter;
    const Presentation& front = held.queue.front();
    int t = motionTime(session);
    if (held.redraw || !moving.kept || moving.still.screen != canvas.screen) {
        // The still picture anew (the motion's first frame, a window uncovered, the tally
        // lines toggled), then the cards where they now are: the whole frame shown.
        drawScene(front.scene, session.shell.showTallyDetail == 1);
        keepStillPicture(moving);
        drawMovingFrame(moving, front.motion, t);
        drawQuestion(session);  // over the cards; the match, and its motion, stand still under it
        bannerOnCanvas = false;
        presentFrame(*session.platform);
        session.shown.valid = false;
        return;
    }
    // Only what moved: the frame under the banner put back, the cards drawn where they
    // now are, the banner over them again; the rows that changed (and the banner's) shown.
    bool banner = bannerOnCanvas || notifierBusy();
    if (!removeBanner()) {
        held.redraw = true;
        showMotionFrame(session);
        return;
    }
    ChangedRows rows = drawMovingFrame(moving, front.motion, t);
    drawBanner(true);
    if (banner) {
        rows.top = rows.top < rows.bottom ? std::min(rows.top, bannerTop()) : bannerTop();
        rows.bottom = screenBottom();
    }
    if (rows.top < rows.bottom)
        session.platform->presentRows(rows.top, rows.bottom);
}

void refreshFrame(Session& session)
{
    Presenter& held = session.presenter;
    bool heldScreen = held.showing && screenOf(session.shell.screenMode).showsHeldScreens;
    if (heldScreen && motionShowing(session)) {
        showMotionFrame(session);
        held.redraw = false;
        if (holdRunning(session))
            countHeldStep();
        else
            countPass();
        return;
    }
    if (heldScreen) {
        if (held.redraw)
            showScene(session, held.queue.front().scene);
        else
            presentBannerStep(*session.platform);  // the held screen changes only where a banner moves
        held.redraw = false;
        // A screen that waits for the player, or a match standing still under a
        // question, is the game standing free: no time of a hold runs.
        if (holdRunning(session))
            countHeldStep();
        else
            countPass();
        return;
    }
    if (!sameAsShown(session))
        composeFrame(session);
    else
        presentBannerStep(*session.platform);
    countPass();
}
