// The shared operations on the game state: counting taken cards, the table, the turn.
#include "tests/support/rules_support.h"

using StateTest = RulesTest;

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
        GameState state = startingGameState();
        countTakenCard(state, c.player, c.taken);
        const PlayerTally& t = state.tallies[c.player];
        EXPECT_EQ(t.cards, c.expected.cards);
        EXPECT_EQ(t.coins, c.expected.coins);
        EXPECT_EQ(t.sevens, c.expected.sevens);
        EXPECT_EQ(t.sevenOfCoins, c.expected.sevenOfCoins);
        EXPECT_EQ(state.humanDealTakes, c.humanDealTakes);
    }
}

TEST_F(StateTest, TableCountSumAndFreeSlotFollowTheOccupiedSlots)
{
    setTable(game, {});
    EXPECT_EQ(tableCardCount(game), 0);
    EXPECT_EQ(tableSum(game), 0);
    EXPECT_EQ(firstFreeSlot(game), 0);

    setTable(game, {card(Coins, 1), card(Cups, 10), card(Clubs, 4)});
    emptySlot(game.table.slots[1]);
    EXPECT_EQ(tableCardCount(game), 2);
    EXPECT_EQ(tableSum(game), 5);
    EXPECT_EQ(firstFreeSlot(game), 1);

    for (Card& slot : game.table.slots)
        slot = card(Cups, 2);
    EXPECT_EQ(tableCardCount(game), 21);
    EXPECT_EQ(tableSum(game), 42);
    EXPECT_EQ(firstFreeSlot(game), -1);
}

TEST_F(StateTest, AdvanceTurnWrapsAtThePlayerCountAndTheDealerSitsBeforeTheOpener)
{
    for (int players = 2; players <= 4; ++players) {
        game.settings.playerCount = players;
        game.currentPlayer = 0;
        for (int step = 1; step <= players; ++step) {
            advanceTurn(game);
            EXPECT_EQ(game.currentPlayer, step % players) << players << " players";
        }
        EXPECT_EQ(dealerOf(game, 0), players - 1);
        EXPECT_EQ(dealerOf(game, 1), 0);
    }
}

TEST_F(StateTest, StartUpStateHasTheDefaultOptionsAndNoCards)
{
    EXPECT_EQ(game.settings.playerCount, 2);
    EXPECT_EQ(game.settings.targetScore, 31);
    EXPECT_EQ(game.settings.targetChoice, 2);
    EXPECT_EQ(game.settings.rules, Simple);
    EXPECT_EQ(game.lastLaidSlot, NoSlot);
    EXPECT_EQ(game.handStart, 1);
    EXPECT_EQ(game.humanReady, 1);
    EXPECT_EQ(game.lastCapturer, 0);
    EXPECT_EQ(tableCardCount(game), 0);
    for (int player = 0; player < MaxPlayers; ++player)
        EXPECT_EQ(handCardCount(game, player), 0);
}

TEST_F(StateTest, CardIndexNumbersTheDeckInSuitAndRankOrder)
{
    EXPECT_EQ(cardIndex(card(Coins, 1)), 0);
    EXPECT_EQ(cardIndex(card(Cups, 1)), 10);
    EXPECT_EQ(cardIndex(card(Clubs, 10)), DeckSize - 1);
    Card selected = card(Swords, 7);
    selected.selected = 1;
    EXPECT_TRUE(sameCard(selected, card(Swords, 7)));
    EXPECT_FALSE(sameCard(selected, card(Cups, 7)));
}
