// The game state of the run and the operations that every rule of the game shares.
#include "game/state.h"

#include "game/catalogue.h"

// Every run starts with two players, target 31 and the simple rules; the cards
// mean nothing until the first match deals them.
static GameState startingGameState()
{
    GameState state{};
    state.settings = GameSettings{2, 31, 2, Simple};
    state.lastLaidSlot = NoSlot;
    state.handStart = 1;
    state.humanReady = 1;
    return state;
}

GameState game = startingGameState();

void resetGameState()
{
    game = startingGameState();
}

void countTakenCard(int player, const Card& card)
{
    PlayerTally& tally = game.tallies[player];
    tally.cards += 1;
    if (card.rank == SevenRank)
        tally.sevens += 1;
    if (card.suit == Coins) {
        tally.coins += 1;
        if (card.rank == SevenRank)
            tally.sevenOfCoins += 1;
    }
    if (player == 0)
        game.humanDealTakes += 1;
}

int tableCardCount()
{
    int count = 0;
    for (const Card& card : game.table.slots)
        count += isOccupied(card) ? 1 : 0;
    return count;
}

int tableSum()
{
    int sum = 0;
    for (const Card& card : game.table.slots)
        if (isOccupied(card))
            sum += cardValue(card);
    return sum;
}

int firstFreeSlot()
{
    for (int slot = 0; slot < TableSlots; ++slot)
        if (!isOccupied(game.table.slots[slot]))
            return slot;
    return -1;
}

void advanceTurn()
{
    game.currentPlayer += 1;
    if (game.currentPlayer >= game.settings.playerCount)
        game.currentPlayer = 0;
}

int handCardCount(int player)
{
    int count = 0;
    for (const Card& card : game.hands[player].slots)
        count += isOccupied(card) ? 1 : 0;
    return count;
}

int layHandCard(int player, int handSlot)
{
    int tableSlot = firstFreeSlot();
    if (tableSlot < 0)
        return -1;
    Card& held = game.hands[player].slots[handSlot];
    game.table.slots[tableSlot] = Card{held.suit, held.rank, 0};
    emptySlot(held);
    game.lastLaidSlot = tableSlot;
    return tableSlot;
}

void takeUnlaidCard(int player, int handSlot)
{
    Card& held = game.hands[player].slots[handSlot];
    held.selected = 0;
    countTakenCard(player, held);
    emptySlot(held);
    checkTakenAchievements();
}
