// The achievement conditions of the game, each tested at its moment of play.
#include "game/triggers.h"

#include "game/deal.h"

void checkTakenAchievements(const GameState& state, Earned& earned)
{
    if (state.tallies[0].sevens == 4)
        earn(earned, AllSevens);
    if (state.tallies[0].coins == 10)
        earn(earned, AllCoins);
}

void checkSweepAchievements(const GameState&, Earned& earned, int player)
{
    if (player == 1)
        earn(earned, SweepLeftBehind);
}

void checkDealerSweepAchievements(const GameState&, Earned& earned, int dealer)
{
    if (dealer == 0)
        earn(earned, OwnDealerSweep);
}

void checkCleanDeal(const GameState& state, Earned& earned)
{
    if (state.humanDealTakes == 0)
        earn(earned, CleanDeal);
}

void checkMatchSweeps(const GameState& state, Earned& earned)
{
    if (state.humanMatchSweeps >= 5)
        earn(earned, FiveSweeps);
}

// 1, 2 or 3 by the number of players, then 4 when every other side (every opponent, or
// the other pair) ended with 5 points or less.
void checkMatchWin(const GameState& state, Earned& earned)
{
    earn(earned, state.settings.playerCount - 1);
    bool crushed = true;
    for (int side = 0; side < sideCount(state.settings); ++side)
        if (side != sideOf(state.settings, 0) && state.tallies[side].total > 5)
            crushed = false;
    if (crushed)
        earn(earned, WinCrushing);
}

void checkLastKingHeld(const GameState& state, const EventSink& sink)
{
    Earned earned{};
    if (lastKingSlot(state, 0) >= 0)
        earn(earned, LastKingKept);
    reportEarned(sink, state, earned);
}
