// The computer player. A steal takes a set of table cards worth fifteen that contains
// the card just laid (a capture its layer missed); then the best capture by the weighted
// search, or without one a card laid by the first lay rule that applies. Every part is
// shown for a while before its cards move.
#include "game/computer.h"

#include "game/deal.h"

namespace {

constexpr int ShowMoveSteps = 150;

void markTableCards(GameState& state, SlotMask cards)
{
    for (int slot = 0; slot < TableSlots; ++slot)
        if ((cards >> slot) & 1u)
            state.table.slots[slot].selected = 1;
}

// The move as it stands, its cards marked; a sweep says so over it, in the same hold.
void showMove(const GameState& state, const GameView& view, bool sweep)
{
    viewShowState(view, state);
    if (sweep)
        viewWriteOver(view, Message::Sweep, "Escoba.");
    viewHold(view, ShowMoveSteps);
}

void stealIfPossible(GameState& state, const GameView& view, int player)
{
    SlotMask steal = state.lastLaidSlot == NoSlot ? 0 : findSteal(state);
    if (steal == 0)
        return;
    markTableCards(state, steal);
    showMove(state, view, sweepsTable(state, steal));
    takeCards(state, view, player, steal, -1, Taking::Capture);
}

void captureShown(GameState& state, const GameView& view, int player, const Move& move)
{
    state.hands[player].slots[move.handSlot].selected = 1;
    markTableCards(state, move.taken);
    showMove(state, view, sweepsTable(state, move.taken));
    captureWith(state, view, player, move);
}

void layShown(GameState& state, const GameView& view, int player, int handSlot)
{
    if (handSlot < 0)
        return;
    int tableSlot = layHandCard(state, player, handSlot);
    if (tableSlot < 0) {
        takeUnlaidCard(state, view, player, handSlot);
        return;
    }
    Card& laid = state.table.slots[tableSlot];
    laid.selected = 1;
    showMove(state, view, false);
    laid.selected = 0;
}

} // namespace

Move chooseComputerMove(const GameState& state, int player, const RandomSource& random)
{
    Capture best = findBestCapture(state, player);
    if (best.handSlot >= 0)
        return Move{best.handSlot, best.taken};
    return Move{chooseCardToLay(state, player, random), 0};
}

void playComputerTurn(GameState& state, const GameView& view, const RandomSource& random, int player)
{
    stealIfPossible(state, view, player);
    Move move = chooseComputerMove(state, player, random);
    if (move.taken != 0)
        captureShown(state, view, player, move);
    else
        layShown(state, view, player, move.handSlot);
}

int laySafeLow(const GameState& state, int player)
{
    int best = 0, choice = -1;
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = state.hands[player].slots[slot];
        if (!isOccupied(c))
            continue;
        int total = tableSum(state) + cardValue(c);
        if (total == best && c.suit != Coins)
            choice = slot;
        if (total <= 4 && total > best) {
            best = total;
            choice = slot;
        }
    }
    return choice;
}

int layOverFifteen(const GameState& state, int player)
{
    int first = -1, lastPlain = -1;
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = state.hands[player].slots[slot];
        if (!isOccupied(c) || tableSum(state) + cardValue(c) <= CaptureSum)
            continue;
        if (first < 0)
            first = slot;
        if (c.suit != Coins && c.rank != SevenRank)
            lastPlain = slot;
    }
    return lastPlain >= 0 ? lastPlain : first;
}

int layOddValue(const GameState& state, int player)
{
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = state.hands[player].slots[slot];
        if (isOccupied(c) && cardValue(c) % 2 == 1)
            return slot;
    }
    return -1;
}

int chooseCardToLay(const GameState& state, int player, const RandomSource& random)
{
    int (*const rules[])(const GameState&, int) = {lastKingSlot, laySafeLow, layOverFifteen, layOddValue};
    for (auto rule : rules) {
        int slot = rule(state, player);
        if (slot >= 0)
            return slot;
    }
    if (handCardCount(state, player) == 0)
        return -1;
    for (;;) {
        int slot = nextRandom(random) % HandSlots;
        if (isOccupied(state.hands[player].slots[slot]))
            return slot;
    }
}
