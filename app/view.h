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
// Draws the screen of the current mode for state and the pending banner, flips.
void composeFrame(const GameState& state);
// Puts the pending achievement banner over the screen as drawn and shows it: the one
// place where a frame reaches the display.
void presentFrame();
// Shows the screen as it is for count steps of holdStepMs of wall time each (the time
// the showing takes counts toward it), keeping the achievement banner moving. Touches
// released meanwhile are dropped (they belong to no turn), and so are pointer motions;
// a window close request cuts the hold short.
void holdFrames(int count);
// Composes and shows a frame of state unless it would be the frame already showing:
// nothing changed in the game or the screen mode and no banner is moving.
void refreshFrame(const GameState& state);
// The next refreshFrame draws even if nothing seems to have changed (the window was
// uncovered, resized, or a screen changed something refreshFrame does not see).
void requestRedraw();
// A fresh frame with a message of the rules over it, held for count steps.
void showTimedMessage(const GameState& state, Message kind, const char* text, int count);
// A fresh frame with the hand's points over the table and, when text is not null, the
// hand-end line written over it, held for count steps.
void showHandSummary(const GameState& state, const HandPoints& points, const char* text, int count);
