// The match screen as a whole (table, hands, score lines) and messages written over it.
#pragma once

#include "game/state.h"
#include "game/view.h"

// Draws the whole match screen over the whole screen; with tallyDetail also every
// side's counter lines.
void drawMatchScreen(const GameState& state, bool tallyDetail);
// Every side's five counter lines.
void drawTallyDetail(const GameState& state);
// Every side's "Total: %i" line.
void drawTotals(const GameState& state);
// Writes a message of the rules in white on a dark box at its place, over what the
// screen shows now.
void writeMessage(Message kind, const char* text);
