// A finished match's results: the winner, every side's total, and the two choices
// (play again with the same options, back to the title); and the question, over a
// match, whether to leave it.
#pragma once

#include "game/state.h"

// Draws the results of the match the state ended, won by winningSide, in hands hands,
// over the whole screen.
void drawResultsScreen(const GameState& state, int winningSide, int hands);
// Writes the question whether to leave the match, with its answers, over what the
// screen shows.
void drawLeaveQuestion();
// The same question, asked on the title before a new match gives up the kept one: "¿Empezar
// otra?" over "La partida guardada se perderá", with the same answers in the same places.
void drawNewMatchQuestion();
