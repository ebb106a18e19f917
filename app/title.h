// The title and options screen: players, target score, rules, exit and play.
#pragma once

#include <SDL.h>

// Draws the title screen with the options as they stand.
void drawTitleScreen(SDL_Surface* target);
// Acts on a touch released at (pointerX, pointerY) while the title screen shows.
void handleTitleTouch();
// Starts a match with the current options: random opener, first deal, computer turns.
void startMatch();
