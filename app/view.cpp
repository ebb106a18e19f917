// The program's view: frames, held screens and messages on the screen, with the
// achievement banner drawn over every one of them.
#include "app/view.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "achievements/achievements.h"
#include "app/achievements_screen.h"
#include "app/display.h"
#include "app/held_input.h"
#include "app/loop_counts.h"
#include "app/session.h"
#include "draw/backdrop.h"
#include "draw/canvas.h"
#include "draw/frame.h"
#include "draw/summary.h"
#include "draw/title.h"

int holdStepMs = 10;
GameView gameView = programView();

namespace {

int cLibraryRand(void*) { return std::rand(); }

void showStateMember(void*, const GameState& state) { composeFrame(state); }
void holdMember(void*, int steps) { holdFrames(steps); }
void showMessageMember(void*, const GameState& state, Message kind, const char* text, int steps)
{
    showTimedMessage(state, kind, text, steps);
}
void writeOverMember(void*, Message kind, const char* text)
{
    writeMessage(kind, text);
    requestRedraw();
}
void reportMember(void*, int achievement) { expUnlock(achievement); }
void showHandEndMember(void*, const GameState& state, const HandPoints& points, const char* text, int steps)
{
    showHandSummary(state, points, text, steps);
}

} // namespace

const RandomSource gameRandom = {cLibraryRand, nullptr};

GameView programView()
{
    return GameView{nullptr, showStateMember, holdMember, showMessageMember, writeOverMember, reportMember,
                    nullptr, nullptr, showHandEndMember};
}

namespace {

// What the frame on the screen was drawn from (the banner over it aside).
struct ShownFrame {
    bool valid;
    GameState game;
    int screenMode;
    int showTallyDetail;
    int titleRow;
};
ShownFrame shown = {};

bool sameAsShown(const GameState& state)
{
    return shown.valid && shown.screenMode == shell.screenMode && shown.showTallyDetail == shell.showTallyDetail &&
           shown.titleRow == shell.titleRow && std::memcmp(&shown.game, &state, sizeof state) == 0;
}

// The banner's rows of the frame as drawn, kept when a banner goes over them; and the
// same rows as last shown on a desktop, banner and all.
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

void drawScreen(const GameState& state)
{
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

void composeFrame(const GameState& state)
{
    drawScreen(state);
    presentFrame();
    shown = ShownFrame{true, state, shell.screenMode, shell.showTallyDetail, shell.titleRow};
}

void presentFrame()
{
    removeBanner();  // the banner of the last frame shown, over the same frame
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

// Waits until due (SDL ticks), if it is still ahead.
static void waitUntil(Uint32 due)
{
    Sint32 ahead = static_cast<Sint32>(due - SDL_GetTicks());
    if (ahead > 0)
        SDL_Delay(static_cast<Uint32>(ahead));
}

void holdFrames(int count)
{
    Uint32 start = SDL_GetTicks();
    for (int step = 0; step < count; ++step) {
        if (shell.quitRequested == 1 || quitPending())
            return;  // the program is closing: the rules play on unheld to the pass's end
        // The held screen changes only where a banner moves.
        if (step == 0)
            presentFrame();
        else
            presentBannerStep();
        if (holdStepMs > 0)
            waitUntil(start + Uint32(step + 1) * Uint32(holdStepMs));
        discardHeldInput();
        countHeldStep();
    }
}

void refreshFrame(const GameState& state)
{
    if (!sameAsShown(state))
        composeFrame(state);
    else
        presentBannerStep();
}

void requestRedraw()
{
    shown.valid = false;
}

void showTimedMessage(const GameState& state, Message kind, const char* text, int count)
{
    composeFrame(state);
    writeMessage(kind, text);
    requestRedraw();
    holdFrames(count);
}

void showHandSummary(const GameState& state, const HandPoints& points, const char* text, int count)
{
    composeFrame(state);
    drawHandSummary(state, points);
    if (text)
        writeMessage(Message::NewHand, text);
    requestRedraw();
    holdFrames(count);
}
