// The judge: how much a move cost. For the position a seat saw and the move it played,
// every distinct legal move is played out in the same worlds sampled from the seat's
// observation (never a hidden card), its expected hand points weighed for the seat's
// side, and the move played is graded by what it lost against the best, with what the
// loss is about in the game's terms. The same match always gets the same judgements.
#pragma once

#include <cstdint>

#include "game/events.h"
#include "game/players.h"

// The grades, from the best move down. A forced move (one distinct move to make) is not
// graded.
enum class Grade : int { Best, Good, Inexact, Mistake, SeriousMistake, Forced };
constexpr int GradeCount = 6;

// The losses, in expected hand points of the seat's side against the others, at which a
// move stops being good, inexact, a mistake. Chosen from the losses measured over
// thousands of decisions of the three levels (the README's table): nearly every loss of
// the hard player, whose estimate differs from the judge's only by its samples, is below
// 0.15; a mistake costs about half a point, as much as leaving the next player a sweep
// one time in two; a serious mistake a point or more.
constexpr double GoodLoss = 0.15;
constexpr double InexactLoss = 0.5;
constexpr double SeriousLoss = 1.0;

// The grade of a move played with this loss, among more than one distinct move (a move
// that loses nothing is the best).
Grade gradeOfLoss(double loss);

// What a loss is about, from what the better move and the move played do and which of
// the hand's points the difference comes from.
enum class LossReason : int {
    None,  // nothing lost
    SweepMissed,  // the better move sweeps the table (or keeps a sweep for later)
    SweepHandedOn,  // the move played leaves the others a sweep
    SevenOfCoinsMissed,  // the better move takes the seven of coins
    SevenOfCoinsLeft,  // the move played leaves the seven of coins to the others
    CaptureMissed,  // the better move takes cards where the move played lays one
    CardsGivenAway,  // the most cards go to the others
    CoinsGivenAway,  // the most coins go to the others
    SevensGivenAway,  // the most sevens go to the others
    LaterPoints,  // the difference comes of later moves, each of little weight
};
constexpr int LossReasonCount = 10;

// The judge's search: the match's seed (matchSeedOf) and the moves a judgement may
// simulate (JudgeMoveBudget: the hard player's, so that a judgement costs on the handheld
// what one of its decisions does).
constexpr int JudgeMoveBudget = 24000;
struct JudgeSearch {
    uint32_t seed;
    int moveBudget;
    bool steals;  // whether the seat may steal (the program's own player has no touch for it)
};

constexpr int MaxJudgedMoves = 40;

// One distinct move and its expected worth: the seat's side's hand points against the
// others' (their mean), over the worlds sampled.
struct JudgedMove {
    Move move;
    double worth;
};

struct Judgement {
    bool judged = false;  // false: the seat was not to move, or the move is not one of its
    int count = 0;  // the distinct moves weighed (one: forced)
    JudgedMove moves[MaxJudgedMoves];
    int played = -1;  // the move played, and the best, as indexes into moves
    int best = -1;
    double loss = 0;  // best worth less played worth, 0 or more
    Grade grade = Grade::Forced;
    LossReason reason = LossReason::None;
    int worlds = 0;  // the worlds sampled, every move played out in each
    int simulatedMoves = 0;
};

// Whether the move of the player to move in state takes the seven of coins (played with
// it, or among the table cards taken).
bool takesSevenOfCoins(const GameState& state, const Move& move);

// Judges the move the seat to move played (a steal, a capture or a laid card) from what
// the seat saw.
Judgement judgeMove(const Observation& seen, const Move& played, const JudgeSearch& search);
