// The review of a finished match, page by page: the first sums up each hand (how many of
// the player's moves were the best, good, inexact, mistakes and serious mistakes, and the
// share that were best or good), each next one shows one of the match's worst moves: the
// position small, the move played and the better one, and why.
#pragma once

#include <string>

#include "game/ai/review.h"

// The review's pages: the summary and one a worst move.
int reviewPages(const MatchReview& review);
// Draws page `page` (0 the summary) of the review of the moves in work over the whole
// screen.
void drawReviewScreen(const ReviewWork& work, const MatchReview& review, int page);
// A loss in hand points as the review writes it: "1,3 puntos", "0,6 puntos", "1 punto".
std::string lossWords(double loss);
