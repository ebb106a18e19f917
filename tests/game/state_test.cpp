// The shared operations on the game state: counting taken cards, the table, the turn.
#include "tests/support/rules_support.h"

using StateTest = RulesTest;

TEST_F(StateTest, CountTakenCardRaisesTheRightCounters)
{
    // The seven of coins is the one card here that raises all four counters at once. Only those
    // four are compared; the sweeps and total in expected just fill up the initializer.
    // humanDealTakes must rise for player 0 and stay at zero for the others.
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
        // A new state per case means that each counter shows the effect of exactly one card.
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
    // Emptying the middle slot leaves a hole: the cards after it do not move up. The sum is then 1
    // + 4 = 5, and the hole at 1 is offered before the unused slots behind the 4.
    emptySlot(game.table.slots[1]);
    EXPECT_EQ(tableCardCount(game), 2);
    EXPECT_EQ(tableSum(game), 5);
    EXPECT_EQ(firstFreeSlot(game), 1);

    for (Card& slot : game.table.slots)
        slot = card(Cups, 2);
    EXPECT_EQ(tableCardCount(game), 21);
    EXPECT_EQ(tableSum(game), 42);
    // A full table has no slot to give and answers -1, so callers must test for a negative value
    // before using the result as an index.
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
        // The dealer is the seat before the opener, so for opener 0 it has to wrap up to the last
        // seat and not become -1.
        EXPECT_EQ(dealerOf(game, 0), players - 1);
        EXPECT_EQ(dealerOf(game, 1), 0);
    }
}

// Every seat its own side with two or three players; pairs 0+2 and 1+3 with four, a
// pair's counters summed.
TEST_F(StateTest, SidesArePlayersOrPairs)
{
    // A partner of -1 is the expected answer for a seat that plays alone. The -1 entries in side
    // are only padding, since the loop stops at the player count.
    struct Case {
        int players;
        int sides;
        int side[4];
        int partner[4];
    } cases[] = {
        {2, 2, {0, 1, -1, -1}, {-1, -1, -1, -1}},
        {3, 3, {0, 1, 2, -1}, {-1, -1, -1, -1}},
        {4, 2, {0, 1, 0, 1}, {2, 3, 0, 1}},
    };
    for (const Case& c : cases) {
        game.settings.playerCount = c.players;
        EXPECT_EQ(sideCount(game.settings), c.sides) << c.players << " players";
        for (int seat = 0; seat < c.players; ++seat) {
            EXPECT_EQ(sideOf(game.settings, seat), c.side[seat]) << c.players << " players, seat " << seat;
            EXPECT_EQ(partnerOf(game.settings, seat), c.partner[seat]) << c.players << " players, seat " << seat;
        }
    }
    // The last case above has left the player count at 4, so these counters are summed in pairs: 3
    // + 4 for side 0, and 2 + 0 for side 1.
    game.tallies[0].coins = 3;
    game.tallies[2].coins = 4;
    game.tallies[1].coins = 2;
    EXPECT_EQ(sideCounter(game, 0, &PlayerTally::coins), 7);
    EXPECT_EQ(sideCounter(game, 1, &PlayerTally::coins), 2);
    // The tallies stay as they were and only the player count changes, so seat 2 with its 4 coins
    // now stands as a side of its own.
    game.settings.playerCount = 3;
    EXPECT_EQ(sideCounter(game, 0, &PlayerTally::coins), 3) << "no partner to add";
}

TEST_F(StateTest, StartUpStateHasTheDefaultOptionsAndNoCards)
{
    // Nothing is set up first: the test reads game as the fixture hands it over, which is the
    // state the other tests in this file begin from.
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
    // The index is ten times the suit plus the rank less one: the ace of Cups, suit 1, gives 10 +
    // 0, and the 10 of Clubs, suit 3, gives 30 + 9 = 39.
    EXPECT_EQ(cardIndex(card(Coins, 1)), 0);
    EXPECT_EQ(cardIndex(card(Cups, 1)), 10);
    EXPECT_EQ(cardIndex(card(Clubs, 10)), DeckSize - 1);
    // The selection mark belongs to a card's place in play and not to its identity, so sameCard
    // must ignore it and compare suit and rank alone.
    Card selected = card(Swords, 7);
    selected.selected = 1;
    EXPECT_TRUE(sameCard(selected, card(Swords, 7)));
    EXPECT_FALSE(sameCard(selected, card(Cups, 7)));
}
