// The human's move against the table selection: lay, capture fifteen, or withdraw.
#include "game/human.h"

#include "game/captures.h"
#include "game/moves.h"

namespace {

// The touched hand card is the first selected one; its slot, or -1.
int touchedHandSlot(const GameState& state)
{
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = state.hands[0].slots[slot];
        if (isOccupied(c) && c.selected)
            return slot;
    }
    return -1;
}

SlotMask selectedTableCards(const GameState& state)
{
    SlotMask selected = 0;
    for (int slot = 0; slot < TableSlots; ++slot) {
        const Card& c = state.table.slots[slot];
        if (isOccupied(c) && c.selected)
            selected |= 1u << slot;
    }
    return selected;
}

// With nothing selected the card is laid. On a full table it cannot be: the human then
// keeps the turn to capture instead, and only when no capture exists at all does the
// card go to the human's own pile so that the game can go on.
void layTouchedCard(GameState& state, const EventSink& sink, int handSlot)
{
    if (firstFreeSlot(state) < 0 && hasCapture(state, 0)) {
        state.hands[0].slots[handSlot].selected = 0;
        return;
    }
    applyMove(state, sink, Move{handSlot, 0});
}

void resolveHumanMove(GameState& state, const EventSink& sink)
{
    SlotMask selected = selectedTableCards(state);
    int handSlot = touchedHandSlot(state);
    if (handSlot >= 0) {
        int sum = selectionSum(state) + cardValue(state.hands[0].slots[handSlot]);
        if (selected == 0)
            layTouchedCard(state, sink, handSlot);
        else if (sum == CaptureSum)
            applyMove(state, sink, Move{handSlot, selected});
        else
            state.hands[0].slots[handSlot].selected = 0;
    }
    state.humanReady = 1;
}

}  // namespace

void toggleTableCard(GameState& state, int slot)
{
    Card& c = state.table.slots[slot];
    if (isOccupied(c))
        c.selected = toggled(c.selected);
}

void playHandCard(GameState& state, const EventSink& sink, int handSlot)
{
    Card& c = state.hands[0].slots[handSlot];
    if (!isOccupied(c))
        return;
    c.selected = toggled(c.selected);
    state.humanReady = 0;
    resolveHumanMove(state, sink);
}

int selectionSum(const GameState& state)
{
    int sum = 0;
    for (const Card& slot : state.table.slots)
        if (isOccupied(slot) && slot.selected)
            sum += cardValue(slot);
    return sum;
}

Move hintMove(const GameState& state)
{
    Capture best = findBestCapture(state, 0);
    return Move{best.handSlot, best.handSlot < 0 ? 0u : best.taken};
}

void selectTableCards(GameState& state, SlotMask taken)
{
    for (int slot = 0; slot < TableSlots; ++slot)
        state.table.slots[slot].selected = (taken >> slot) & 1u;
}
