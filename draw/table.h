// The match screen's playing area: the felt with its cards, and every player's panel.
#pragma once

#include "game/state.h"

// Draws the felt and table slots 0-11 into the screen.
void drawTable(const GameState& state);
// Draws the panels and hands of every seated player; the current player's panel is red.
void drawHands(const GameState& state);
// The parts of those that stay put (felt, panels) and those that change (the cards, the
// current player's red panel). No card lies over another seat's panel or off the felt,
// and no panel over another or the felt, so drawing every part that stays first gives
// the same pixels.
void drawFelt();
void drawPanels(const GameState& state);
// Every seated player's panel green; the current player's panel red over its green one.
void drawWaitingPanels(const GameState& state);
void drawCurrentPanel(const GameState& state);
// The same over the match screen's backdrop, copied from a backdrop of red panels.
void showCurrentPanel(const GameState& state);
void drawTableCards(const GameState& state);
void drawHandCards(const GameState& state);
