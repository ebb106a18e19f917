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

int pointWorth(const GameState& state, bool doubled)
{
    return state.settings.rules == Complete && doubled ? 2 : 1;
}

// The side that receives a player's points: the player's own, or its pair's (0 or 1).
int pointsSide(const GameState& state, int player)
{
    return sideOf(state.settings, player);
}

// Cards are compared side by side: a pair's cards are counted together.
void scoreMostCards(const GameState& state, HandPoints& points)
{
    int values[MaxPlayers];
    for (int side = 0; side < points.sides; ++side)
        values[side] = sideCounter(state, side, &PlayerTally::cards);
    Comparison c = compareValues(values, points.sides);
    if (c.holder >= 0)
        points.side[c.holder].cards = pointWorth(state, c.second <= 9);
}

// Coins and sevens are compared player by player, also when playing in pairs.
void scorePerPlayer(const GameState& state, int32_t PlayerTally::*counter, int all, int SidePoints::*category,
                    HandPoints& points)
{
    int values[MaxPlayers];
    for (int player = 0; player < state.settings.playerCount; ++player)
        values[player] = state.tallies[player].*counter;
    Comparison c = compareValues(values, state.settings.playerCount);
    if (c.holder >= 0)
        points.side[pointsSide(state, c.holder)].*category = pointWorth(state, c.highest == all);
}

void scoreSevenOfCoins(const GameState& state, HandPoints& points)
{
    for (int player = 0; player < state.settings.playerCount; ++player)
        if (state.tallies[player].sevenOfCoins > 0) {
            points.side[pointsSide(state, player)].sevenOfCoins = 1;
            return;
        }
}

void scoreSweeps(const GameState& state, HandPoints& points)
{
    for (int player = 0; player < state.settings.playerCount; ++player)
        points.side[pointsSide(state, player)].sweeps += state.tallies[player].sweeps;
}

}  // namespace

void awardLastCards(GameState& state, const EventSink& sink)
{
    GameEvent event;
    event.kind = EventKind::LastCards;
    event.player = state.lastCapturer;
    Earned earned{};
    takeCards(state, state.lastCapturer, tableCardSlots(state), -1, Taking::LastCards, event, earned);
    reportEvent(sink, state, event);
    reportEarned(sink, state, earned);
}

HandPoints scoreHandPoints(const GameState& state)
{
    HandPoints points{};
    points.sides = sideCount(state.settings);
    scoreMostCards(state, points);
    scorePerPlayer(state, &PlayerTally::coins, RankCount, &SidePoints::coins, points);
    scorePerPlayer(state, &PlayerTally::sevens, SuitCount, &SidePoints::sevens, points);
    scoreSevenOfCoins(state, points);
    scoreSweeps(state, points);
    return points;
}

HandPoints scoreHand(GameState& state, Earned& earned)
{
    HandPoints points = scoreHandPoints(state);
    // A side's points go to its tally: a pair's to tally 0 or 1.
    for (int side = 0; side < points.sides; ++side)
        state.tallies[side].total += sidePointsTotal(points.side[side]);
    state.humanMatchSweeps += state.tallies[0].sweeps;
    checkMatchSweeps(state, earned);
    return points;
}

bool sharesTheMost(const GameState& state, int side, int32_t PlayerTally::*counter)
{
    // Cards are compared side by side, coins and sevens player by player.
    bool bySide = counter == &PlayerTally::cards;
    int count = bySide ? sideCount(state.settings) : state.settings.playerCount;
    int values[MaxPlayers] = {};
    for (int i = 0; i < count; ++i)
        values[i] = bySide ? sideCounter(state, i, counter) : state.tallies[i].*counter;
    Comparison c = compareValues(values, count);
    if (c.holder >= 0 || c.highest == 0)
        return false;
    for (int i = 0; i < count; ++i)
        if (values[i] == c.highest && (bySide ? i : sideOf(state.settings, i)) == side)
            return true;
    return false;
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
