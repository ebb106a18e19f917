// Moves as values: what a player may do with a hand card, and what doing it changes
// (cards taken or laid, sweeps, the achievements they earn).
#pragma once

#include <vector>

#include "game/captures.h"
#include "game/state.h"
#include "game/view.h"

// One move: a hand card, and the table cards it takes (none: the card is laid).
struct Move {
    int handSlot;    // 0-2
    SlotMask taken;  // table slots taken; 0 lays the card
};

inline bool operator==(const Move& a, const Move& b) { return a.handSlot == b.handSlot && a.taken == b.taken; }

// Every move the player to move may make: each capture worth fifteen, and each card
// laid. On a full table a card cannot be laid: only captures are allowed, and when no
// capture exists each card goes to its player's own pile instead.
std::vector<Move> legalMoves(const GameState& state);
// Plays a legal move for the player to move and passes the turn. A capture that sweeps
// the table is announced with a held "Escoba." before the turn passes.
void applyMove(GameState& state, const GameView& view, const Move& move);
// The occupied table slots.
SlotMask tableCardSlots(const GameState& state);
// Whether taking these table cards leaves the table empty: a sweep, for a capture or steal.
bool sweepsTable(const GameState& state, SlotMask taken);

// The parts of a move, for the turn rules that show a move before it is made.
// Takes table cards (and the played hand card) for player: see Taking.
enum class Taking {
    Capture,      // a capture or steal: a sweep when it empties the table
    DealerSweep,  // the four cards of a fresh deal worth fifteen: always a sweep
    LastCards,    // the cards left at a hand's end: never a sweep
};
void takeCards(GameState& state, const GameView& view, int player, SlotMask taken, int handSlot, Taking how);
// A capture with a hand card: the player becomes the last capturer, then takes the cards.
void captureWith(GameState& state, const GameView& view, int player, const Move& move);
// Lays a hand card into the lowest free table slot and remembers it as the last laid
// card. Returns the table slot, or -1 (and changes nothing) when the table is full.
int layHandCard(GameState& state, int player, int handSlot);
// A card that cannot be laid because all 21 table slots are occupied goes to its
// player's own pile (not a capture, never a sweep), so every turn still uses one card.
void takeUnlaidCard(GameState& state, const GameView& view, int player, int handSlot);
