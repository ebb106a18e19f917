// The points one hand gives each side of the table, category by category: what the
// hand-end summary shows and what scoring adds to the match totals.
#pragma once

#include "game/state.h"

// One side's points of a hand; each category 0, 1 or (complete rules) 2, sweeps 1 each.
struct SidePoints {
    int cards;
    int coins;
    int sevens;
    int sevenOfCoins;
    int sweeps;
};

// The points of a hand. With four players the sides are the pairs: side 0 is players 0
// and 2 (tally 0), side 1 players 1 and 3 (tally 1); otherwise side n is player n.
struct HandPoints {
    int sides;  // 2 or 3
    SidePoints side[MaxPlayers];  // sides beyond `sides` are all 0
};

// Everything a side made in the hand.
inline int sidePointsTotal(const SidePoints& p)
{
    return p.cards + p.coins + p.sevens + p.sevenOfCoins + p.sweeps;
}
