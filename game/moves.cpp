// The legal moves of the player to move, and the one path that plays every move.
#include "game/moves.h"

#include "game/triggers.h"

namespace {

void countAndEmpty(GameState& state, int player, Card& card)
{
    countTakenCard(state, player, card);
    emptySlot(card);
}

// The captures of one hand card, handed on as moves; counts them.
struct CaptureLister {
    const MoveVisitor& visitor;
    int handSlot;
    int count;
};

void visitCapture(void* context, SlotMask taken)
{
    CaptureLister& lister = *static_cast<CaptureLister*>(context);
    lister.visitor.visit(lister.visitor.context, Move{lister.handSlot, taken});
    lister.count += 1;
}

// The sets worth fifteen that hold the last laid card, handed on as steals.
struct StealLister {
    const MoveVisitor& visitor;
    int laidSlot;
};

void visitSteal(void* context, SlotMask taken)
{
    StealLister& lister = *static_cast<StealLister*>(context);
    if ((taken >> lister.laidSlot) & 1u)
        lister.visitor.visit(lister.visitor.context, stealOf(taken));
}

// A laid card taken since leaves its slot empty (a card laid after it would be the last
// laid one): then there is nothing to steal.
void forEachSteal(const GameState& state, const MoveVisitor& visitor)
{
    int laid = state.lastLaidSlot;
    if (laid < 0 || laid >= TableSlots || !isOccupied(state.table.slots[laid]))
        return;
    StealLister lister{visitor, laid};
    forEachSetWorth(state, CaptureSum, SetVisitor{visitSteal, &lister});
}

struct MoveFinder {
    Move wanted;
    bool found;
};

void findMove(void* context, const Move& move)
{
    MoveFinder& finder = *static_cast<MoveFinder*>(context);
    finder.found = finder.found || move == finder.wanted;
}

void appendMove(void* context, const Move& move)
{
    static_cast<std::vector<Move>*>(context)->push_back(move);
}

// Lays a hand card into the lowest free table slot and remembers it as the last laid
// card. Returns the table slot, or -1 (and changes nothing) when the table is full.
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

// A card that cannot be laid because all 21 table slots are occupied goes to its
// player's own pile (not a capture, never a sweep), so every turn still uses one card.
void takeUnlaidCard(GameState& state, int player, int handSlot, Earned& earned)
{
    Card& held = state.hands[player].slots[handSlot];
    held.selected = 0;
    countAndEmpty(state, player, held);
    checkTakenAchievements(state, earned);
}

}  // namespace

std::vector<Move> legalMoves(const GameState& state)
{
    std::vector<Move> moves;
    forEachLegalMove(state, MoveVisitor{appendMove, &moves});
    return moves;
}

bool isLegalMove(const GameState& state, const Move& move)
{
    MoveFinder finder{move, false};
    forEachLegalMove(state, MoveVisitor{findMove, &finder});
    return finder.found;
}

void forEachLegalMove(const GameState& state, const MoveVisitor& visitor)
{
    forEachSteal(state, visitor);
    const Hand& hand = state.hands[state.currentPlayer];
    int captures = 0;
    for (int slot = 0; slot < HandSlots; ++slot)
        if (isOccupied(hand.slots[slot])) {
            CaptureLister lister{visitor, slot, 0};
            forEachSetWorth(state, CaptureSum - cardValue(hand.slots[slot]), SetVisitor{visitCapture, &lister});
            captures += lister.count;
        }
    bool tableFull = firstFreeSlot(state) < 0;
    if (tableFull && captures > 0)
        return;
    for (int slot = 0; slot < HandSlots; ++slot)
        if (isOccupied(hand.slots[slot]))
            visitor.visit(visitor.context, Move{slot, 0});
}

void applyMove(GameState& state, const EventSink& sink, const Move& move)
{
    int player = state.currentPlayer;
    GameEvent event;
    event.kind = isSteal(move) ? EventKind::Steal : EventKind::MovePlayed;
    event.player = player;
    event.move = move;
    Earned earned{};
    if (isSteal(move)) {
        // A steal changes neither the last capturer nor the last laid card.
        takeCards(state, player, move.taken, -1, Taking::Capture, event, earned);
        reportEvent(sink, state, event);
        reportEarned(sink, state, earned);
        return;
    }
    Card& held = state.hands[player].slots[move.handSlot];
    event.played = Card{held.suit, held.rank, 0};
    if (move.taken != 0) {
        state.lastCapturer = player;
        takeCards(state, player, move.taken, move.handSlot, Taking::Capture, event, earned);
    } else {
        event.laidSlot = layHandCard(state, player, move.handSlot);
        if (event.laidSlot < 0)
            takeUnlaidCard(state, player, move.handSlot, earned);
    }
    advanceTurn(state);
    reportEvent(sink, state, event);
    reportEarned(sink, state, earned);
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

void takeCards(GameState& state, int player, SlotMask taken, int handSlot, Taking how, GameEvent& event, Earned& earned)
{
    event.taken = taken;
    for (int slot = 0; slot < TableSlots; ++slot)
        if ((taken >> slot) & 1u) {
            Card& card = state.table.slots[slot];
            event.takenCards[slot] = Card{card.suit, card.rank, 0};
            countAndEmpty(state, player, card);
        }
    if (how == Taking::DealerSweep) {
        // always a sweep, earned before the counts are checked
        state.tallies[player].sweeps += 1;
        event.sweep = true;
        checkDealerSweepAchievements(state, earned, player);
    }
    checkTakenAchievements(state, earned);
    if (handSlot >= 0) {
        countAndEmpty(state, player, state.hands[player].slots[handSlot]);
        checkTakenAchievements(state, earned);
    }
    if (how == Taking::Capture && tableCardCount(state) == 0) {
        state.tallies[player].sweeps += 1;
        event.sweep = true;
        checkSweepAchievements(state, earned, player);
    }
}
