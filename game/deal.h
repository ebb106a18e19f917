// The deck and the deals: a new match, a new hand, three more cards each, and what the
// last deal of a hand asks of its dealer.
#pragma once

#include "game/random.h"
#include "game/state.h"
#include "game/events.h"

// Starts a hand: clears table, hands and per-hand counters, shuffles, and deals three
// cards to every player from currentPlayer on, then four to the table.
void newHand(GameState& state, const RandomSource& random);
// Deals three more cards to every player from currentPlayer on, and reports it
// (CardsDealt, with lastDeal when the deck is now empty).
void refillHands(GameState& state, const EventSink& sink);
// In the last deal, the dealer holding two cards (everyone else one) should lay a king
// now: the hand slot of that king, or -1.
int lastKingSlot(const GameState& state, int player);
// The same from what a player may know: its hand, the cards all players hold between
// them, the number of players and the deck's position.
int lastKingSlotOf(const Hand& hand, int cardsHeld, int playerCount, int nextCard);
