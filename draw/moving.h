// The frames of cards that move: the still picture under them kept once (the screen as
// it will stand without the moving cards), and at every frame only what changed drawn
// over it: the cards where they were put back from the kept picture, the cards where they
// now are drawn, and the table's flash. The frame's changed rows are what is shown.
#pragma once

#include <SDL.h>

#include "draw/backdrop.h"
#include "draw/motion.h"

// Where the last frame drew each card (w 0: not drawn), and the flash.
struct MovingPicture {
    Backdrop still;  // the picture without the moving cards
    bool kept = false;
    SDL_Rect drawn[MaxCardMotions] = {};
    int lookShown[MaxCardMotions] = {};  // its face (1) and its shade (2), as drawn
    bool flashShown = false;
};

// The rows a frame changed: top to bottom - 1 (none when top >= bottom).
struct ChangedRows {
    int top = 0, bottom = 0;
};

// Keeps the canvas as it stands as the still picture of an animation that starts now
// (nothing of it drawn yet). False when no picture can be kept (no memory): frames then
// draw the cards over whatever the canvas holds.
bool keepStillPicture(MovingPicture& picture);
// Draws the animation's frame at t over the canvas, which holds the last frame drawn
// (or the still picture itself, at the first): returns the rows changed. From the
// animation's length on it is its end state: every card where it stays, none marked.
ChangedRows drawMovingFrame(MovingPicture& picture, const Animation& animation, int t);
// Forgets the kept picture (a new screen, the end of the run).
void forgetStillPicture(MovingPicture& picture);
