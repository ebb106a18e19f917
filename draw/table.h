// The match screen's playing area: the felt with its cards, and every player's panel.
#pragma once

#include "draw/layout.h"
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
// Every seated player's panel green, with the computer seats' labels and the human's
// controls; the current player's panel red over its green one. With tallyDetail the
// right seat's panel has its tab for the counter lines (three players), or each rival's
// panel its counter box (four).
void drawWaitingPanels(const GameState& state, bool tallyDetail = false);
void drawCurrentPanel(const GameState& state, bool tallyDetail = false);
// The same over the match screen's backdrop, copied from a backdrop of red panels.
void showCurrentPanel(const GameState& state, bool tallyDetail);
// Where a seat's label stands: the human's left of its hand, the top seat's above its
// total, the right seat's centred above its cards, the left seat's centred below them.
Point seatLabelPosition(const GameSettings& settings, int seat);
// The human's label: "Tú", or "Tu turno" on the human's move.
void drawHumanLabel(const GameState& state, bool yourTurn);
void drawTableCards(const GameState& state);
// The hands' cards; with tallyDetail, a rival's back under its counter box is left out
// (four players: the box is drawn with the panels).
void drawHandCards(const GameState& state, bool tallyDetail = false);
