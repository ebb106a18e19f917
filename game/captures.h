// Sets of table cards worth fifteen: the weighted search for the best capture of a hand,
// the steal of a missed fifteen, and every capture a hand card can make. The searches
// return exactly what trying every subset of the table in mask order would.
#pragma once

#include <cstdint>
#include <vector>

#include "game/state.h"

// A set of table slots: bit s stands for table slot s.
using SlotMask = uint32_t;

// One capture: a hand card and the table cards it takes.
struct Capture {
    int handSlot;  // the hand card that plays, or -1 when there is no capture
    SlotMask taken;  // the table slots taken
    int score;  // the weighted worth of every card involved
    int hasSevenOfCoins;  // 1 when the played card or a taken card is the seven of coins
};

// Which scoring points can still change hands (most cards, coins, sevens): a category
// is open while the runner-up, given every card still out, could reach the leader.
struct OpenCategories {
    bool cards, coins, sevens;
};
OpenCategories testCategories(const GameState& state);
// What taking a card is worth to the search: 25 while cards are open, 100 more for a coin
// while coins are open, 250 more for a seven while sevens are open.
int cardWeight(const Card& card, const OpenCategories& open);

// The best capture for player's hand: the seven of coins first, then the score; among
// equals the lower hand slot, then the set found first. handSlot -1 when none exists.
Capture findBestCapture(const GameState& state, int player);
// Whether any hand card of player can capture at all.
bool hasCapture(const GameState& state, int player);
// The first set of table cards worth 15 that holds the last laid card, or 0.
SlotMask findSteal(const GameState& state);
// Every set of table cards worth exactly sum (1-15), each once, in a fixed order.
std::vector<SlotMask> setsWorth(const GameState& state, int sum);
// The same sets, in the same order, each handed to a visitor as it is found: nothing is
// allocated (the searches of the computer players list moves this way).
struct SetVisitor {
    void (*visit)(void* context, SlotMask set);
    void* context;
};
void forEachSetWorth(const GameState& state, int sum, const SetVisitor& visitor);
