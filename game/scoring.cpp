// Hand scoring: one point each for most cards, most coins, most sevens and the seven of
// coins (some worth two under the complete rules), one per sweep; and the match's end.
#include "game/scoring.h"

#include "game/catalogue.h"
#include "game/state.h"

namespace {

// The outcome of comparing one counter: who holds the highest value alone (-1 when it
// is shared or every value is 0), the highest value and the second highest.
struct Comparison {
    int holder;
    int highest;
    int second;
};

Comparison compareValues(const int* values, int count)
{
    Comparison c{-1, 0, 0};
    for (int i = 0; i < count; ++i) {
        int v = values[i];
        if (v == c.highest) {
            c.holder = -1;
            c.second = v;
        } else if (v > c.highest) {
            c.second = c.highest;
            c.highest = v;
            c.holder = i;
        } else if (v > c.second) {
            c.second = v;
        }
    }
    return c;
}

bool playingInPairs() { return game.settings.playerCount == 4; }

// The tally that receives a player's points: its own, or its pair's (0 or 1).
int pointsTally(int player) { return playingInPairs() ? player % 2 : player; }

int pointWorth(bool doubled) { return game.settings.rules == Complete && doubled ? 2 : 1; }

void scoreMostCards()
{
    int values[MaxPlayers];
    int count = playingInPairs() ? 2 : game.settings.playerCount;
    for (int i = 0; i < count; ++i)
        values[i] = playingInPairs() ? game.tallies[i].cards + game.tallies[i + 2].cards : game.tallies[i].cards;
    Comparison c = compareValues(values, count);
    if (c.holder >= 0)
        game.tallies[c.holder].total += pointWorth(c.second <= 9);
}

// Coins and sevens are compared player by player, also when playing in pairs.
void scorePerPlayer(int32_t PlayerTally::*counter, int all)
{
    int values[MaxPlayers];
    for (int player = 0; player < game.settings.playerCount; ++player)
        values[player] = game.tallies[player].*counter;
    Comparison c = compareValues(values, game.settings.playerCount);
    if (c.holder >= 0)
        game.tallies[pointsTally(c.holder)].total += pointWorth(c.highest == all);
}

void scoreSevenOfCoins()
{
    for (int player = 0; player < game.settings.playerCount; ++player)
        if (game.tallies[player].sevenOfCoins > 0) {
            game.tallies[pointsTally(player)].total += 1;
            return;
        }
}

void scoreSweeps()
{
    for (int player = 0; player < game.settings.playerCount; ++player)
        game.tallies[pointsTally(player)].total += game.tallies[player].sweeps;
}

} // namespace

void awardLastCards()
{
    for (Card& slot : game.table.slots)
        if (isOccupied(slot)) {
            countTakenCard(game.lastCapturer, slot);
            emptySlot(slot);
        }
    checkTakenAchievements();
}

void scoreHand()
{
    scoreMostCards();
    scorePerPlayer(&PlayerTally::coins, 10);
    scorePerPlayer(&PlayerTally::sevens, 4);
    scoreSevenOfCoins();
    scoreSweeps();
    game.humanMatchSweeps += game.tallies[0].sweeps;
    if (game.humanMatchSweeps >= 5)
        reportAchievement(7);
}

int findMatchWinner()
{
    int best = 0, winner = 0, ties = 0;
    for (int player = 0; player < game.settings.playerCount; ++player) {
        int v = game.tallies[player].total;
        if (v == best)
            ties += 1;
        if (v >= game.settings.targetScore && v > best) {
            best = v;
            winner = player;
            ties = 0;
        }
    }
    return best > 0 && ties == 0 ? winner : -1;
}

int lastKingSlot(int player)
{
    int held = 0;
    for (int p = 0; p < game.settings.playerCount; ++p)
        held += handCardCount(p);
    int kingSlot = -1;
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = game.hands[player].slots[slot];
        if (isOccupied(c) && c.rank == KingRank)
            kingSlot = slot;
    }
    bool lastDealDealerTurn = held == game.settings.playerCount + 1 && game.deck.nextCard >= DeckSize;
    return lastDealDealerTurn ? kingSlot : -1;
}
