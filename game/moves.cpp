// The legal moves of the player to move, and the effects of a move on the game.
#include "game/moves.h"

#include "game/triggers.h"

namespace {

constexpr int SweepMessageSteps = 100;

void countAndEmpty(GameState& state, int player, Card& card)
{
    countTakenCard(state, player, card);
    emptySlot(card);
}

void addCapturesWith(const GameState& state, int handSlot, std::vector<Move>& moves)
{
    const Card& card = state.hands[state.currentPlayer].slots[handSlot];
    for (SlotMask taken : setsWorth(state, CaptureSum - cardValue(card)))
        moves.push_back(Move{handSlot, taken});
}

} // namespace

std::vector<Move> legalMoves(const GameState& state)
{
    std::vector<Move> moves;
    const Hand& hand = state.hands[state.currentPlayer];
    for (int slot = 0; slot < HandSlots; ++slot)
        if (isOccupied(hand.slots[slot]))
            addCapturesWith(state, slot, moves);
    bool tableFull = firstFreeSlot(state) < 0;
    if (tableFull && !moves.empty())
        return moves;
    for (int slot = 0; slot < HandSlots; ++slot)
        if (isOccupied(hand.slots[slot]))
            moves.push_back(Move{slot, 0});
    return moves;
}

void applyMove(GameState& state, const GameView& view, const Move& move)
{
    int player = state.currentPlayer;
    if (move.taken != 0) {
        captureWith(state, view, player, move);
        if (tableCardCount(state) == 0)
            viewShowMessage(view, state, Message::Sweep, "Escoba.", SweepMessageSteps);
    } else if (layHandCard(state, player, move.handSlot) < 0)
        takeUnlaidCard(state, view, player, move.handSlot);
    advanceTurn(state);
}

SlotMask tableCardSlots(const GameState& state)
{
    SlotMask occupied = 0;
    for (int slot = 0; slot < TableSlots; ++slot)
        if (isOccupied(state.table.slots[slot]))
            occupied |= 1u << slot;
    return occupied;
}

bool sweepsTable(const GameState& state, SlotMask taken)
{
    return taken != 0 && taken == tableCardSlots(state);
}

void takeCards(GameState& state, const GameView& view, int player, SlotMask taken, int handSlot, Taking how)
{
    for (int slot = 0; slot < TableSlots; ++slot)
        if ((taken >> slot) & 1u)
            countAndEmpty(state, player, state.table.slots[slot]);
    if (how == Taking::DealerSweep) {
        // always a sweep, reported before the counts are checked
        state.tallies[player].sweeps += 1;
        checkDealerSweepAchievements(state, view, player);
    }
    checkTakenAchievements(state, view);
    if (handSlot >= 0) {
        countAndEmpty(state, player, state.hands[player].slots[handSlot]);
        checkTakenAchievements(state, view);
    }
    if (how == Taking::Capture && tableCardCount(state) == 0) {
        state.tallies[player].sweeps += 1;
        checkSweepAchievements(state, view, player);
    }
}

void captureWith(GameState& state, const GameView& view, int player, const Move& move)
{
    state.lastCapturer = player;
    takeCards(state, view, player, move.taken, move.handSlot, Taking::Capture);
}

int layHandCard(GameState& state, int player, int handSlot)
{
    int tableSlot = firstFreeSlot(state);
    if (tableSlot < 0)
        return -1;
    Card& held = state.hands[player].slots[handSlot];
    state.table.slots[tableSlot] = Card{held.suit, held.rank, 0};
    emptySlot(held);
    state.lastLaidSlot = tableSlot;
    return tableSlot;
}

void takeUnlaidCard(GameState& state, const GameView& view, int player, int handSlot)
{
    Card& held = state.hands[player].slots[handSlot];
    held.selected = 0;
    countAndEmpty(state, player, held);
    checkTakenAchievements(state, view);
}
