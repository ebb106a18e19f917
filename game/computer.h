// The computer players: a steal of a missed fifteen, the best capture by an exhaustive
// weighted search, or a card laid by a fixed chain of rules.
#pragma once

#include <cstdint>

#include "game/state.h"

// One capture found by the search.
struct CaptureCandidate {
    int handSlot;         // the hand card that plays
    uint32_t mask;        // the table cards taken: bit j is entry j of tableCards
    int score;            // the weighted worth of every card involved
    int hasSevenOfCoins;  // 1 when the played card or a taken card is the seven of coins
};

// The searches' scratch space; meaningless between turns.
struct SearchWorkspace {
    Card tableCards[TableSlots];   // copies of the occupied table cards in slot order
    int tableCardCount;            // n: how many of tableCards are in use
    int pickMask[TableSlots];      // the set being tried; after a search, the chosen set
    CaptureCandidate best;         // the best capture found so far
    int candidateCount;            // captures found by the last search, in finding order
    int chosenCandidate;           // finding-order index of the chosen capture, or -1
};

extern SearchWorkspace search;

// Plays one whole computer turn for player 1-3 (steal, then capture or lay); the turn
// driver passes the turn afterwards.
void playComputerTurn(int player);
// A set of table cards adding up to 15 that includes the last laid card; in pickMask.
bool findSteal();
// The best capture for player's hand; in search.best, chosenCandidate and pickMask.
bool findBestCapture(int player);
// The hand slot to lay when no capture exists.
int chooseCardToLay(int player);
int laySafeLow(int player);
int layOverFifteen(int player);
int layOddValue(int player);
