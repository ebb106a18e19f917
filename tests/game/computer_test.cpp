// The computer player: steals, the capture search's choice, the lay rules, whole turns.
#include <gtest/gtest.h>

#include "app/shell.h"
#include "game/computer.h"
#include "game/human.h"
#include "game/scoring.h"
#include "game/turns.h"
#include "tests/support/test_screen.h"

namespace {

class ComputerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openTestScreen();
        shell.screenMode = Playing;
        game.settings.playerCount = 2;
        game.currentPlayer = 1;
        game.deck.nextCard = 10;
    }
};

// The table cards of the chosen set, as "suit:value" words in table order.
std::string chosenSet()
{
    std::string text;
    for (int j = 0; j < search.tableCardCount; ++j)
        if (search.pickMask[j])
            text += std::to_string(search.tableCards[j].suit) + ":" + std::to_string(search.tableCards[j].rank + 1) + " ";
    return text;
}

} // namespace

TEST_F(ComputerTest, TheSevenOfCoinsBeatsAnyScore)
{
    // Hand slot 0 (a 7 of cups) can take the coins 3 and 5 (score 525) or the 8;
    // hand slot 1 (an 8 of clubs) can take only the seven of coins (score 400).
    setTable({card(Coins, 3), card(Coins, 5), card(Coins, 7), card(Swords, 8)});
    setHand(1, {card(Cups, 7), card(Clubs, 8)});
    ASSERT_TRUE(findBestCapture(1));
    EXPECT_EQ(search.best.handSlot, 1);
    EXPECT_EQ(search.best.hasSevenOfCoins, 1);
    EXPECT_EQ(chosenSet(), "0:7 ");
    EXPECT_EQ(search.candidateCount, 3);
}

TEST_F(ComputerTest, WeightsFollowTheCategoriesStillOpen)
{
    // All open at the start of a hand: a seven taking a coin worth 8 scores
    // 25 + 250 for the seven and 25 + 100 for the coin.
    setTable({card(Coins, 8)});
    setHand(1, {card(Cups, 7)});
    ASSERT_TRUE(findBestCapture(1));
    EXPECT_EQ(search.best.score, 400);

    // 6 coins against none with 4 left: coins are decided and add nothing.
    game.tallies[0].coins = 6;
    game.tallies[0].cards = 6;
    ASSERT_TRUE(findBestCapture(1));
    EXPECT_EQ(search.best.score, 300);

    // Cards decided too (21 taken by one player of 40), sevens still open.
    game.tallies[0].cards = 21;
    ASSERT_TRUE(findBestCapture(1));
    EXPECT_EQ(search.best.score, 250);
}

TEST_F(ComputerTest, CategoriesOfPairsCompareThePairSums)
{
    game.settings.playerCount = 4;
    // Pair 0 holds 3 + 3 coins, pair 1 none: 0 + 4 left < 6, coins decided.
    game.tallies[0].coins = 3;
    game.tallies[2].coins = 3;
    setTable({card(Coins, 8)});
    setHand(1, {card(Cups, 7)});
    ASSERT_TRUE(findBestCapture(1));
    EXPECT_EQ(search.best.score, 25 + 250 + 25);
    // Split 3 and 3 between the pairs: open again.
    game.tallies[2].coins = 0;
    game.tallies[3].coins = 3;
    ASSERT_TRUE(findBestCapture(1));
    EXPECT_EQ(search.best.score, 400);
}

TEST_F(ComputerTest, EqualCapturesGoToTheLowerHandSlotThenTheFirstSubset)
{
    // Entries 0, 1, 2 are worth 2, 2, 6: {0,2} (mask 5) and {1,2} (mask 6) both make 8.
    setTable({card(Cups, 2), card(Swords, 2), card(Clubs, 6)});
    setHand(1, {card(Clubs, 7), card(Swords, 7)});
    ASSERT_TRUE(findBestCapture(1));
    EXPECT_EQ(search.best.handSlot, 0);
    EXPECT_EQ(search.best.mask, 5u);
    EXPECT_EQ(search.candidateCount, 4);
    EXPECT_EQ(search.chosenCandidate, 0);
}

TEST_F(ComputerTest, NoCaptureOnAnEmptyTable)
{
    setTable({});
    setHand(1, {card(Coins, 2), card(Cups, 4), card(Swords, 9)});
    EXPECT_FALSE(findBestCapture(1));
    EXPECT_EQ(search.chosenCandidate, -1);
}

TEST_F(ComputerTest, LayRulesInTheirOrder)
{
    struct Case {
        const char* name;
        std::initializer_list<Card> table;
        std::initializer_list<Card> hand;
        int expected;
    } cases[] = {
        {"safe low: highest total up to 4", {}, {card(Coins, 2), card(Cups, 4), card(Swords, 9)}, 1},
        {"safe low: equal totals, the last non-coin", {card(Cups, 3)}, {card(Coins, 1), card(Cups, 1)}, 1},
        {"safe low: a lone card up to 4, even a coin", {card(Cups, 3)}, {card(Coins, 1), card(Clubs, 5)}, 0},
        {"over fifteen: the last plain card", {card(Cups, 10)}, {card(Swords, 6), card(Clubs, 8), card(Cups, 4)}, 1},
        {"over fifteen: only coins and sevens, the first", {card(Cups, 10)}, {card(Coins, 8), card(Clubs, 7), card(Cups, 4)}, 0},
        {"odd value", {card(Cups, 6)}, {card(Clubs, 2), card(Swords, 5), card(Cups, 3)}, 1},
    };
    for (const Case& c : cases) {
        setTable(c.table);
        setHand(1, c.hand);
        EXPECT_EQ(chooseCardToLay(1), c.expected) << c.name;
    }
    // Nothing applies: a random occupied slot.
    setTable({card(Cups, 6)});
    setHand(1, {card(Clubs, 2), card(Swords, 4)});
    emptySlot(game.hands[1].slots[0]);
    game.hands[1].slots[2] = card(Cups, 6);
    for (int i = 0; i < 20; ++i) {
        int slot = chooseCardToLay(1);
        EXPECT_TRUE(slot == 1 || slot == 2);
    }
}

TEST_F(ComputerTest, TheDealerLaysAKingLastThingFirst)
{
    // Last deal, two players: the dealer (player 1) holds two cards, the human one.
    game.deck.nextCard = 40;
    setTable({card(Cups, 1)});
    setHand(0, {card(Coins, 3)});
    setHand(1, {card(Clubs, 10), card(Swords, 1)});
    EXPECT_EQ(lastKingSlot(1), 0);
    EXPECT_EQ(chooseCardToLay(1), 0) << "the king, though the ace makes a safe 2";
    game.deck.nextCard = 37;
    EXPECT_EQ(lastKingSlot(1), -1) << "not the last deal";
    game.deck.nextCard = 40;
    setHand(0, {card(Coins, 3), card(Cups, 9)});
    EXPECT_EQ(lastKingSlot(1), -1) << "not the dealer's last two cards";
    setHand(0, {card(Coins, 3)});
    setHand(1, {card(Clubs, 10), card(Swords, 10)});
    EXPECT_EQ(lastKingSlot(1), 1) << "the last king slot";
    setHand(1, {card(Clubs, 9), card(Swords, 1)});
    EXPECT_EQ(lastKingSlot(1), -1) << "no king";
}

TEST_F(ComputerTest, AStealFollowsAHumanLayThatMadeFifteenThenTheTurnGoesOn)
{
    setTable({card(Cups, 4), card(Swords, 3)});
    setHand(0, {card(Clubs, 8), card(Coins, 1)});
    setHand(1, {card(Coins, 6), card(Cups, 2), card(Swords, 9)});
    game.currentPlayer = 0;
    shell.pointerX = 123 + 5;  // hand slot 0, the 8
    shell.pointerY = 230;
    onGameTouch();  // lays the 8: 4 + 3 + 8 = 15 lies on the table
    ASSERT_EQ(game.lastLaidSlot, 2);
    ASSERT_EQ(game.currentPlayer, 1);
    playComputerTurn(1);
    // The steal takes the three cards (a sweep); then, with the table empty, the turn
    // proper lays a card.
    EXPECT_EQ(game.tallies[1].cards, 3);
    EXPECT_EQ(game.tallies[1].sweeps, 1);
    EXPECT_EQ(handCardCount(1), 2);
    EXPECT_EQ(tableCardCount(), 1);
    EXPECT_EQ(game.lastCapturer, 0) << "a steal is not a capture";
}

TEST_F(ComputerTest, AStealNeedsTheLastLaidCardStillOnTheTable)
{
    setTable({card(Cups, 4), card(Swords, 3), card(Clubs, 8)});
    game.lastLaidSlot = 2;
    EXPECT_TRUE(findSteal());
    emptySlot(game.table.slots[2]);
    game.table.slots[3] = card(Cups, 8);
    EXPECT_FALSE(findSteal()) << "another 8 makes 15 but is not the card laid";
    game.lastLaidSlot = NoSlot;
    EXPECT_FALSE(findSteal());
}

TEST_F(ComputerTest, ACaptureThatEmptiesTheTableIsASweep)
{
    setTable({card(Swords, 9)});
    setHand(1, {card(Cups, 6), card(Clubs, 2)});
    playComputerTurn(1);
    EXPECT_EQ(game.tallies[1].sweeps, 1);
    EXPECT_EQ(game.tallies[1].cards, 2);
    EXPECT_EQ(game.lastCapturer, 1);
    EXPECT_EQ(handCardCount(1), 1);
    EXPECT_EQ(game.hands[1].slots[1].selected, 0);
}

TEST_F(ComputerTest, ALaidCardIsRememberedAndUnselectedAfterItsShow)
{
    setTable({card(Swords, 9), card(Cups, 10)});
    emptySlot(game.table.slots[0]);
    setHand(1, {card(Cups, 4)});
    playComputerTurn(1);
    EXPECT_EQ(game.table.slots[0].suit, Cups);
    EXPECT_EQ(game.table.slots[0].selected, 0);
    EXPECT_EQ(game.lastLaidSlot, 0);
    EXPECT_EQ(handCardCount(1), 0);
}

TEST_F(ComputerTest, OnAFullTableWithoutCaptureTheCardGoesToItsOwnPile)
{
    for (int slot = 0; slot < TableSlots; ++slot)
        game.table.slots[slot] = card(slot % 4, 6 + slot % 5);
    game.table.slots[20] = card(Coins, 4);
    setHand(1, {card(Cups, 10)});
    playComputerTurn(1);
    EXPECT_EQ(handCardCount(1), 0);
    EXPECT_EQ(game.tallies[1].cards, 1);
    EXPECT_EQ(game.tallies[1].sweeps, 0);
    EXPECT_EQ(tableCardCount(), 21);
}

TEST_F(ComputerTest, AFullTableSearchStaysWithinTheWorkspace)
{
    // 21 cards give far more than 100 captures; the choice is the best of all of them.
    for (int slot = 0; slot < TableSlots; ++slot)
        game.table.slots[slot] = card(slot % 4, 1 + slot % 5);
    game.table.slots[20] = card(Coins, 7);
    setHand(1, {card(Cups, 1), card(Clubs, 8)});
    ASSERT_TRUE(findBestCapture(1));
    EXPECT_GT(search.candidateCount, 100);
    EXPECT_EQ(search.best.hasSevenOfCoins, 1);
}
