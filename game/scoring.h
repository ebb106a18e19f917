// The end of a hand (last table cards, the hand's points), the match winner, and the
// last-king check of the final deal.
#pragma once

// Gives every card left on the table to the player who captured last.
void awardLastCards();
// Adds the hand's points to the match totals (pairs' points to tallies 0 and 1).
void scoreHand();
// The player whose total is at least the target and alone at the top, or -1.
int findMatchWinner();
// In the last deal, the dealer holding two cards (everyone else one) should lay a king
// now: the hand slot of that king, or -1.
int lastKingSlot(int player);
