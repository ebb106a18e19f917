// The computer player's searches over the table: for every hand card the best set of
// table cards worth fifteen with it, weighed by the scoring points still in play, and the
// steal of the first set worth fifteen that holds the last laid card.
#include "game/captures.h"

namespace {

// Leader against runner-up over the values compared: the sides' counts (the players, or
// the two pairs).
bool categoryOpen(const GameState& state, int32_t PlayerTally::*counter, int deckTotal)
{
    int values[MaxPlayers];
    int count = sideCount(state.settings), taken = 0;
    for (int side = 0; side < count; ++side)
        values[side] = sideCounter(state, side, counter);
    int leader = 0, runnerUp = 0;
    for (int i = 0; i < count; ++i) {
        taken += values[i];
        if (values[i] > leader) {
            runnerUp = leader;
            leader = values[i];
        } else if (values[i] > runnerUp) {
            runnerUp = values[i];
        }
    }
    if (count == 2)
        runnerUp = values[0] < values[1] ? values[0] : values[1];
    return runnerUp + (deckTotal - taken) >= leader;
}

// The occupied table cards in slot order: the entries that a set's bits stand for.
struct TableCards {
    Card cards[TableSlots];
    int slots[TableSlots];  // the table slot of each entry
    int count;
};

TableCards occupiedTableCards(const GameState& state)
{
    TableCards table{};
    for (int slot = 0; slot < TableSlots; ++slot) {
        const Card& card = state.table.slots[slot];
        if (isOccupied(card)) {
            table.cards[table.count] = Card{card.suit, card.rank, 0};
            table.slots[table.count] = slot;
            table.count += 1;
        }
    }
    return table;
}

// The table slots of a set of entries.
SlotMask slotsOf(const TableCards& table, uint32_t entries)
{
    SlotMask slots = 0;
    for (int j = 0; j < table.count; ++j)
        if (entries & (1u << j))
            slots |= 1u << table.slots[j];
    return slots;
}

// Extends the set chosen among entries before next by entries from next on, dropping
// every branch whose sum has passed the wanted one (values are positive).
void collectSets(const TableCards& table, int next, uint32_t chosen, int remaining, const SetVisitor& visitor)
{
    if (remaining == 0) {
        visitor.visit(visitor.context, slotsOf(table, chosen));
        return;
    }
    for (int j = next; j < table.count; ++j)
        if (cardValue(table.cards[j]) <= remaining)
            collectSets(table, j + 1, chosen | (1u << j), remaining - cardValue(table.cards[j]), visitor);
}

void appendSet(void* context, SlotMask set)
{
    static_cast<std::vector<SlotMask>*>(context)->push_back(set);
}

// The best set of table entries worth sum for one hand card, kept per flag: whether the
// set holds a marked entry (the seven of coins, or the last laid card for the steal).
struct SetChoice {
    bool found;
    uint32_t entries;  // bit j: entry j of the table
    int score;  // the entries' weights added up
};

bool beats(const SetChoice& a, const SetChoice& b)
{
    if (!b.found)
        return a.found;
    return a.found && (a.score > b.score || (a.score == b.score && a.entries < b.entries));
}

// For every flag, the set of entries worth exactly sum with the highest score, and among
// equal scores the one with the lowest mask: the one an enumeration of the masks 1, 2,
// 3, ... finds first.
//
// Why this is exact: a knapsack over (entries so far, sum so far, flag). After entries
// 0..j-1, best[s][f] is the best set of those entries worth s with flag f. Adding entry j,
// a set either leaves it out (best[s][f] as it stands) or takes it (a best set worth
// s - value(j), whose flag with j's gives f, plus j). Scores add up, so a best set with j
// is a best set without it plus j. Every set without j has a lower mask than every set
// with j (j is the highest bit yet), so on equal scores the one without j stays; and two
// sets with j compare as their parts without j do. Sums above the target are never
// needed (values are at least 1), so the table has 16 sums, 2 flags and n steps.
struct BestSets {
    SetChoice withoutMark, withMark;
};

// Keeps candidate in cell when it scores higher: on equal scores the set already there,
// found without the entry being added, has the lower mask.
void keepIfHigher(SetChoice& cell, const SetChoice& candidate)
{
    if (candidate.found && (!cell.found || candidate.score > cell.score))
        cell = candidate;
}

SetChoice adding(const SetChoice& rest, int entry, int weight)
{
    return SetChoice{rest.found, rest.entries | (1u << entry), rest.score + weight};
}

// Fills best[s][f] for every sum s from 0 to maxSum. A cell reads only cells of lower
// sums as they stood before the entry being added, so its set is the same whatever maxSum
// is: one pass serves every hand card, each reading the cell of the sum it needs.
void fillBestSets(const TableCards& table, const int weights[], const bool marked[], int maxSum, SetChoice best[][2])
{
    for (int s = 0; s <= maxSum; ++s)
        best[s][0] = best[s][1] = SetChoice{false, 0, 0};
    best[0][0] = SetChoice{true, 0, 0};
    for (int j = 0; j < table.count; ++j) {
        int value = cardValue(table.cards[j]);
        for (int s = maxSum; s >= value; --s) {
            const SetChoice* rest = best[s - value];
            if (marked[j]) {
                // Either flag before, flag 1 after: the better of the two sets goes on.
                const SetChoice& from = beats(rest[1], rest[0]) ? rest[1] : rest[0];
                keepIfHigher(best[s][1], adding(from, j, weights[j]));
            } else {
                keepIfHigher(best[s][1], adding(rest[1], j, weights[j]));
                keepIfHigher(best[s][0], adding(rest[0], j, weights[j]));
            }
        }
    }
}

BestSets bestSetsWorth(const TableCards& table, const int weights[], const bool marked[], int sum)
{
    SetChoice best[CaptureSum + 1][2];
    fillBestSets(table, weights, marked, sum, best);
    return BestSets{best[sum][0], best[sum][1]};
}

// The sums below fifteen that some set of the table's cards adds up to, leaving out the
// card in slot skip (-1: none): bit s for sum s. A quick test, straight from the slots,
// before a search that would find nothing.
uint32_t reachableSums(const GameState& state, int skip)
{
    constexpr uint32_t BelowFifteen = (1u << CaptureSum) - 1;
    uint32_t sums = 1;
    for (int slot = 0; slot < TableSlots; ++slot) {
        const Card& card = state.table.slots[slot];
        if (slot != skip && isOccupied(card))
            sums = (sums | sums << cardValue(card)) & BelowFifteen;
    }
    return sums;
}

// The sums the table's cards other than the one in slot reach, as reachableSums; all of
// them when another slot holds the same card (only a table made up so can).
uint32_t reachableSumsBeside(const GameState& state, int slot)
{
    constexpr uint32_t BelowFifteen = (1u << CaptureSum) - 1;
    const Card& beside = state.table.slots[slot];
    uint32_t sums = 1;
    for (int other = 0; other < TableSlots; ++other) {
        const Card& card = state.table.slots[other];
        if (other == slot || !isOccupied(card))
            continue;
        if (sameCard(card, beside))
            return BelowFifteen;
        sums = (sums | sums << cardValue(card)) & BelowFifteen;
    }
    return sums;
}

// The lowest mask among the sets of entries other than skip worth exactly sum, or NoSet.
// As above with no score: a set found without entry j always has the lower mask.
constexpr uint32_t NoSet = ~0u;

uint32_t lowestSetWorth(const TableCards& table, int skip, int sum)
{
    uint32_t lowest[CaptureSum + 1];
    for (uint32_t& mask : lowest)
        mask = NoSet;
    lowest[0] = 0;
    for (int j = 0; j < table.count; ++j) {
        int value = cardValue(table.cards[j]);
        if (j == skip)
            continue;
        for (int s = sum; s >= value; --s)
            if (lowest[s] == NoSet && lowest[s - value] != NoSet)
                lowest[s] = lowest[s - value] | (1u << j);
    }
    return lowest[sum];
}

}  // namespace

OpenCategories testCategories(const GameState& state)
{
    return OpenCategories{categoryOpen(state, &PlayerTally::cards, DeckSize),
                          categoryOpen(state, &PlayerTally::coins, RankCount),
                          categoryOpen(state, &PlayerTally::sevens, SuitCount)};
}

int cardWeight(const Card& c, const OpenCategories& open)
{
    int weight = 0;
    if (open.cards)
        weight += 25;
    if (c.suit == Coins && open.coins)
        weight += 100;
    if (c.rank == SevenRank && open.sevens)
        weight += 250;
    return weight;
}

// The best capture with the card in handSlot, or handSlot -1, from the best sets of the
// table (best[s][f], filled up to the sum this card needs).
static Capture bestCaptureWith(const SetChoice best[][2], int handSlot, const Card& played, const OpenCategories& open)
{
    const SetChoice* sets = best[CaptureSum - cardValue(played)];
    const SetChoice& withoutMark = sets[0];
    const SetChoice& withMark = sets[1];
    // The played seven of coins marks every set: then only the score and the mask count.
    bool playedSeven = isSevenOfCoins(played);
    const SetChoice& chosen = playedSeven ? (beats(withMark, withoutMark) ? withMark : withoutMark)
                                          : (withMark.found ? withMark : withoutMark);
    if (!chosen.found)
        return Capture{-1, 0, 0, 0};
    int hasSeven = playedSeven || withMark.found ? 1 : 0;
    return Capture{handSlot, chosen.entries, cardWeight(played, open) + chosen.score, hasSeven};
}

Capture findBestCapture(const GameState& state, int player)
{
    // The seven of coins first, then the score; among equals the lower hand slot.
    Capture best{-1, 0, 0, 0};
    // Only the sums some hand card needs, and only when the table reaches one of them.
    uint32_t reachable = reachableSums(state, -1);
    int maxSum = 0;
    for (const Card& played : state.hands[player].slots) {
        int needed = CaptureSum - cardValue(played);
        if (isOccupied(played) && ((reachable >> needed) & 1u) && needed > maxSum)
            maxSum = needed;
    }
    if (maxSum == 0)
        return best;
    TableCards table = occupiedTableCards(state);
    OpenCategories open = testCategories(state);
    int weights[TableSlots];
    bool sevenOfCoins[TableSlots];
    for (int j = 0; j < table.count; ++j) {
        weights[j] = cardWeight(table.cards[j], open);
        sevenOfCoins[j] = isSevenOfCoins(table.cards[j]);
    }
    SetChoice sets[CaptureSum + 1][2];
    fillBestSets(table, weights, sevenOfCoins, maxSum, sets);
    for (int handSlot = 0; handSlot < HandSlots; ++handSlot) {
        const Card& played = state.hands[player].slots[handSlot];
        if (!isOccupied(played) || CaptureSum - cardValue(played) > maxSum)
            continue;
        Capture c = bestCaptureWith(sets, handSlot, played, open);
        bool better = c.handSlot >= 0 && (best.handSlot < 0 || c.hasSevenOfCoins > best.hasSevenOfCoins ||
                                          (c.hasSevenOfCoins == best.hasSevenOfCoins && c.score > best.score));
        if (better)
            best = c;
    }
    best.taken = best.handSlot >= 0 ? slotsOf(table, best.taken) : 0;
    return best;
}

bool hasCapture(const GameState& state, int player)
{
    return findBestCapture(state, player).handSlot >= 0;
}

SlotMask findSteal(const GameState& state)
{
    // A laid card taken since leaves its slot empty (a card laid after it would be the last
    // laid one): then no set can hold it.
    if (state.lastLaidSlot < 0 || state.lastLaidSlot >= TableSlots ||
        !isOccupied(state.table.slots[state.lastLaidSlot]))
        return 0;
    const Card& lastLaid = state.table.slots[state.lastLaidSlot];
    // The others must reach what the laid card lacks (a deck holds each card once; a table
    // made up with the same card twice is searched in full).
    int rest = CaptureSum - cardValue(lastLaid);
    if (((reachableSumsBeside(state, state.lastLaidSlot) >> rest) & 1u) == 0)
        return 0;
    TableCards table = occupiedTableCards(state);
    int noWeights[TableSlots] = {};
    bool isLastLaid[TableSlots];
    int copies = 0, laid = -1;
    for (int j = 0; j < table.count; ++j) {
        isLastLaid[j] = sameCard(table.cards[j], lastLaid);
        if (isLastLaid[j]) {
            copies += 1;
            laid = j;
        }
    }
    if (copies == 0)
        return 0;
    if (copies == 1) {
        // The sets that hold the laid card are that card and a set of the others worth
        // the rest; the lowest of them has the lowest such set of the others.
        uint32_t others = lowestSetWorth(table, laid, rest);
        return others == NoSet ? 0 : slotsOf(table, others | (1u << laid));
    }
    SetChoice steal = bestSetsWorth(table, noWeights, isLastLaid, CaptureSum).withMark;
    return steal.found ? slotsOf(table, steal.entries) : 0;
}

std::vector<SlotMask> setsWorth(const GameState& state, int sum)
{
    std::vector<SlotMask> sets;
    forEachSetWorth(state, sum, SetVisitor{appendSet, &sets});
    return sets;
}

void forEachSetWorth(const GameState& state, int sum, const SetVisitor& visitor)
{
    if (sum > 0)
        collectSets(occupiedTableCards(state), 0, 0, sum, visitor);
}
