// Building, shuffling and dealing the deck: a new hand, and three more cards each.
#pragma once

// Starts a hand: clears table, hands and per-hand counters, shuffles, and deals three
// cards to every player from currentPlayer on, then four to the table.
void newHand();
// Deals three more cards to every player from currentPlayer on; announces the last deal.
void refillHands();
