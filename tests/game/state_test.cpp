// The shared operations on the game state: counting taken cards, the table, the turn.
#include <gtest/gtest.h>

#include "tests/support/test_screen.h"

class StateTest : public ::testing::Test {
protected:
    void SetUp() override { resetForTest(); }
};

TEST_F(StateTest, CountTakenCardRaisesTheRightCounters)
{
    struct Case {
        Card taken;
        int player;
        PlayerTally expected;  // cards, coins, sevens, sevenOfCoins, sweeps, total
        int humanDealTakes;
    } cases[] = {
        {card(Coins, 7), 0, {1, 1, 1, 1, 0, 0}, 1},
        {card(Coins, 3), 1, {1, 1, 0, 0, 0, 0}, 0},
        {card(Swords, 7), 2, {1, 0, 1, 0, 0, 0}, 0},
        {card(Clubs, 10), 0, {1, 0, 0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        resetForTest();
        countTakenCard(c.player, c.taken);
        const PlayerTally& t = game.tallies[c.player];
        EXPECT_EQ(t.cards, c.expected.cards);
        EXPECT_EQ(t.coins, c.expected.coins);
        EXPECT_EQ(t.sevens, c.expected.sevens);
        EXPECT_EQ(t.sevenOfCoins, c.expected.sevenOfCoins);
        EXPECT_EQ(game.humanDealTakes, c.humanDealTakes);
    }
}

TEST_F(StateTest, TableCountSumAndFreeSlotFollowTheOccupiedSlots)
{
    setTable({});
    EXPECT_EQ(tableCardCount(), 0);
    EXPECT_EQ(tableSum(), 0);
    EXPECT_EQ(firstFreeSlot(), 0);

    setTable({card(Coins, 1), card(Cups, 10), card(Clubs, 4)});
    emptySlot(game.table.slots[1]);
    EXPECT_EQ(tableCardCount(), 2);
    EXPECT_EQ(tableSum(), 5);
    EXPECT_EQ(firstFreeSlot(), 1);

    for (Card& slot : game.table.slots)
        slot = card(Cups, 2);
    EXPECT_EQ(tableCardCount(), 21);
    EXPECT_EQ(tableSum(), 42);
    EXPECT_EQ(firstFreeSlot(), -1);
}

TEST_F(StateTest, AdvanceTurnWrapsAtThePlayerCount)
{
    for (int players = 2; players <= 4; ++players) {
        game.settings.playerCount = players;
        game.currentPlayer = 0;
        for (int step = 1; step <= players; ++step) {
            advanceTurn();
            EXPECT_EQ(game.currentPlayer, step % players) << players << " players";
        }
    }
}

TEST_F(StateTest, StartUpStateHasTheDefaultOptions)
{
    resetGameState();
    EXPECT_EQ(game.settings.playerCount, 2);
    EXPECT_EQ(game.settings.targetScore, 31);
    EXPECT_EQ(game.settings.targetChoice, 2);
    EXPECT_EQ(game.settings.rules, Simple);
    EXPECT_EQ(game.lastLaidSlot, NoSlot);
    EXPECT_EQ(game.handStart, 1);
    EXPECT_EQ(game.humanReady, 1);
    EXPECT_EQ(game.lastCapturer, 0);
}
