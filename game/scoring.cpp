// Hand scoring: one point each for most cards, most coins, most sevens and the seven of
// coins (some worth two under the complete rules), one per sweep; and the match's end.
#include "game/scoring.h"

#include "game/moves.h"
#include "game/triggers.h"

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

bool playingInPairs(const GameState& state) { return state.settings.playerCount == 4; }

// The tally that receives a player's points: its own, or its pair's (0 or 1).
int pointsTally(const GameState& state, int player) { return playingInPairs(state) ? player % 2 : player; }

int pointWorth(const GameState& state, bool doubled) { return state.settings.rules == Complete && doubled ? 2 : 1; }

void scoreMostCards(GameState& state)
{
    int values[MaxPlayers];
    bool pairs = playingInPairs(state);
    int count = pairs ? 2 : state.settings.playerCount;
    for (int i = 0; i < count; ++i)
        values[i] = pairs ? state.tallies[i].cards + state.tallies[i + 2].cards : state.tallies[i].cards;
    Comparison c = compareValues(values, count);
    if (c.holder >= 0)
        state.tallies[c.holder].total += pointWorth(state, c.second <= 9);
}

// Coins and sevens are compared player by player, also when playing in pairs.
void scorePerPlayer(GameState& state, int32_t PlayerTally::*counter, int all)
{
    int values[MaxPlayers];
    for (int player = 0; player < state.settings.playerCount; ++player)
        values[player] = state.tallies[player].*counter;
    Comparison c = compareValues(values, state.settings.playerCount);
    if (c.holder >= 0)
        state.tallies[pointsTally(state, c.holder)].total += pointWorth(state, c.highest == all);
}

void scoreSevenOfCoins(GameState& state)
{
    for (int player = 0; player < state.settings.playerCount; ++player)
        if (state.tallies[player].sevenOfCoins > 0) {
            state.tallies[pointsTally(state, player)].total += 1;
            return;
        }
}

void scoreSweeps(GameState& state)
{
    for (int player = 0; player < state.settings.playerCount; ++player)
        state.tallies[pointsTally(state, player)].total += state.tallies[player].sweeps;
}

} // namespace

void awardLastCards(GameState& state, const GameView& view)
{
    SlotMask left = 0;
    for (int slot = 0; slot < TableSlots; ++slot)
        if (isOccupied(state.table.slots[slot]))
            left |= 1u << slot;
    takeCards(state, view, state.lastCapturer, left, -1, Taking::LastCards);
}

void scoreHand(GameState& state, const GameView& view)
{
    scoreMostCards(state);
    scorePerPlayer(state, &PlayerTally::coins, RankCount);
    scorePerPlayer(state, &PlayerTally::sevens, SuitCount);
    scoreSevenOfCoins(state);
    scoreSweeps(state);
    state.humanMatchSweeps += state.tallies[0].sweeps;
    checkMatchSweeps(state, view);
}

int findMatchWinner(const GameState& state)
{
    int best = 0, winner = 0, ties = 0;
    for (int player = 0; player < state.settings.playerCount; ++player) {
        int v = state.tallies[player].total;
        if (v == best)
            ties += 1;
        if (v >= state.settings.targetScore && v > best) {
            best = v;
            winner = player;
            ties = 0;
        }
    }
    return best > 0 && ties == 0 ? winner : -1;
}
