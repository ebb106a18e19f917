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

// How the match screen shows the game beyond the state: what the player asked to see
// and what the moment says.
struct MatchLook {
    bool tallyDetail = false;  // every side's counter lines too
    bool yourTurn = false;  // the human's panel says "Tu turno"
    int hintSlot = -1;  // the hand card the hint marks, or -1
    int dealer = -1;  // who deals the hand: the deck and the mark by its cards
};

// Draws the whole match screen over the whole screen: the table, the seats with their
// labels and the human's controls, the taken piles and the deck, the score lines.
void drawMatchScreen(const GameState& state, const MatchLook& look);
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
