// The end of a hand (last table cards, the hand's points) and the match winner.
#pragma once

#include "game/events.h"
#include "game/points.h"
#include "game/state.h"

// Gives every card left on the table to the player who captured last, and reports it
// (LastCards) with what it earned.
void awardLastCards(GameState& state, const EventSink& sink);
// The points the hand as played gives each side, from the per-hand counters alone (the
// totals are not read), so it gives the same before and after scoreHand.
HandPoints scoreHandPoints(const GameState& state);
// Adds the hand's points (scoreHandPoints) to the match totals, pairs' points to tallies
// 0 and 1, and returns them; what the hand earned over the match goes into earned.
HandPoints scoreHand(GameState& state, Earned& earned);
// Whether side holds the highest count of cards, coins or sevens (the counter) together
// with another player or pair, so that nobody gets that point: the count compared as
// scoring compares it (cards per side, coins and sevens per player).
bool sharesTheMost(const GameState& state, int side, int32_t PlayerTally::*counter);
// The player whose total is at least the target and alone at the top, or -1.
int findMatchWinner(const GameState& state);
