// The turn driver: the dealer sweep, refills, the end of a hand and of the match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell.h"
#include "draw/frame.h"
#include "game/turns.h"
#include "tests/support/test_screen.h"

namespace {

std::vector<std::string> messages;
void recordMessage(const char* text) { messages.push_back(text); }

class TurnsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openTestScreen();
        shell.screenMode = Playing;
        messages.clear();
        messageObserver = recordMessage;
        game.settings.playerCount = 2;
        game.handStart = 0;
        for (int pos = 0; pos < DeckSize; ++pos)  // the deck in order: coins 1-10, cups 1-10, ...
            game.deck.cards[pos] = card(pos / 10, pos % 10 + 1);
    }
};

std::string joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& t : texts)
        all += "[" + t + "]";
    return all;
}

} // namespace

TEST_F(TurnsTest, FourTableCardsWorthFifteenAreTheDealersSweep)
{
    game.handStart = 1;
    game.currentPlayer = 1;  // player 1 opens, so the human dealt
    game.lastCapturer = 1;
    setTable({card(Cups, 1), card(Swords, 3), card(Clubs, 5), card(Cups, 6)});
    setHand(0, {card(Coins, 2), card(Coins, 3), card(Coins, 4)});
    setHand(1, {card(Swords, 2), card(Swords, 4), card(Swords, 10)});
    runTurns();
    EXPECT_EQ(joined(messages), "[Escoba de mano.]");
    EXPECT_EQ(game.tallies[0].cards, 4);
    EXPECT_EQ(game.tallies[0].sweeps, 1);
    EXPECT_EQ(game.lastCapturer, 1) << "the dealer sweep is no capture";
    EXPECT_EQ(game.handStart, 0);
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_EQ(handCardCount(1), 2) << "the opener played after the sweep";
}

TEST_F(TurnsTest, FourTableCardsWorthSixteenAreNoSweepButTheTestIsMade)
{
    game.handStart = 1;
    game.currentPlayer = 0;
    setTable({card(Cups, 1), card(Swords, 3), card(Clubs, 5), card(Cups, 7)});
    setHand(0, {card(Coins, 2)});
    setHand(1, {card(Swords, 2)});
    runTurns();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(tableCardCount(), 4);
    EXPECT_EQ(game.handStart, 0);
}

TEST_F(TurnsTest, EmptyHandsAreDealtAgainFromTheOpenerAndOnlyTheLastDealIsAnnounced)
{
    game.currentPlayer = 1;
    game.deck.nextCard = 10;
    setTable({card(Coins, 1)});
    setHand(0, {});
    setHand(1, {});
    game.humanDealTakes = 3;
    runTurns();
    EXPECT_EQ(game.deck.nextCard, 16);
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_EQ(handCardCount(0), 3);
    EXPECT_EQ(handCardCount(1), 2) << "player 1 got the first three cards and played one";
    EXPECT_EQ(game.hands[0].slots[0].rank, 3) << "deck position 13 (cups 4) for the human";
    EXPECT_EQ(game.humanDealTakes, 0);
    EXPECT_TRUE(messages.empty());

    setHand(0, {});
    setHand(1, {});
    game.currentPlayer = 1;
    game.deck.nextCard = 34;
    runTurns();
    EXPECT_EQ(joined(messages), "[Ultimas cartas.]");
}

TEST_F(TurnsTest, TheEndOfAHandScoresItAndDealsTheNextFromTheFollowingPlayer)
{
    game.currentPlayer = 1;
    game.deck.nextCard = 40;
    game.lastCapturer = 1;
    setTable({card(Coins, 7), card(Cups, 2)});
    setHand(0, {});
    setHand(1, {});
    game.tallies[0] = PlayerTally{20, 5, 2, 0, 1, 4};
    game.tallies[1] = PlayerTally{18, 5, 2, 0, 0, 6};
    runTurns();
    EXPECT_EQ(joined(messages), "[Nueva mano. Barajando...]");
    // Player 1 took the last two cards (20 each: cards tied) and the seven of coins,
    // coins and sevens 6 to 5 and 3 to 2; the human's sweep.
    EXPECT_EQ(game.tallies[0].total, 5);
    EXPECT_EQ(game.tallies[1].total, 9);
    EXPECT_EQ(game.humanMatchSweeps, 1);
    EXPECT_EQ(game.deck.nextCard, 10) << "a new hand was dealt";
    EXPECT_EQ(game.handStart, 1);
    EXPECT_EQ(game.currentPlayer, 0) << "the next player opens";
    EXPECT_EQ(game.tallies[0].cards, 0);
    EXPECT_EQ(shell.screenMode, Playing);
}

TEST_F(TurnsTest, AWonMatchShowsTheWinnersLineAndReturnsToTheTitle)
{
    struct Case { int players; int winnerTally; const char* line; } cases[] = {
        {2, 0, "Has ganado la partida."},
        {3, 2, "Ha ganado el jugador 3."},
        {4, 1, "Ha ganado el jugador 2."},
    };
    for (const Case& c : cases) {
        SetUp();
        game.settings.playerCount = c.players;
        game.settings.targetScore = 11;
        game.currentPlayer = 0;
        game.deck.nextCard = 40;
        setTable({});
        game.tallies[c.winnerTally].total = 12;
        runTurns();
        EXPECT_EQ(joined(messages), std::string("[Nueva mano. Barajando...][") + c.line + "]");
        EXPECT_EQ(shell.screenMode, Title);
        EXPECT_EQ(game.deck.nextCard, 40) << "the match state is left as it was";
    }
}

TEST_F(TurnsTest, EqualTotalsOverTheTargetPlayAnotherHand)
{
    game.settings.targetScore = 11;
    game.currentPlayer = 0;
    game.deck.nextCard = 40;
    setTable({});
    game.tallies[0].total = 12;
    game.tallies[1].total = 12;
    runTurns();
    EXPECT_EQ(joined(messages), "[Nueva mano. Barajando...]");
    EXPECT_EQ(shell.screenMode, Playing);
    EXPECT_EQ(game.deck.nextCard, 10);
}
