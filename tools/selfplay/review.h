// Self-play's review of a seat: every decision of the seat judged from what it saw, one
// line each, and a closing line with the count, the mean loss and the count per grade.
#pragma once

#include <cstdio>

#include "game/ai/judge.h"

struct ReviewTally {
    long judged = 0;  // decisions graded (forced ones are counted apart)
    double totalLoss = 0;  // over the graded decisions, in hand points
    long grades[GradeCount] = {};
};

// The grade's name in the review's lines: best, good, inexact, mistake, serious, forced.
const char* gradeName(Grade grade);
// The reason's name: sweep-missed, sweep-handed-on, seven-of-coins-missed, ...
const char* reasonName(LossReason reason);
// Judges the move the seat to move played from what it saw, writes its line to out
// ("review match M hand H: played ..., best ..., loss L grade G reason R") and counts it.
void reviewDecision(FILE* out, const Observation& seen, const Move& played, const JudgeSearch& search, int match,
                    int hand, ReviewTally& tally);
// "review of seat S: N decisions, mean loss L; best B, good G, ..., forced F".
void printReviewSummary(FILE* out, int seat, const ReviewTally& tally);
