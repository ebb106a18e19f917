// The program's view: frames, held screens and messages on the screen, with the
// achievement banner drawn over every one of them.
#include "app/view.h"

#include <cstdlib>

#include "achievements/achievements.h"
#include "app/display.h"
#include "app/session.h"
#include "draw/canvas.h"
#include "draw/frame.h"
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
void writeOverMember(void*, Message kind, const char* text) { writeMessage(kind, text); }
void reportMember(void*, int achievement) { expUnlock(achievement); }

} // namespace

const RandomSource gameRandom = {cLibraryRand, nullptr};

GameView programView()
{
    return GameView{nullptr, showStateMember, holdMember, showMessageMember, writeOverMember, reportMember,
                    nullptr, nullptr};
}

void composeFrame(const GameState& state)
{
    SDL_FillRect(canvas.screen, nullptr, 0);
    if (shell.screenMode == Title) {
        drawTitleScreen(state.settings);
        if (shell.titleRow >= 0 && !display.handheld)
            drawTitleRowMarker(shell.titleRow);  // keys are a desktop's; the console shows nothing new
    }
    if (shell.screenMode == Playing)
        drawMatchScreen(state, shell.showTallyDetail == 1);
    presentFrame();
}

void presentFrame()
{
    notifierDraw();
    presentCanvas();
}

void holdFrames(int count)
{
    for (int step = 0; step < count; ++step) {
        if (shell.quitRequested == 1 || quitPending())
            return;  // the program is closing: the rules play on unheld to the pass's end
        presentFrame();
        if (holdStepMs > 0)
            SDL_Delay(holdStepMs);
    }
}

void showTimedMessage(const GameState& state, Message kind, const char* text, int count)
{
    composeFrame(state);
    writeMessage(kind, text);
    holdFrames(count);
}
