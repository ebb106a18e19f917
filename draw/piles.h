// The small piles by the seats' panels: what each seat has taken this hand, with its
// count, and by the dealer the deck's remaining cards with the dealer's mark.
#pragma once

#include "draw/layout.h"
#include "game/state.h"

// Draws every seated player's taken pile (none while it has taken nothing) and count;
// by dealer's cards (-1: no hand dealt yet) the deck while it holds cards, its count, and
// the dealer's mark.
void drawPiles(const GameState& state, int dealer);
// One small pile at (x, y): three cards face down (deck) or face up (taken), on the
// current player's panel or another's; and forgetting the kept pictures of the piles.
void drawPile(Point at, bool faceDown, bool current);
void forgetKeptPiles();
// With four players and the counters shown: each rival's dark box in its own panel, under
// its counter lines (drawn with the panels, in their backdrops: the back of the card under
// it is not drawn); then, over box and lines, a card of its own that shows its face (the
// one it is playing), which the box must not hide.
void drawRivalCounterBoxes(const GameState& state);
void drawRivalShownFaces(const GameState& state);
// The hand slot of a rival's card under its box (four players), or -1.
int rivalCardUnderBox(const GameSettings& settings, int seat);
