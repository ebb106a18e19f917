// The computer player: a steal of a missed fifteen, the best capture by a weighted
// search, or a card laid by a fixed chain of rules. It decides from what its seat sees.
#pragma once

#include "game/captures.h"
#include "game/events.h"
#include "game/players.h"
#include "game/random.h"
#include "game/state.h"

// The computer player, for a seat.
SeatPlayer computerPlayer();
// The program's seats: seat 0 answered by input (the human), every other seat by the
// computer player.
Seats humanAgainstComputers();
// The computer's move for what its seat sees: the steal, when the card just laid and
// others make fifteen; otherwise its turn proper (chooseTurnMove).
Move chooseComputerMove(const Observation& seen, const RandomSource& random);
// The turn proper: the best capture, or else the card chosen to lay.
Move chooseTurnMove(const Observation& seen, const RandomSource& random);
// The hand slot to lay when no capture exists: the first rule below that yields a slot,
// else a random occupied slot; -1 for an empty hand.
int chooseCardToLay(const Observation& seen, const RandomSource& random);
// The same from the seat's hand and the table in state, cardsHeld being the cards all
// players hold between them (a search plays it on the worlds it samples).
int chooseCardToLayFrom(const GameState& state, int player, int cardsHeld, const RandomSource& random);
int laySafeLow(const GameState& state, int player);
int layOverFifteen(const GameState& state, int player);
// The same with the table's sum given (table).
int laySafeLowOn(const GameState& state, int player, int table);
int layOverFifteenOn(const GameState& state, int player, int table);
int layOddValue(const GameState& state, int player);
