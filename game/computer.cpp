// The computer player. A steal takes a set of table cards worth fifteen that contains
// the card just laid (a capture its layer missed); then the best capture by the weighted
// search, or without one a card laid by the first lay rule that applies.
#include "game/computer.h"

#include "game/deal.h"

namespace {

// The context goes unused because the choice depends only on seen and random, so computerPlayer
// can pass nullptr.
Move chooseAsComputer(void*, const Observation& seen, const RandomSource& random)
{
    return chooseComputerMove(seen, random);
}

}  // namespace

SeatPlayer computerPlayer()
{
    return SeatPlayer{chooseAsComputer, nullptr};
}

Seats humanAgainstComputers()
{
    Seats seats{};
    seats.seat[0] = InputPlayer;
    // Fills the seats up to MaxPlayers, not just those in play, so the result holds for any player
    // count.
    for (int seat = 1; seat < MaxPlayers; ++seat)
        seats.seat[seat] = computerPlayer();
    return seats;
}

Move chooseComputerMove(const Observation& seen, const RandomSource& random)
{
    // A steal is returned alone, before any capture is looked for; the turn proper then takes
    // another call.
    SlotMask steal = seen.state.lastLaidSlot == NoSlot ? 0 : findSteal(seen.state);
    if (steal != 0)
        return stealOf(steal);
    return chooseTurnMove(seen, random);
}

Move chooseTurnMove(const Observation& seen, const RandomSource& random)
{
    Capture best = findBestCapture(seen.state, seen.seat);
    if (best.handSlot >= 0)
        return Move{best.handSlot, best.taken};
    return Move{chooseCardToLay(seen, random), 0};
}

int laySafeLow(const GameState& state, int player)
{
    return laySafeLowOn(state, player, tableSum(state));
}

int laySafeLowOn(const GameState& state, int player, int table)
{
    // Keeps the highest total that stays at 4 or less. On a tie a later card replaces the choice
    // unless it is a coin: with 1 on the table and cards worth 3 (coins), 2 and 3 (another suit),
    // the totals 4, 3, 4 pick slot 2.
    int best = 0, choice = -1;
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = state.hands[player].slots[slot];
        if (!isOccupied(c))
            continue;
        int total = table + cardValue(c);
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
    return layOverFifteenOn(state, player, tableSum(state));
}

int layOverFifteenOn(const GameState& state, int player, int table)
{
    int first = -1, lastPlain = -1;
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = state.hands[player].slots[slot];
        // A total of exactly 15 is passed over too, since the whole table would then be a set
        // worth fifteen holding the laid card, open to a steal.
        if (!isOccupied(c) || table + cardValue(c) <= CaptureSum)
            continue;
        if (first < 0)
            first = slot;
        if (c.suit != Coins && c.rank != SevenRank)
            lastPlain = slot;
    }
    // Coins and sevens are given up only when no plain card qualifies, and then the lowest slot
    // goes.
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

int chooseCardToLay(const Observation& seen, const RandomSource& random)
{
    int held = 0;
    for (int count : seen.handCounts)
        held += count;
    return chooseCardToLayFrom(seen.state, seen.seat, held, random);
}

int chooseCardToLayFrom(const GameState& state, int player, int cardsHeld, const RandomSource& random)
{
    int slot = lastKingSlotOf(state.hands[player], cardsHeld, state.settings.playerCount, state.deck.nextCard);
    // The sum is needed only when the king rule yields nothing; otherwise the 0 is never read, as
    // each later rule runs only while slot is negative.
    int table = slot < 0 ? tableSum(state) : 0;
    if (slot < 0)
        slot = laySafeLowOn(state, player, table);
    if (slot < 0)
        slot = layOverFifteenOn(state, player, table);
    if (slot < 0)
        slot = layOddValue(state, player);
    if (slot >= 0)
        return slot;
    // Must come before the loop below, which would never end on an empty hand.
    if (handCardCount(state, player) == 0)
        return -1;
    // Redraws until an occupied slot comes up, so the number of values taken from random varies
    // with the gaps in the hand.
    for (;;) {
        slot = nextRandom(random) % HandSlots;
        if (isOccupied(state.hands[player].slots[slot]))
            return slot;
    }
}
