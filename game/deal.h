// The deck and the deals: a hand's deal as a value, the program's shuffle that makes one,
// a new hand, three more cards each, and what the last deal of a hand asks of its dealer.
#pragma once

#include "game/events.h"
#include "game/random.h"
#include "game/state.h"

// A hand's deal, as the rules receive it: the 40 cards in the order they are dealt, and
// the player who opens the hand.
struct HandDeal {
    Deck deck;  // its cards; nextCard is not read (dealing starts at the first)
    int opener;
};

// The deck built in suit and rank order and shuffled by 10000 exchanges of two positions
// drawn from random (the program's C library rand: a seed gives the same cards).
Deck shuffledDeck(const RandomSource& random);
// Whether deck holds each of the 40 cards once, none highlighted.
bool isWholeDeck(const Deck& deck);
// Starts a hand with deck as dealt: clears table, hands and per-hand counters, and deals
// three cards to every player from currentPlayer on, then four to the table.
void newHand(GameState& state, const Deck& deck);
// Deals three more cards to every player from currentPlayer on, and reports it
// (CardsDealt, with lastDeal when the deck is now empty).
void refillHands(GameState& state, const EventSink& sink);
// In the last deal, the dealer holding two cards (everyone else one) should lay a king
// now: the hand slot of that king, or -1.
int lastKingSlot(const GameState& state, int player);
// The same from what a player may know: its hand, the cards all players hold between
// them, the number of players and the deck's position.
int lastKingSlotOf(const Hand& hand, int cardsHeld, int playerCount, int nextCard);
