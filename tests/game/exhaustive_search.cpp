// Every subset of the table cards, as masks 1, 2, 3, ... over the occupied slots in slot
// order, for every hand card; the first best one stays.
#include "tests/game/exhaustive_search.h"

namespace {

// The occupied table slots packed without gaps: cards[j] came from slots[j], and only the first
// count elements are filled. Bit j of a search mask means entry j, not table slot j.
struct Entries {
    Card cards[TableSlots];
    int slots[TableSlots];
    int count = 0;
};

Entries entriesOf(const GameState& state)
{
    Entries e;
    for (int slot = 0; slot < TableSlots; ++slot)
        if (isOccupied(state.table.slots[slot])) {
            e.cards[e.count] = state.table.slots[slot];
            e.slots[e.count++] = slot;
        }
    return e;
}

int setSum(const Entries& e, uint32_t mask)
{
    int sum = 0;
    for (int j = 0; j < e.count; ++j)
        if (mask & (1u << j))
            sum += cardValue(e.cards[j]);
    return sum;
}

// Turns a mask over entries into one over table slots. With cards in slots 4, 7 and 9, mask 5
// (entries 0 and 2) becomes bits 4 and 9.
SlotMask slotsOf(const Entries& e, uint32_t mask)
{
    SlotMask slots = 0;
    for (int j = 0; j < e.count; ++j)
        if (mask & (1u << j))
            slots |= 1u << e.slots[j];
    return slots;
}

}  // namespace

Capture exhaustiveBestCapture(const GameState& state, int player)
{
    Capture best{-1, 0, 0, 0};
    Entries e = entriesOf(state);
    OpenCategories open = testCategories(state);
    for (int handSlot = 0; handSlot < HandSlots; ++handSlot) {
        const Card& played = state.hands[player].slots[handSlot];
        if (!isOccupied(played))
            continue;
        int wanted = CaptureSum - cardValue(played);
        // Starting at 1 leaves out the empty set. On an empty table the limit is 1 as well, so
        // nothing is tried and handSlot stays -1. A full table has 21 entries, which still fit the
        // 32-bit mask.
        for (uint32_t mask = 1; mask < (1u << e.count); ++mask) {
            if (setSum(e, mask) != wanted)
                continue;
            // Until the search ends, taken holds the entry mask. The played card counts too, both
            // for its weight and as a possible seven of coins.
            Capture c{handSlot, mask, cardWeight(played, open), isSevenOfCoins(played) ? 1 : 0};
            for (int j = 0; j < e.count; ++j)
                if (mask & (1u << j)) {
                    c.score += cardWeight(e.cards[j], open);
                    c.hasSevenOfCoins |= isSevenOfCoins(e.cards[j]) ? 1 : 0;
                }
            // The seven of coins decides before any score. Both comparisons are strict, so a tie
            // keeps the earlier find: the lower hand slot, then the lower mask.
            bool better = best.handSlot < 0 || c.hasSevenOfCoins > best.hasSevenOfCoins ||
                          (c.hasSevenOfCoins == best.hasSevenOfCoins && c.score > best.score);
            if (better)
                best = c;
        }
    }
    if (best.handSlot >= 0)
        best.taken = slotsOf(e, best.taken);
    return best;
}

// Returns the first set in mask order that makes fifteen and holds the card last laid, without any
// scoring, or 0 if there is none. With 4, 3 and a just laid 8 in slots 0 to 2, only mask 7
// qualifies.
SlotMask exhaustiveSteal(const GameState& state)
{
    Entries e = entriesOf(state);
    if (e.count == 0 || state.lastLaidSlot < 0 || state.lastLaidSlot >= TableSlots)
        return 0;
    const Card& lastLaid = state.table.slots[state.lastLaidSlot];
    for (uint32_t mask = 1; mask < (1u << e.count); ++mask) {
        bool holdsLastLaid = false;
        for (int j = 0; j < e.count; ++j)
            holdsLastLaid = holdsLastLaid || ((mask & (1u << j)) && sameCard(e.cards[j], lastLaid));
        if (holdsLastLaid && setSum(e, mask) == CaptureSum)
            return slotsOf(e, mask);
    }
    return 0;
}
