// The moments of play that earn the game's eleven achievements: each condition is tested
// here and reported by number through the view.
#pragma once

#include "game/state.h"
#include "game/view.h"

enum AchievementNumber : int {
    WinAgainstOne = 1,     // "Solitario."
    WinAgainstTwo = 2,     // "Popular."
    WinInPairs = 3,        // "Lider."
    WinCrushing = 4,       // "Arrasando."
    AllSevens = 5,         // "28."
    AllCoins = 6,          // "Soy rico."
    FiveSweeps = 7,        // "Una manita."
    OwnDealerSweep = 8,    // "Precoz."
    SweepLeftBehind = 9,   // "En bandeja."
    LastKingKept = 10,     // "Cegato."
    CleanDeal = 11,        // "100 por 100 legal."
};

// After cards have gone into a tally: all four sevens, all ten coins for the human.
void checkTakenAchievements(const GameState& state, const GameView& view);
// A sweep by player: one made by the player right after the human was left behind by it.
void checkSweepAchievements(const GameState& state, const GameView& view, int player);
// The dealer's sweep of a fresh deal, made by the human.
void checkDealerSweepAchievements(const GameState& state, const GameView& view, int dealer);
// A deal in which the human took nothing.
void checkCleanDeal(const GameState& state, const GameView& view);
// The human's sweeps over the match, once the hand's sweeps are added.
void checkMatchSweeps(const GameState& state, const GameView& view);
// The human touches the screen on its turn as the last dealer still holding a king.
void checkLastKingHeld(const GameState& state, const GameView& view);
// The human won the match: by the number of players, and by a wide margin.
void reportMatchWin(const GameState& state, const GameView& view);
