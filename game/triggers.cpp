// The achievement conditions of the game, each tested at its moment of play.
#include "game/triggers.h"

#include "game/deal.h"

void checkTakenAchievements(const GameState& state, const GameView& view)
{
    if (state.tallies[0].sevens == 4)
        viewReport(view, AllSevens);
    if (state.tallies[0].coins == 10)
        viewReport(view, AllCoins);
}

void checkSweepAchievements(const GameState&, const GameView& view, int player)
{
    if (player == 1)
        viewReport(view, SweepLeftBehind);
}

void checkDealerSweepAchievements(const GameState&, const GameView& view, int dealer)
{
    if (dealer == 0)
        viewReport(view, OwnDealerSweep);
}

void checkCleanDeal(const GameState& state, const GameView& view)
{
    if (state.humanDealTakes == 0)
        viewReport(view, CleanDeal);
}

void checkMatchSweeps(const GameState& state, const GameView& view)
{
    if (state.humanMatchSweeps >= 5)
        viewReport(view, FiveSweeps);
}

void checkLastKingHeld(const GameState& state, const GameView& view)
{
    if (lastKingSlot(state, 0) >= 0)
        viewReport(view, LastKingKept);
}

// 1, 2 or 3 by the number of players, then 4 when every other side (every opponent, or
// the other pair) ended with 5 points or less.
void reportMatchWin(const GameState& state, const GameView& view)
{
    viewReport(view, state.settings.playerCount - 1);
    bool crushed = true;
    for (int side = 0; side < sideCount(state.settings); ++side)
        if (side != sideOf(state.settings, 0) && state.tallies[side].total > 5)
            crushed = false;
    if (crushed)
        viewReport(view, WinCrushing);
}
