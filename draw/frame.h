// Whole frames: the title or match screen with its score lines, and held screens.
#pragma once

#include <SDL.h>

// Milliseconds of one hold step: 10 in play; tests and self-play set 0.
extern int holdStepMs;
// Told the text of every held message (nullptr: nobody listens). Used by self-play.
extern void (*messageObserver)(const char* text);

// Clears target, draws the screen of the current mode and the pending banner, and flips.
void composeFrame(SDL_Surface* target);
// Every side's five counter lines (match screen, while showTallyDetail is 1).
void drawTallyDetail();
// Every side's "Total: %i" line.
void drawTotals();
// Shows the screen as it is for count steps, keeping the achievement banner moving.
void holdFrames(int count);
// A fresh frame with text in white at (x, y), held for count steps.
void showTimedMessage(const char* text, int x, int y, int count);
// Writes a message in white at (x, y) over what the screen shows now.
void writeOverScreen(const char* text, int x, int y);
