// The program's view of the game: whole frames composed and flipped, held screens that
// keep the achievement banner moving, and the rules' messages; achievements go to the
// achievement service.
#pragma once

#include "game/random.h"
#include "game/view.h"

// Milliseconds of one hold step: 10 in play; tests and self-play set 0.
extern int holdStepMs;
// The view the shell hands to the rules: the program's own unless a tool replaces it.
extern GameView gameView;
// The C library's rand, seeded once at start-up.
extern const RandomSource gameRandom;

// The program's view: each member below, and achievements reported to the service.
GameView programView();
// Draws the screen of the current mode for state, anew over the whole canvas, and
// shows nothing yet.
void drawScreen(const GameState& state);
// Draws the screen of the current mode for state and shows it with the banner over it.
void composeFrame(const GameState& state);
// Shows the whole canvas, drawn anew (drawScreen) or written over since the last frame
// shown, with the achievement banner's step of now over it. What lies under the
// banner's rows is kept first, so that the banner can move on without the frame being
// drawn again; whatever is written over a shown frame therefore stays above the
// banner's rows (notifierTopRow), as every message and the hand summary do.
void presentFrame();
// While only the banner moves over a frame that does not change: puts back the frame's
// rows under it, draws its next step there and shows those rows only (unless they look
// as they did). Once a banner has gone, its rows are put back and shown once more.
// Nothing at all while no banner shows.
void presentBannerStep();
// Shows the screen as it is for count steps of holdStepMs of wall time each (the time
// the showing takes counts toward it), keeping the achievement banner moving. Touches
// released meanwhile are dropped (they belong to no turn), and so are pointer motions;
// a window close request cuts the hold short.
void holdFrames(int count);
// Shows the frame of state: composed and shown whole when the game or the screen mode
// changed, or else only the banner's rows when a banner is moving (presentBannerStep).
// The main loop calls it at every pass.
void refreshFrame(const GameState& state);
// The next refreshFrame draws even if nothing seems to have changed (the window was
// uncovered, resized, or a screen changed something refreshFrame does not see).
void requestRedraw();
// A fresh frame with a message of the rules over it, held for count steps.
void showTimedMessage(const GameState& state, Message kind, const char* text, int count);
// A fresh frame with the hand's points over the table and, when text is not null, the
// hand-end line written over it, held for count steps.
void showHandSummary(const GameState& state, const HandPoints& points, const char* text, int count);
