// The game's start-up state and the operations that every rule of the game shares.
#include "game/state.h"

GameState startingGameState()
{
    GameState state{};
    // The target 31 and the choice 2 describe the same option and must agree.
    state.settings = GameSettings{2, 31, 2, Simple, NormalLevel};
    // Zeroed memory is not an empty slot: suit 0 and rank 0 make a valid coin that isOccupied
    // accepts, so each slot is emptied explicitly.
    for (Card& card : state.table.slots)
        emptySlot(card);
    for (Hand& hand : state.hands)
        for (Card& card : hand.slots)
            emptySlot(card);
    state.lastLaidSlot = NoSlot;
    state.handStart = 1;
    state.humanReady = 1;
    return state;
}

void countTakenCard(GameState& state, int player, const Card& card)
{
    // The counters overlap: the seven of coins adds one to cards, sevens, coins and sevenOfCoins
    // alike. The card must still be intact here, since emptySlot wipes its suit and rank.
    PlayerTally& tally = state.tallies[player];
    tally.cards += 1;
    if (card.rank == SevenRank)
        tally.sevens += 1;
    if (card.suit == Coins) {
        tally.coins += 1;
        if (card.rank == SevenRank)
            tally.sevenOfCoins += 1;
    }
    if (player == 0)
        state.humanDealTakes += 1;
}

int tableCardCount(const GameState& state)
{
    int count = 0;
    for (const Card& card : state.table.slots)
        count += isOccupied(card) ? 1 : 0;
    return count;
}

int tableSum(const GameState& state)
{
    int sum = 0;
    for (const Card& card : state.table.slots)
        if (isOccupied(card))
            sum += cardValue(card);
    return sum;
}

int firstFreeSlot(const GameState& state)
{
    // Slots freed by a capture are reused first: with 0, 1 and 3 occupied the result is 2.
    for (int slot = 0; slot < TableSlots; ++slot)
        if (!isOccupied(state.table.slots[slot]))
            return slot;
    return -1;
}

void advanceTurn(GameState& state)
{
    state.currentPlayer += 1;
    // With three players the turn runs 0, 1, 2 and back to 0.
    if (state.currentPlayer >= state.settings.playerCount)
        state.currentPlayer = 0;
}

int handCardCount(const GameState& state, int player)
{
    int count = 0;
    for (const Card& card : state.hands[player].slots)
        count += isOccupied(card) ? 1 : 0;
    return count;
}

int dealerOf(const GameState& state, int opener)
{
    // Seat 0 wraps back to the last seat: with four players opener 0 gives dealer 3, and opener 2
    // gives 1.
    return opener == 0 ? state.settings.playerCount - 1 : opener - 1;
}
