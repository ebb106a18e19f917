// The hard computer player's search: the distinct legal moves, worlds sampled from the
// seat's observation, each move played out in the same worlds to the hand's end by the
// game's own computer player at every seat, and the hand's result weighed for the seat's
// side. Everything lives on the stack: nothing is allocated while it thinks.
#include "game/ai/hard.h"

#include "game/ai/generator.h"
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

// Cards of the same rank that are both coins or both not are alike to the rules: moves
// that play alike cards and take alike cards lead to alike games. A move's kind, counted
// card by card: the non-coins of each rank in two bits, the coin of each rank in one, and
// the hand card above them.
uint64_t kindBit(const Card& c)
{
    return c.suit == Coins ? uint64_t(1) << (20 + c.rank) : uint64_t(1) << (2 * c.rank);
}

uint64_t moveKind(const GameState& state, const Move& move)
{
    const Card& played = state.hands[state.currentPlayer].slots[move.handSlot];
    uint64_t kind = uint64_t(played.rank * 2 + (played.suit == Coins ? 1 : 0) + 1) << 32;
    for (int slot = 0; slot < TableSlots; ++slot)
        if ((move.taken >> slot) & 1u)
            kind += kindBit(state.table.slots[slot]);
    return kind;
}

// The distinct moves to weigh, with their heuristic worth.
struct Candidates {
    const GameState* state;
    Move moves[MaxCandidates];
    uint64_t kinds[MaxCandidates];
    int heuristic[MaxCandidates];
    int count;
};

void offerCandidate(void* context, const Move& move)
{
    Candidates& list = *static_cast<Candidates*>(context);
    uint64_t kind = moveKind(*list.state, move);
    for (int i = 0; i < list.count; ++i)
        if (list.kinds[i] == kind)
            return;
    int worth = moveHeuristic(*list.state, move);
    int at = list.count;
    if (at == MaxCandidates) {
        at = 0;
        for (int i = 1; i < list.count; ++i)
            if (list.heuristic[i] < list.heuristic[at])
                at = i;
        if (list.heuristic[at] >= worth)
            return;
    } else {
        list.count += 1;
    }
    list.moves[at] = move;
    list.kinds[at] = kind;
    list.heuristic[at] = worth;
}

// The cards the seat has not seen: in the other hands or still in the deck.
struct Unseen {
    Card cards[DeckSize];
    int count;
};

Unseen unseenCards(const Observation& seen)
{
    bool known[DeckSize];
    for (int index = 0; index < DeckSize; ++index)
        known[index] = seen.gone[index];
    for (const Card& c : seen.state.table.slots)
        if (isOccupied(c))
            known[cardIndex(c)] = true;
    for (const Card& c : seen.state.hands[seen.seat].slots)
        if (isOccupied(c))
            known[cardIndex(c)] = true;
    Unseen unseen{};
    for (int index = 0; index < DeckSize; ++index)
        if (!known[index])
            unseen.cards[unseen.count++] = Card{index / RankCount, index % RankCount, 0};
    return unseen;
}

// Whether the unseen cards fill exactly the other hands and the rest of the deck.
bool fillsTheHiddenPlaces(const Observation& seen, const Unseen& unseen)
{
    int hidden = DeckSize - seen.state.deck.nextCard;
    for (int p = 0; p < seen.state.settings.playerCount; ++p)
        if (p != seen.seat)
            hidden += seen.handCounts[p];
    return hidden == unseen.count && seen.state.deck.nextCard <= DeckSize;
}

// One world the seat cannot tell from the real one: its observation with the unseen
// cards, shuffled, dealt to the other hands (as many as each holds) and the deck.
void sampleWorld(const Observation& seen, Unseen& unseen, Generator& g, GameState& world)
{
    for (int i = unseen.count - 1; i > 0; --i) {
        int j = below(g, i + 1);
        Card swapped = unseen.cards[i];
        unseen.cards[i] = unseen.cards[j];
        unseen.cards[j] = swapped;
    }
    world = seen.state;
    for (Card& c : world.table.slots)
        c.selected = 0;
    for (Card& c : world.hands[seen.seat].slots)
        c.selected = 0;
    int next = 0;
    for (int p = 0; p < world.settings.playerCount; ++p)
        if (p != seen.seat)
            for (int slot = 0; slot < seen.handCounts[p]; ++slot)
                world.hands[p].slots[slot] = unseen.cards[next++];
    for (int pos = world.deck.nextCard; pos < DeckSize; ++pos)
        world.deck.cards[pos] = unseen.cards[next++];
}

int cardsHeld(const GameState& state)
{
    int held = 0;
    for (int p = 0; p < state.settings.playerCount; ++p)
        held += handCardCount(state, p);
    return held;
}

// Plays the hand out, every seat by the game's computer player (a steal, then the best
// capture or the card its rules lay), up to the hand's last card. The moves played.
//
// Only the first turn looks for a steal: the move before it was the one weighed, which
// may have laid a card that makes fifteen; the computer player never does (such a card
// would have been its capture), and between two laid cards the table only loses cards.
int playOutHand(GameState& state, Generator& g)
{
    RandomSource random = randomSourceOf(g);
    int moves = 0;
    bool firstTurn = true;
    for (;;) {
        int player = state.currentPlayer;
        if (handCardCount(state, player) == 0) {
            if (state.deck.nextCard >= DeckSize)
                return moves;
            refillHands(state, NoEvents);
        }
        bool maySteal = firstTurn;
        firstTurn = false;
        if (maySteal && state.lastLaidSlot != NoSlot) {
            SlotMask steal = findSteal(state);
            if (steal != 0) {
                applyMove(state, NoEvents, stealOf(steal));
                moves += 1;
            }
        }
        Capture best = findBestCapture(state, player);
        Move move = best.handSlot >= 0 ? Move{best.handSlot, best.taken}
                                       : Move{chooseCardToLayFrom(state, player, cardsHeld(state), random), 0};
        applyMove(state, NoEvents, move);
        moves += 1;
    }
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

} // namespace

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
