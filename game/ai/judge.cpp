// The judge: every distinct legal move played out in the same sampled worlds by the
// game's own computer player at every seat, the hand's points split by what earned them,
// the move played graded by its loss against the best and the loss named by the points
// it came from. Everything lives on the stack: nothing is allocated while it judges.
#include "game/ai/judge.h"

#include "game/ai/generator.h"
#include "game/ai/hard.h"
#include "game/ai/playout.h"
#include "game/moves.h"
#include "game/scoring.h"

namespace {

// Keeps the judge's numbers apart from the hard player's, drawn from the same seed: the
// judge is an independent estimate, so that the hard player's own choices are judged too.
constexpr uint32_t JudgeSalt = 0x4A554447u;
constexpr int MaxWorlds = 1000;

// The hand's points, split by what earned them, each as the seat's side's against the
// others (the side's counted once for every other side, less theirs).
enum Part : int { CardsPart, CoinsPart, SevensPart, SevenOfCoinsPart, OwnSweepsPart, OthersSweepsPart, PartCount };

struct Candidates {
    const GameState* state;
    Move moves[MaxJudgedMoves];
    uint64_t kinds[MaxJudgedMoves];
    int heuristic[MaxJudgedMoves];
    int count;
    bool steals;
};

// A steal costs nothing and takes cards: it is never the one dropped from a full list.
constexpr int StealHeuristic = 1000;

void offerMove(Candidates& list, const Move& move)
{
    // The move played, first in the list, is always weighed.
    offerDistinctMove(list, MaxJudgedMoves, 1, move,
                      [&] { return isSteal(move) ? StealHeuristic : moveHeuristic(*list.state, move); });
}

void offerLegalMove(void* context, const Move& move)
{
    Candidates& list = *static_cast<Candidates*>(context);
    if (list.steals || !isSteal(move))
        offerMove(list, move);
}

// The played-out hand's points for seat's side, part by part, added to parts.
void addHandParts(GameState& state, int seat, long parts[PartCount])
{
    awardLastCards(state, NoEvents);
    HandPoints points = scoreHandPoints(state);
    int side = sideOf(state.settings, seat);
    int others = points.sides - 1;
    for (int s = 0; s < points.sides; ++s) {
        const SidePoints& p = points.side[s];
        int weight = s == side ? others : -1;
        parts[CardsPart] += weight * p.cards;
        parts[CoinsPart] += weight * p.coins;
        parts[SevensPart] += weight * p.sevens;
        parts[SevenOfCoinsPart] += weight * p.sevenOfCoins;
        parts[s == side ? OwnSweepsPart : OthersSweepsPart] += weight * p.sweeps;
    }
}

long partsTotal(const long parts[PartCount])
{
    long total = 0;
    for (int part = 0; part < PartCount; ++part)
        total += parts[part];
    return total;
}

bool sweepsNow(const GameState& state, const Move& move)
{
    return move.taken != 0 && sweepsTable(state, move.taken);
}

// What the loss is about: first what the better move does at once and the move played
// does not, when its part of the hand's points is lost too (a sweep, the seven of coins:
// what a player sees on the table); else the part the loss comes from most, and what the
// two moves do there.
LossReason reasonOf(const GameState& state, const Move& best, const Move& played, const long bestParts[],
                    const long playedParts[])
{
    auto lost = [&](int part) { return bestParts[part] - playedParts[part] > 0; };
    if (sweepsNow(state, best) && !sweepsNow(state, played) && lost(OwnSweepsPart))
        return LossReason::SweepMissed;
    if (takesSevenOfCoins(state, best) && !takesSevenOfCoins(state, played) && lost(SevenOfCoinsPart))
        return LossReason::SevenOfCoinsMissed;
    int most = -1;
    long largest = 0;
    for (int part = 0; part < PartCount; ++part) {
        long lost = bestParts[part] - playedParts[part];
        if (lost > largest) {
            largest = lost;
            most = part;
        }
    }
    bool bestCaptures = best.taken != 0, playedCaptures = played.taken != 0;
    switch (most) {
    case OwnSweepsPart:
        return LossReason::SweepMissed;
    case OthersSweepsPart:
        return LossReason::SweepHandedOn;
    case SevenOfCoinsPart:
        return takesSevenOfCoins(state, best) ? LossReason::SevenOfCoinsMissed : LossReason::SevenOfCoinsLeft;
    case CardsPart:
    case CoinsPart:
    case SevensPart:
        if (bestCaptures && !playedCaptures)
            return LossReason::CaptureMissed;
        return most == CardsPart   ? LossReason::CardsGivenAway
               : most == CoinsPart ? LossReason::CoinsGivenAway
                                   : LossReason::SevensGivenAway;
    default:
        return LossReason::LaterPoints;
    }
}

int indexOfBest(const long totals[], int count, int played)
{
    int best = played;  // among equals the move played is the best
    for (int i = 0; i < count; ++i)
        if (totals[i] > totals[best])
            best = i;
    return best;
}

}  // namespace

bool takesSevenOfCoins(const GameState& state, const Move& move)
{
    if (move.taken == 0)
        return false;
    if (!isSteal(move) && isSevenOfCoins(state.hands[state.currentPlayer].slots[move.handSlot]))
        return true;
    for (int slot = 0; slot < TableSlots; ++slot)
        if (((move.taken >> slot) & 1u) && isSevenOfCoins(state.table.slots[slot]))
            return true;
    return false;
}

Grade gradeOfLoss(double loss)
{
    if (loss <= 0)
        return Grade::Best;
    if (loss < GoodLoss)
        return Grade::Good;
    if (loss < InexactLoss)
        return Grade::Inexact;
    if (loss < SeriousLoss)
        return Grade::Mistake;
    return Grade::SeriousMistake;
}

Judgement judgeMove(const Observation& seen, const Move& played, const JudgeSearch& search)
{
    Judgement judgement;
    const GameState& state = seen.state;
    if (state.currentPlayer != seen.seat || !isLegalMove(state, played) || (isSteal(played) && !search.steals))
        return judgement;
    Candidates list{};
    list.state = &state;
    list.steals = search.steals;
    offerMove(list, played);
    forEachLegalMove(state, MoveVisitor{offerLegalMove, &list});
    judgement.judged = true;
    judgement.count = list.count;
    judgement.played = judgement.best = 0;
    for (int i = 0; i < list.count; ++i)
        judgement.moves[i] = JudgedMove{list.moves[i], 0.0};
    if (list.count < 2)
        return judgement;  // forced
    long parts[MaxJudgedMoves][PartCount] = {};
    Unseen unseen = unseenCards(seen);
    // Every hand card is played once in a playout, and at most one steal answers a laid
    // card that made fifteen.
    int playoutMoves = DeckSize - state.deck.nextCard;
    for (int count : seen.handCounts)
        playoutMoves += count;
    int roundMoves = list.count * (playoutMoves + 1);
    if (fillsTheHiddenPlaces(seen, unseen)) {
        Generator g = seededGenerator(mixHash(mixHash(search.seed, JudgeSalt), observationHash(seen)));
        GameState world, playedOut;
        int worlds = unseen.count == 0 ? 1 : MaxWorlds;
        while (judgement.worlds < worlds && judgement.simulatedMoves + roundMoves <= search.moveBudget) {
            sampleWorld(seen, unseen, g, world);
            uint32_t playSeed = nextNumber(g);
            for (int i = 0; i < list.count; ++i) {
                playedOut = world;
                applyMove(playedOut, NoEvents, list.moves[i]);
                Generator playing = seededGenerator(playSeed);
                judgement.simulatedMoves += 1 + playOutHand(playedOut, playing);
                addHandParts(playedOut, seen.seat, parts[i]);
            }
            judgement.worlds += 1;
        }
    }
    if (judgement.worlds == 0)
        return judgement;  // nothing sampled: every move as good as the one played
    long totals[MaxJudgedMoves] = {};
    int others = sideCount(state.settings) - 1;
    double scale = 1.0 / (double(judgement.worlds) * others);
    for (int i = 0; i < list.count; ++i) {
        totals[i] = partsTotal(parts[i]);
        judgement.moves[i].worth = double(totals[i]) * scale;
    }
    judgement.best = indexOfBest(totals, list.count, 0);
    judgement.loss = double(totals[judgement.best] - totals[0]) * scale;
    judgement.grade = gradeOfLoss(judgement.loss);
    if (judgement.best != 0)
        judgement.reason = reasonOf(state, list.moves[judgement.best], played, parts[judgement.best], parts[0]);
    return judgement;
}
