// The human's move by touch. Table cards toggle their selection; a touched hand card is
// laid when nothing is selected, captures when the selection and the card make fifteen,
// and is simply withdrawn otherwise, keeping the table selection for another try.
#include "game/human.h"

#include "app/shell.h"
#include "game/catalogue.h"
#include "game/computer.h"
#include "game/state.h"

namespace {

constexpr int TouchableTableSlots = 18;  // three rows of six; slots 18-20 have no area

bool contains(const TouchArea& area, int x, int y)
{
    return area.left <= x && x < area.left + area.width && area.top <= y && y < area.top + area.height;
}

// The touched hand card is the first selected one; its slot, or -1.
int touchedHandSlot()
{
    for (int slot = 0; slot < HandSlots; ++slot) {
        const Card& c = game.hands[0].slots[slot];
        if (isOccupied(c) && c.selected)
            return slot;
    }
    return -1;
}

// With nothing selected the card is laid. On a full table it cannot be: the human then
// keeps the turn to capture instead, and only when no capture exists at all does the
// card go to the human's own pile so that the game can go on.
void layTouchedCard(int handSlot)
{
    if (layHandCard(0, handSlot) >= 0) {
        advanceTurn();
        return;
    }
    if (findBestCapture(0)) {
        game.hands[0].slots[handSlot].selected = 0;
        return;
    }
    takeUnlaidCard(0, handSlot);
    advanceTurn();
}

void captureSelected(int handSlot)
{
    game.lastCapturer = game.currentPlayer;
    for (Card& slot : game.table.slots)
        if (isOccupied(slot) && slot.selected) {
            countTakenCard(0, slot);
            emptySlot(slot);
        }
    checkTakenAchievements();
    Card& played = game.hands[0].slots[handSlot];
    countTakenCard(0, played);
    emptySlot(played);
    checkTakenAchievements();
    if (tableCardCount() == 0)
        game.tallies[0].sweeps += 1;
    advanceTurn();
}

} // namespace

TouchArea tableTouchArea(int slot)
{
    return TouchArea{60 + 33 * (slot % 6), 70 + 51 * (slot / 6), 32, 50};
}

TouchArea handTouchArea(int slot)
{
    return TouchArea{123 + 33 * slot, 190, 32, 50};
}

void onGameTouch()
{
    int x = shell.pointerX, y = shell.pointerY;
    for (int slot = 0; slot < TouchableTableSlots; ++slot) {
        Card& c = game.table.slots[slot];
        if (contains(tableTouchArea(slot), x, y) && isOccupied(c))
            c.selected = toggled(c.selected);
    }
    for (int slot = 0; slot < HandSlots; ++slot) {
        Card& c = game.hands[0].slots[slot];
        if (contains(handTouchArea(slot), x, y) && isOccupied(c)) {
            c.selected = toggled(c.selected);
            game.humanReady = 0;
            resolveHumanMove();
        }
    }
}

void resolveHumanMove()
{
    int sum = 0;
    bool anySelected = false;
    for (const Card& slot : game.table.slots)
        if (isOccupied(slot) && slot.selected) {
            sum += cardValue(slot);
            anySelected = true;
        }
    int handSlot = touchedHandSlot();
    if (handSlot >= 0) {
        sum += cardValue(game.hands[0].slots[handSlot]);
        if (!anySelected)
            layTouchedCard(handSlot);
        else if (sum == CaptureSum)
            captureSelected(handSlot);
        else
            game.hands[0].slots[handSlot].selected = 0;
    }
    game.humanReady = 1;
}
