// Building, shuffling and dealing: who gets which deck positions, the last deal, the
// start of a match.
#include <set>
#include <string>

#include "game/deal.h"
#include "game/turns.h"
#include "tests/support/rules_support.h"

using DealTest = RulesTest;

TEST_F(DealTest, NewHandDealsThreeConsecutiveCardsPerPlayerFromTheOpener)
{
    for (int players = 2; players <= 4; ++players)
        for (int opener = 0; opener < players; ++opener) {
            GameState state = startingGameState();
            state.settings.playerCount = players;
            state.currentPlayer = opener;
            newHand(state, shuffledDeck(random));
            SCOPED_TRACE(std::to_string(players) + " players, opener " + std::to_string(opener));
            for (int n = 0; n < players; ++n) {
                int player = (opener + n) % players;
                for (int slot = 0; slot < 3; ++slot)
                    EXPECT_TRUE(sameCard(state.hands[player].slots[slot], state.deck.cards[3 * n + slot]));
            }
            for (int slot = 0; slot < 4; ++slot)
                EXPECT_TRUE(sameCard(state.table.slots[slot], state.deck.cards[3 * players + slot]));
            for (int slot = 4; slot < TableSlots; ++slot)
                EXPECT_FALSE(isOccupied(state.table.slots[slot]));
            for (int player = players; player < MaxPlayers; ++player)
                EXPECT_EQ(handCardCount(state, player), 0);
            EXPECT_EQ(state.deck.nextCard, 3 * players + 4);
            EXPECT_EQ(state.currentPlayer, opener);
        }
}

TEST_F(DealTest, NewHandShufflesAllFortyCardsAndClearsPerHandCounters)
{
    game.settings.playerCount = 4;
    for (PlayerTally& t : game.tallies)
        t = PlayerTally{5, 4, 3, 1, 2, 17};
    game.lastLaidSlot = 3;
    game.humanDealTakes = 6;
    game.handStart = 0;
    newHand(game, shuffledDeck(random));
    std::set<int> seen;
    for (const Card& c : game.deck.cards) {
        EXPECT_EQ(c.selected, 0);
        seen.insert(cardIndex(c));
    }
    EXPECT_EQ(seen.size(), 40u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 39);
    for (const PlayerTally& t : game.tallies) {
        EXPECT_EQ(t.cards + t.coins + t.sevens + t.sevenOfCoins + t.sweeps, 0);
        EXPECT_EQ(t.total, 17);
    }
    EXPECT_EQ(game.lastLaidSlot, NoSlot);
    EXPECT_EQ(game.humanDealTakes, 0);
    EXPECT_EQ(game.handStart, 1) << "until the deal's dealer's sweep is tested";
}

// The shuffle draws two numbers per exchange and takes each modulo 40, ten thousand times.
TEST_F(DealTest, TheShuffleIsTenThousandExchangesOfTwoDrawnPositions)
{
    struct Counter {
        int calls = 0;
        static int next(void* self)
        {
            return static_cast<Counter*>(self)->calls++ % 7 == 0 ? 41 : 0;
        }
    } counter;
    newHand(game, shuffledDeck(RandomSource{Counter::next, &counter}));
    EXPECT_EQ(counter.calls, 20000);
    // Exchanges of positions 0 and 0 change nothing; those of 1 (41 % 40) and 0 move the
    // ace of coins back and forth: 20000 draws, one in seven of them 41.
    int swapsOfOne = 0;
    for (int i = 0; i < 20000; ++i)
        swapsOfOne += i % 7 == 0 ? 1 : 0;
    bool aceStaysFirst = swapsOfOne % 2 == 0;
    EXPECT_EQ(sameCard(game.deck.cards[0], card(Coins, 1)), aceStaysFirst);
}

TEST_F(DealTest, RefillsDealEveryPlayerAndOnlyTheLastOneIsTheLastDeal)
{
    struct Case {
        int players;
        int deals;
    } cases[] = {{2, 6}, {3, 4}, {4, 3}};
    for (const Case& c : cases) {
        Recorder recorder;
        GameState state = startingGameState();
        state.settings.playerCount = c.players;
        state.currentPlayer = 1;
        newHand(state, shuffledDeck(random));
        for (int deal = 2; deal <= c.deals; ++deal) {
            for (Hand& hand : state.hands)
                for (Card& slot : hand.slots)
                    emptySlot(slot);
            int before = state.deck.nextCard;
            state.humanDealTakes = 2;
            refillHands(state, recorder.sink());
            SCOPED_TRACE(std::to_string(c.players) + " players, deal " + std::to_string(deal));
            EXPECT_EQ(state.deck.nextCard, before + 3 * c.players);
            EXPECT_EQ(state.humanDealTakes, 0);
            for (int n = 0; n < c.players; ++n) {
                int player = (1 + n) % c.players;
                EXPECT_TRUE(sameCard(state.hands[player].slots[0], state.deck.cards[before + 3 * n]));
            }
            ASSERT_EQ(recorder.count(EventKind::CardsDealt), deal - 1);
            EXPECT_EQ(recorder.events.back().lastDeal, deal == c.deals) << "only the deal that empties the deck";
        }
        EXPECT_EQ(state.deck.nextCard, 40);
    }
}

TEST_F(DealTest, AMatchStartsWithARandomOpenerZeroTotalsAndAFreshHand)
{
    game.settings.playerCount = 3;
    game.humanMatchSweeps = 4;
    for (PlayerTally& t : game.tallies)
        t.total = 9;
    struct Fixed {
        static int next(void*)
        {
            return 5;
        }
    };
    startMatch(game, NoEvents, openingDeal(RandomSource{Fixed::next, nullptr}, game.settings.playerCount));
    EXPECT_EQ(game.currentPlayer, 5 % 3);
    EXPECT_EQ(game.humanMatchSweeps, 0);
    for (int player = 0; player < 3; ++player) {
        EXPECT_EQ(game.tallies[player].total, 0);
        EXPECT_EQ(handCardCount(game, player), 3);
    }
    EXPECT_EQ(tableCardCount(game), 4) << "1 + 2 + 3 + 10: no dealer's sweep";
    EXPECT_EQ(game.handStart, 0) << "the dealer's sweep was tested with the deal";
}
