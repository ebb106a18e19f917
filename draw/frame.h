// The match screen as a whole (table, hands, score lines) and messages written over it.
#pragma once

#include "draw/layout.h"
#include "draw/messages.h"
#include "game/state.h"

// One score text of the match screen and where it is drawn.
struct ScoreLine {
    char text[24];
    Point at;
};
// Three sides of five counter lines at most.
constexpr int MaxCounterLines = 15;

// Draws the whole match screen over the whole screen; with tallyDetail also every
// side's counter lines.
void drawMatchScreen(const GameState& state, bool tallyDetail);
// Every side's five counter lines.
void drawTallyDetail(const GameState& state);
// Every side's "Total: %i" line.
void drawTotals(const GameState& state);
// The counter lines that drawTallyDetail draws, and the total lines of drawTotals; each
// fills lines and returns how many there are.
int counterLines(const GameState& state, ScoreLine lines[MaxCounterLines]);
int totalLines(const GameState& state, ScoreLine lines[3]);
// Writes a message of the rules in white on a dark box at its place, over what the
// screen shows now.
void writeMessage(Message kind, const char* text);
