// Moves as values: what a player may do with a hand card, and the one path by which every
// move is played (a capture, a laid card, a steal), with the events it reports.
#pragma once

#include <vector>

#include "game/captures.h"
#include "game/events.h"
#include "game/state.h"

// Every move the player to move may make: first each steal (a set of table cards worth
// fifteen that holds the card laid last, before the turn proper; taking it leaves the
// turn with the stealer), then with a hand card each capture worth fifteen, and each card
// laid. On a full table a card cannot be laid: only captures are allowed, and when no
// capture exists each card goes to its player's own pile instead.
std::vector<Move> legalMoves(const GameState& state);
// Whether move is one of them.
bool isLegalMove(const GameState& state, const Move& move);
// The same moves, in the same order, each handed to a visitor: nothing is allocated.
struct MoveVisitor {
    void (*visit)(void* context, const Move& move);
    void* context;
};
void forEachLegalMove(const GameState& state, const MoveVisitor& visitor);
// Plays a move of the player to move and reports it (MovePlayed, or Steal), then what it
// earned. A capture or a laid card passes the turn; a steal does not: the stealer then
// plays its turn proper.
void applyMove(GameState& state, const EventSink& sink, const Move& move);
// The occupied table slots.
SlotMask tableCardSlots(const GameState& state);
// Whether taking these table cards leaves the table empty: a sweep, for a capture or steal.
bool sweepsTable(const GameState& state, SlotMask taken);

// How table cards (and a played hand card) go into a player's tally.
enum class Taking {
    Capture,  // a capture or steal: a sweep when it empties the table
    DealerSweep,  // the four cards of a fresh deal worth fifteen: always a sweep
    LastCards,  // the cards left at a hand's end: never a sweep
};
// Takes the table cards in taken (and the hand card in handSlot, unless -1) for player,
// noting in event which cards went and whether it was a sweep, and in earned what the
// taking earned.
void takeCards(GameState& state, int player, SlotMask taken, int handSlot, Taking how, GameEvent& event,
               Earned& earned);
