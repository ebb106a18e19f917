// The hard computer player's search: the distinct legal moves, worlds sampled from the
// seat's observation, each move played out in the same worlds to the hand's end by the
// game's own computer player at every seat, and the hand's result weighed for the seat's
// side. Everything lives on the stack: nothing is allocated while it thinks.
#include "game/ai/hard.h"

#include "game/ai/generator.h"
#include "game/ai/playout.h"
#include "game/computer.h"
#include "game/deal.h"
#include "game/moves.h"
#include "game/scoring.h"

namespace {

// The most moves a decision weighs; a larger table's further captures are the ones the
// heuristic likes least.
constexpr int MaxCandidates = 40;
// What deciding the match in the hand is worth, in points of the hand.
constexpr int MatchWorth = 8;
// The most worlds a decision samples: near a hand's end, where playouts are short, more
// tell nothing new (and with no card unseen, one is all there is).
constexpr int MaxWorlds = 1000;

// What a card may bring at the hand's end, for the heuristic: a card, a coin, a seven, the
// seven of coins.
int cardWorth(const Card& c)
{
    int worth = 2;
    if (c.suit == Coins)
        worth += 2;
    if (c.rank == SevenRank)
        worth += 4;
    if (isSevenOfCoins(c))
        worth += 10;
    return worth;
}

// The distinct moves to weigh, with their heuristic worth.
struct Candidates {
    const GameState* state;
    Move moves[MaxCandidates];
    uint64_t kinds[MaxCandidates];
    int heuristic[MaxCandidates];
    int count;
};

// The turn proper's moves (a steal is taken before it, chooseHardMove).
void offerCandidate(void* context, const Move& move)
{
    Candidates& list = *static_cast<Candidates*>(context);
    if (isSteal(move))
        return;
    offerDistinctMove(list, MaxCandidates, 0, move, [&] { return moveHeuristic(*list.state, move); });
}

// The played-out hand's worth to seat's side: its points against the others' (each
// other side's counted once against the side's own, so that every count of sides weighs
// alike), and the match if the hand decides it.
int handWorth(GameState& state, int seat)
{
    awardLastCards(state, NoEvents);
    Earned earned{};
    HandPoints points = scoreHand(state, earned);
    int side = sideOf(state.settings, seat);
    int others = points.sides - 1;
    int worth = 0;
    for (int s = 0; s < points.sides; ++s)
        worth += s == side ? others * sidePointsTotal(points.side[s]) : -sidePointsTotal(points.side[s]);
    int winner = findMatchWinner(state);
    if (winner >= 0)
        worth += (winner == side ? MatchWorth : -MatchWorth) * others;
    return worth;
}

// The candidate with the highest total, among equals the higher heuristic, then the first.
int bestCandidate(const Candidates& list, const long totals[])
{
    int best = 0;
    for (int i = 1; i < list.count; ++i)
        if (totals[i] > totals[best] || (totals[i] == totals[best] && list.heuristic[i] > list.heuristic[best]))
            best = i;
    return best;
}

}  // namespace

int moveHeuristic(const GameState& state, const Move& move)
{
    const Card& played = state.hands[state.currentPlayer].slots[move.handSlot];
    int sum = tableSum(state), count = tableCardCount(state), worth = 0;
    if (move.taken != 0) {
        worth += cardWorth(played);
        for (int slot = 0; slot < TableSlots; ++slot)
            if ((move.taken >> slot) & 1u) {
                const Card& taken = state.table.slots[slot];
                worth += cardWorth(taken);
                sum -= cardValue(taken);
                count -= 1;
            }
        if (count == 0)
            worth += 20;  // a sweep
    } else {
        worth -= cardWorth(played);  // laid where the next player may take it
        sum += cardValue(played);
        count += 1;
    }
    // A table worth 5 to 14 is swept by the one card that makes it fifteen.
    if (count > 0 && sum >= CaptureSum - 10 && sum < CaptureSum)
        worth -= 12;
    return worth;
}

uint32_t observationHash(const Observation& seen)
{
    auto bits = [](int value) { return static_cast<uint32_t>(value); };
    const GameState& s = seen.state;
    uint32_t h = mixHash(0x2545F491u, bits(seen.seat));
    h = mixHash(h, bits(s.currentPlayer) | bits(s.deck.nextCard) << 4 | bits(s.lastLaidSlot) << 12);
    h = mixHash(h, bits(s.lastCapturer));
    for (const Card& c : s.table.slots)
        h = mixHash(h, isOccupied(c) ? bits(cardIndex(c)) : 99u);
    for (const Card& c : s.hands[seen.seat].slots)
        h = mixHash(h, isOccupied(c) ? bits(cardIndex(c)) : 99u);
    for (int p = 0; p < MaxPlayers; ++p) {
        const PlayerTally& t = s.tallies[p];
        h = mixHash(h, bits(t.cards) | bits(t.coins) << 6 | bits(t.sevens) << 10 | bits(t.sevenOfCoins) << 13 |
                           bits(t.sweeps) << 14 | bits(seen.handCounts[p]) << 20);
        h = mixHash(h, bits(t.total));
    }
    uint32_t gone = 0;
    for (int index = 0; index < DeckSize; ++index) {
        gone = gone << 1 | (seen.gone[index] ? 1u : 0u);
        if (index % 20 == 19) {
            h = mixHash(h, gone);
            gone = 0;
        }
    }
    return h;
}

Move chooseHardMove(const Observation& seen, const HardSearch& search)
{
    SlotMask steal = seen.state.lastLaidSlot == NoSlot ? 0 : findSteal(seen.state);
    if (steal != 0)
        return stealOf(steal);
    return decideHardTurn(seen, search).move;
}

HardDecision decideHardTurn(const Observation& seen, const HardSearch& search)
{
    HardDecision decision{Move{-1, 0}, 0, 0, 0};
    if (seen.state.currentPlayer != seen.seat || handCardCount(seen.state, seen.seat) == 0)
        return decision;
    Candidates list{};
    list.state = &seen.state;
    forEachLegalMove(seen.state, MoveVisitor{offerCandidate, &list});
    decision.candidates = list.count;
    long totals[MaxCandidates] = {};
    Unseen unseen = unseenCards(seen);
    // Every hand card is played once in a playout, and at most one steal answers a laid card
    // that made fifteen (the computer player never lays one).
    int playoutMoves = DeckSize - seen.state.deck.nextCard;
    for (int count : seen.handCounts)
        playoutMoves += count;
    int roundMoves = list.count * (playoutMoves + 1);
    if (list.count > 1 && fillsTheHiddenPlaces(seen, unseen)) {
        Generator g = seededGenerator(mixHash(search.seed, observationHash(seen)));
        GameState world, played;
        int worlds = unseen.count == 0 ? 1 : MaxWorlds;
        while (decision.worlds < worlds && decision.simulatedMoves + roundMoves <= search.moveBudget) {
            sampleWorld(seen, unseen, g, world);
            uint32_t playSeed = nextNumber(g);
            for (int i = 0; i < list.count; ++i) {
                played = world;
                applyMove(played, NoEvents, list.moves[i]);
                Generator playing = seededGenerator(playSeed);
                decision.simulatedMoves += 1 + playOutHand(played, playing);
                totals[i] += handWorth(played, seen.seat);
            }
            decision.worlds += 1;
        }
    }
    if (list.count > 0)
        decision.move = list.moves[bestCandidate(list, totals)];
    return decision;
}
