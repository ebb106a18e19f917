// The moments of play that earn the game's eleven achievements: each condition is tested
// here, and what it earns is reported as an event after the change that earned it.
#pragma once

#include "game/events.h"
#include "game/state.h"

enum AchievementNumber : int {
    WinAgainstOne = 1,  // "Solitario."
    WinAgainstTwo = 2,  // "Popular."
    WinInPairs = 3,  // "Lider."
    WinCrushing = 4,  // "Arrasando."
    AllSevens = 5,  // "28."
    AllCoins = 6,  // "Soy rico."
    FiveSweeps = 7,  // "Una manita."
    OwnDealerSweep = 8,  // "Precoz."
    SweepLeftBehind = 9,  // "En bandeja."
    LastKingKept = 10,  // "Cegato."
    CleanDeal = 11,  // "100 por 100 legal."
};

// After cards have gone into a tally: all four sevens, all ten coins for the human.
void checkTakenAchievements(const GameState& state, Earned& earned);
// A sweep by player: one made by the player right after the human was left behind by it.
void checkSweepAchievements(const GameState& state, Earned& earned, int player);
// The dealer's sweep of a fresh deal, made by the human.
void checkDealerSweepAchievements(const GameState& state, Earned& earned, int dealer);
// A deal in which the human took nothing.
void checkCleanDeal(const GameState& state, Earned& earned);
// The human's sweeps over the match, once the hand's sweeps are added.
void checkMatchSweeps(const GameState& state, Earned& earned);
// The human won the match: by the number of players, and by a wide margin.
void checkMatchWin(const GameState& state, Earned& earned);
// The human touches the screen on its turn as the last dealer still holding a king:
// reported at once, before the touch is handled.
void checkLastKingHeld(const GameState& state, const EventSink& sink);
