// The human's move: touching table cards selects them, touching a hand card plays it.
#pragma once

// Acts on a touch at (pointerX, pointerY) during the human's turn: toggles the touched
// table card, then plays the touched hand card.
void onGameTouch();
// Resolves the hand card just touched: lay it, capture fifteen, or withdraw it.
void resolveHumanMove();

// Where the human touches a table slot (0-17) or a hand slot (0-2): the touch areas.
struct TouchArea {
    int left, top, width, height;
};
TouchArea tableTouchArea(int slot);
TouchArea handTouchArea(int slot);
