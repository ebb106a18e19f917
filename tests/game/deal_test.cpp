// Building, shuffling and dealing: who gets which deck positions, and the last deal.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "draw/frame.h"
#include "app/shell.h"
#include "game/deal.h"
#include "tests/support/test_screen.h"

namespace {

std::vector<std::string> shownMessages;
void recordMessage(const char* text) { shownMessages.push_back(text); }

bool sameCard(const Card& a, const Card& b) { return a.suit == b.suit && a.rank == b.rank; }

class DealTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openTestScreen();
        shell.screenMode = Playing;
        shownMessages.clear();
        messageObserver = recordMessage;
    }
};

} // namespace

TEST_F(DealTest, NewHandDealsThreeConsecutiveCardsPerPlayerFromTheOpener)
{
    for (int players = 2; players <= 4; ++players)
        for (int opener = 0; opener < players; ++opener) {
            resetForTest();
            game.settings.playerCount = players;
            game.currentPlayer = opener;
            newHand();
            SCOPED_TRACE(std::to_string(players) + " players, opener " + std::to_string(opener));
            for (int n = 0; n < players; ++n) {
                int player = (opener + n) % players;
                for (int slot = 0; slot < 3; ++slot)
                    EXPECT_TRUE(sameCard(game.hands[player].slots[slot], game.deck.cards[3 * n + slot]));
            }
            for (int slot = 0; slot < 4; ++slot)
                EXPECT_TRUE(sameCard(game.table.slots[slot], game.deck.cards[3 * players + slot]));
            for (int slot = 4; slot < TableSlots; ++slot)
                EXPECT_FALSE(isOccupied(game.table.slots[slot]));
            for (int player = players; player < MaxPlayers; ++player)
                EXPECT_EQ(handCardCount(player), 0);
            EXPECT_EQ(game.deck.nextCard, 3 * players + 4);
            EXPECT_EQ(game.currentPlayer, opener);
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
    newHand();
    std::set<int> seen;
    for (const Card& c : game.deck.cards) {
        EXPECT_EQ(c.selected, 0);
        seen.insert(c.suit * 10 + c.rank);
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
    EXPECT_EQ(game.handStart, 1);
    EXPECT_TRUE(shownMessages.empty());
}

TEST_F(DealTest, RefillsDealEveryPlayerAndOnlyTheLastOneAnnouncesItself)
{
    struct Case { int players; int deals; } cases[] = {{2, 6}, {3, 4}, {4, 3}};
    for (const Case& c : cases) {
        resetForTest();
        shell.screenMode = Playing;
        messageObserver = recordMessage;
        shownMessages.clear();
        game.settings.playerCount = c.players;
        game.currentPlayer = 1;
        newHand();
        for (int deal = 2; deal <= c.deals; ++deal) {
            for (Hand& hand : game.hands)
                for (Card& slot : hand.slots)
                    emptySlot(slot);
            int before = game.deck.nextCard;
            game.humanDealTakes = 2;
            refillHands();
            SCOPED_TRACE(std::to_string(c.players) + " players, deal " + std::to_string(deal));
            EXPECT_EQ(game.deck.nextCard, before + 3 * c.players);
            EXPECT_EQ(game.humanDealTakes, 0);
            for (int n = 0; n < c.players; ++n) {
                int player = (1 + n) % c.players;
                EXPECT_TRUE(sameCard(game.hands[player].slots[0], game.deck.cards[before + 3 * n]));
            }
            bool last = deal == c.deals;
            EXPECT_EQ(shownMessages.size(), last ? 1u : 0u);
        }
        EXPECT_EQ(game.deck.nextCard, 40);
        ASSERT_EQ(shownMessages.size(), 1u);
        EXPECT_EQ(shownMessages[0], "Ultimas cartas.");
    }
}
