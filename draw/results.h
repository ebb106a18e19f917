// A finished match's results: the winner, every side's points hand by hand and its
// total, the two choices (play again with the same options, back to the title) and the
// review; and the question, over a
// match, whether to leave it.
#pragma once

#include "game/record.h"
#include "game/state.h"

// Draws the results of the match the state ended, won by winningSide, as its record
// tells it, over the whole screen: every side's points hand by hand (the last eight
// hands when there were more) and its total, and the way to the review.
void drawResultsScreen(const GameState& state, int winningSide, const MatchRecord& record);
// Writes the question whether to leave the match, with its answers, over what the
// screen shows.
void drawLeaveQuestion();
// The same question, asked on the title before a new match gives up the kept one: "¿Empezar
// otra?" over "La partida guardada se perderá", with the same answers in the same places.
void drawNewMatchQuestion();
