// The human's move by touch: selecting, laying, capturing, withdrawing, the full table.
#include <gtest/gtest.h>

#include "app/shell.h"
#include "game/human.h"
#include "tests/support/test_screen.h"

namespace {

class HumanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openTestScreen();
        shell.screenMode = Playing;
        game.settings.playerCount = 2;
        game.currentPlayer = 0;
        game.deck.nextCard = 10;
    }
};

void touch(int x, int y)
{
    shell.pointerX = x;
    shell.pointerY = y;
    onGameTouch();
}

void touchTable(int slot)
{
    TouchArea a = tableTouchArea(slot);
    touch(a.left + 5, a.top + 5);
}

void touchHand(int slot)
{
    TouchArea a = handTouchArea(slot);
    touch(a.left + 5, a.top + a.height - 5);
}

} // namespace

TEST_F(HumanTest, TableCardsToggleAndTheLastTouchesOfAreaBoundsCount)
{
    setTable({card(Coins, 3), card(Cups, 4)});
    touchTable(1);
    EXPECT_EQ(game.table.slots[1].selected, 1);
    touchTable(1);
    EXPECT_EQ(game.table.slots[1].selected, 0);
    touch(93 + 31, 70 + 49);  // last pixel of slot 1's area
    EXPECT_EQ(game.table.slots[1].selected, 1);
    touch(93 + 32, 70);  // the gap between slot 1 and slot 2
    touch(92, 70);       // the gap between slot 0 and slot 1
    EXPECT_EQ(game.table.slots[0].selected, 0);
    EXPECT_EQ(game.table.slots[1].selected, 1);
    touchTable(4);  // an empty slot
    EXPECT_FALSE(isOccupied(game.table.slots[4]));
}

TEST_F(HumanTest, CapturingFifteenTakesTheCardsAndPassesTheTurn)
{
    setTable({card(Coins, 2), card(Cups, 4), card(Swords, 5), card(Clubs, 3)});
    setHand(0, {card(Cups, 1), card(Coins, 7), card(Clubs, 6)});
    touchTable(0);
    touchTable(3);
    touchHand(2);  // 2 + 3 + 6 = 11: not fifteen
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_TRUE(isOccupied(game.hands[0].slots[2]));
    EXPECT_EQ(game.hands[0].slots[2].selected, 0) << "the hand card is withdrawn";
    EXPECT_EQ(game.table.slots[0].selected + game.table.slots[3].selected, 2) << "the selection stays";
    touchTable(1);  // 2 + 3 + 4 + 6 = 15
    touchHand(2);
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(tableCardCount(), 1);
    EXPECT_TRUE(isOccupied(game.table.slots[2]));
    EXPECT_FALSE(isOccupied(game.hands[0].slots[2]));
    EXPECT_EQ(game.tallies[0].cards, 4);
    EXPECT_EQ(game.tallies[0].coins, 1);
    EXPECT_EQ(game.tallies[0].sweeps, 0);
    EXPECT_EQ(game.lastCapturer, 0);
    EXPECT_EQ(game.humanDealTakes, 4);
    EXPECT_EQ(game.humanReady, 1);
}

TEST_F(HumanTest, ASelectionThatAlreadyMakesFifteenCannotTakeAnotherCard)
{
    setTable({card(Coins, 8), card(Cups, 7)});
    setHand(0, {card(Cups, 1)});
    touchTable(0);
    touchTable(1);
    touchHand(0);
    EXPECT_EQ(tableCardCount(), 2);
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_EQ(game.tallies[0].cards, 0);
}

TEST_F(HumanTest, ACaptureThatEmptiesTheTableIsASweep)
{
    setTable({card(Swords, 5)});
    setHand(0, {card(Coins, 10)});
    game.lastCapturer = 1;
    touchTable(0);
    touchHand(0);
    EXPECT_EQ(game.tallies[0].sweeps, 1);
    EXPECT_EQ(game.tallies[0].cards, 2);
    EXPECT_EQ(game.lastCapturer, 0);
}

TEST_F(HumanTest, WithNothingSelectedTheCardIsLaidEvenWhenItCouldCapture)
{
    setTable({card(Coins, 8), card(Cups, 3)});
    emptySlot(game.table.slots[0]);
    setHand(0, {card(Clubs, 4), card(Swords, 7)});
    touchHand(1);
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(game.table.slots[0].suit, Swords);
    EXPECT_EQ(game.table.slots[0].rank, 6);
    EXPECT_EQ(game.table.slots[0].selected, 0);
    EXPECT_EQ(game.lastLaidSlot, 0);
    EXPECT_EQ(game.tallies[0].cards, 0);
}

TEST_F(HumanTest, ATouchInTheOverlapOfTheThirdTableRowAndTheHandActsOnBoth)
{
    // (130, 200) lies in table slot 14's area and in hand slot 0's.
    setTable({});
    game.table.slots[0] = card(Cups, 2);
    game.table.slots[14] = card(Coins, 9);
    setHand(0, {card(Clubs, 6), card(Cups, 1)});
    touch(130, 200);
    EXPECT_EQ(game.tallies[0].cards, 2) << "9 on the table and 6 in hand make 15";
    EXPECT_FALSE(isOccupied(game.table.slots[14]));
    EXPECT_EQ(game.currentPlayer, 1);
}

TEST_F(HumanTest, TableSlotsEighteenToTwentyAndEmptyPlacesIgnoreTouches)
{
    setTable({});
    game.table.slots[18] = card(Cups, 2);
    setHand(0, {card(Clubs, 6)});
    touch(20, 20);
    touch(300, 230);
    for (int slot = 0; slot < TableSlots; ++slot)
        EXPECT_EQ(game.table.slots[slot].selected, 0);
    EXPECT_EQ(game.currentPlayer, 0);
}

TEST_F(HumanTest, OnAFullTableTheHumanMustCaptureAndOnlyWithoutAnyCaptureKeepsTheCard)
{
    // Twenty-one cards on the table: a card cannot be laid.
    for (int slot = 0; slot < TableSlots; ++slot)
        game.table.slots[slot] = card(slot % 4, 6 + slot % 5);  // values 6-10
    game.table.slots[20] = card(Coins, 4);
    setHand(0, {card(Cups, 5)});  // 5 + 10 = 15: a capture exists
    touchHand(0);
    EXPECT_EQ(game.currentPlayer, 0) << "the human keeps the turn to capture";
    EXPECT_TRUE(isOccupied(game.hands[0].slots[0]));
    EXPECT_EQ(game.hands[0].slots[0].selected, 0);

    setHand(0, {card(Cups, 10)});  // 10 needs 5 more: no 5 on a table of 6-10 and a 4
    touchHand(0);
    EXPECT_EQ(game.currentPlayer, 1) << "no capture at all: the turn passes";
    EXPECT_FALSE(isOccupied(game.hands[0].slots[0]));
    EXPECT_EQ(game.tallies[0].cards, 1);
    EXPECT_EQ(tableCardCount(), 21);
}

TEST_F(HumanTest, AReleaseDuringTheHumansTurnPlaysTheCardWhereTheFingerLeft)
{
    // The pass sampled the pointer over hand slot 0; the release came over hand slot 2.
    setTable({});
    setHand(0, {card(Cups, 3), card(Cups, 5), card(Clubs, 9)});
    shell.pointerX = 130;
    shell.pointerY = 230;
    dispatchEvent(touchRelease(200, 230));
    EXPECT_TRUE(isOccupied(game.hands[0].slots[0]));
    EXPECT_FALSE(isOccupied(game.hands[0].slots[2]));
    EXPECT_EQ(game.table.slots[0].rank, 8) << "the 9 of clubs was laid";
}
