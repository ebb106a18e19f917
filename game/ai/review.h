// A match reviewed: a seat's decisions found again by playing the match's record through
// the rules (so that a match resumed from its file is reviewed as well as one played in
// this run), each judged, and the review's figures: each hand's grades and accuracy, and
// the worst moves of the match.
#pragma once

#include <vector>

#include "game/ai/judge.h"
#include "game/record.h"

// One decision of a seat: the hand (0 for the first), the game as it stood before the
// move, and the move.
struct Decision {
    int hand;
    GameState before;
    Move move;
};

// Every move (steals too) that seat made in the record, in order. A record that the
// rules do not play (a move not legal where it comes) yields the decisions up to there.
std::vector<Decision> decisionsOf(const MatchRecord& record, int seat);
// The judgement of a decision, from what its seat saw: the match's seed (matchSeedOf),
// the judge's budget, and whether the seat could have stolen.
Judgement judgeDecision(const Decision& decision, uint32_t seed, int moveBudget, bool steals);

// A review in the making, as a match is played: the seat's decisions noted as they are
// made (or found again from the record of a match resumed), judged one at a time when
// there is time for it (each judgement costs what one of the hard player's decisions
// does), the latest first when it is wanted at once, so that the review is ready when
// the match ends.
struct ReviewWork {
    int seat = 0;
    uint32_t seed = 0;  // the match's seed
    int moveBudget = JudgeMoveBudget;
    bool steals = false;  // whether the seat can steal (the program's player cannot)
    std::vector<Decision> decisions;
    std::vector<Judgement> judgements;  // one a decision
    std::vector<bool> judged;  // whether its judgement is made
};
// Starts the review of seat in the match of record: its decisions so far, none judged.
ReviewWork startReview(const MatchRecord& record, int seat, uint32_t seed, bool steals);
// Notes a decision of the seat: the game before the move, and the move.
void noteDecision(ReviewWork& work, const GameState& before, const Move& move, int hand);
// Judges the latest decision when it is not judged yet: false when there is none to judge.
bool judgeLatestDecision(ReviewWork& work);
// Judges the earliest decision not judged yet: false when every one is.
bool judgeNextDecision(ReviewWork& work);
// The judgement of the seat's latest decision, once it is judged (null before).
const Judgement* lastJudgement(const ReviewWork& work);

// One hand's figures for the reviewed seat.
struct HandReview {
    int graded = 0;  // decisions graded (forced ones are not)
    int grades[GradeCount] = {};  // by grade, forced ones included
    double loss = 0;  // over the graded decisions, in hand points
};
// The share of a hand's graded moves that were best or good, 0-100 (100 for a hand with
// no choice to make).
int accuracyOf(const HandReview& hand);

// The decisions' figures, hand by hand (as many hands as the record), and the worst
// decisions of the match: the indexes of at most `worst` decisions graded a mistake or
// worse, the largest loss first (among equals the earlier).
struct MatchReview {
    std::vector<HandReview> hands;
    std::vector<int> worst;
};
MatchReview reviewOf(const MatchRecord& record, const std::vector<Decision>& decisions,
                     const std::vector<Judgement>& judgements, int worst);
