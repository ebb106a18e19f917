// The computer player's searches over the table: every subset of the table cards for
// every hand card, weighed by the scoring points still in play, and the steal.
#include "game/captures.h"

namespace {

// Which scoring points can still change hands, decided once per capture search.
struct OpenCategories {
    bool cards, coins, sevens;
};

// Leader against runner-up over the values compared: players, or the two pairs.
bool categoryOpen(const GameState& state, int32_t PlayerTally::*counter, int deckTotal)
{
    int players = state.settings.playerCount;
    int values[MaxPlayers];
    int count = 0, taken = 0;
    if (players == 4) {
        values[count++] = state.tallies[0].*counter + state.tallies[2].*counter;
        values[count++] = state.tallies[1].*counter + state.tallies[3].*counter;
    } else {
        for (int p = 0; p < players; ++p)
            values[count++] = state.tallies[p].*counter;
    }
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
void collectSets(const TableCards& table, int next, uint32_t chosen, int remaining, std::vector<SlotMask>& sets)
{
    if (remaining == 0) {
        sets.push_back(slotsOf(table, chosen));
        return;
    }
    for (int j = next; j < table.count; ++j)
        if (cardValue(table.cards[j]) <= remaining)
            collectSets(table, j + 1, chosen | (1u << j), remaining - cardValue(table.cards[j]), sets);
}

int setSum(const TableCards& table, uint32_t mask)
{
    int sum = 0;
    for (int j = 0; j < table.count; ++j)
        if (mask & (1u << j))
            sum += cardValue(table.cards[j]);
    return sum;
}

// Keeps a capture when it beats the best so far: the seven of coins first, then the
// score; among equals the one found first stays (lower hand slot, earlier subset).
void considerCapture(Capture& best, const Capture& c)
{
    bool better = best.handSlot < 0 || c.hasSevenOfCoins > best.hasSevenOfCoins ||
                  (c.hasSevenOfCoins == best.hasSevenOfCoins && c.score > best.score);
    if (better)
        best = c;
}

// Every subset of the table worth 15 with the card in handSlot is weighed against the best.
void searchCapturesWith(Capture& best, const TableCards& table, int handSlot, const Card& played,
                        const OpenCategories& open)
{
    int wanted = CaptureSum - cardValue(played);
    int base = cardWeight(played, open);
    uint32_t sets = 1u << table.count;
    for (uint32_t mask = 1; mask < sets; ++mask) {
        if (setSum(table, mask) != wanted)
            continue;
        Capture c{handSlot, mask, base, isSevenOfCoins(played) ? 1 : 0};
        for (int j = 0; j < table.count; ++j)
            if (mask & (1u << j)) {
                c.score += cardWeight(table.cards[j], open);
                c.hasSevenOfCoins |= isSevenOfCoins(table.cards[j]) ? 1 : 0;
            }
        considerCapture(best, c);
    }
}

} // namespace

Capture findBestCapture(const GameState& state, int player)
{
    Capture best{-1, 0, 0, 0};
    TableCards table = occupiedTableCards(state);
    OpenCategories open = testCategories(state);
    for (int handSlot = 0; handSlot < HandSlots; ++handSlot) {
        const Card& played = state.hands[player].slots[handSlot];
        if (isOccupied(played))
            searchCapturesWith(best, table, handSlot, played, open);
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
    TableCards table = occupiedTableCards(state);
    if (table.count == 0 || state.lastLaidSlot < 0 || state.lastLaidSlot >= TableSlots)
        return 0;
    const Card& lastLaid = state.table.slots[state.lastLaidSlot];
    uint32_t sets = 1u << table.count;
    for (uint32_t mask = 1; mask < sets; ++mask) {
        bool containsLastLaid = false;
        for (int j = 0; j < table.count; ++j)
            if ((mask & (1u << j)) && sameCard(table.cards[j], lastLaid))
                containsLastLaid = true;
        if (containsLastLaid && setSum(table, mask) == CaptureSum)
            return slotsOf(table, mask);
    }
    return 0;
}

std::vector<SlotMask> setsWorth(const GameState& state, int sum)
{
    std::vector<SlotMask> sets;
    if (sum > 0)
        collectSets(occupiedTableCards(state), 0, 0, sum, sets);
    return sets;
}
