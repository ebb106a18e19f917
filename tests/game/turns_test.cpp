// The turn driver: the dealer sweep, refills, the end of a hand and of the match.
#include <algorithm>
#include <string>
#include <vector>

#include "game/turns.h"
#include "tests/support/rules_support.h"

namespace {

class TurnsTest : public RulesTest {
protected:
    void SetUp() override
    {
        game.settings.playerCount = 2;
        game.handStart = 0;
        for (int pos = 0; pos < DeckSize; ++pos)  // the deck in order: coins 1-10, cups 1-10, ...
            game.deck.cards[pos] = card(pos / 10, pos % 10 + 1);
    }
    TurnStop run() { return runTurns(game, view, random); }
};

} // namespace

TEST_F(TurnsTest, FourTableCardsWorthFifteenAreTheDealersSweep)
{
    game.handStart = 1;
    game.currentPlayer = 1;  // player 1 opens, so the human dealt
    game.lastCapturer = 1;
    setTable(game, {card(Cups, 1), card(Swords, 3), card(Clubs, 5), card(Cups, 6)});
    setHand(game, 0, {card(Coins, 2), card(Coins, 3), card(Coins, 4)});
    setHand(game, 1, {card(Swords, 2), card(Swords, 4), card(Swords, 10)});
    EXPECT_EQ(run(), TurnStop::HumanToPlay);
    EXPECT_EQ(seen.joinedMessages(), "[Escoba de mano.]");
    EXPECT_EQ(seen.events[0], "message Escoba de mano. 100");
    EXPECT_EQ(seen.reports.front(), 8) << "the human dealt: Precoz";
    EXPECT_EQ(game.tallies[0].cards, 4);
    EXPECT_EQ(game.tallies[0].sweeps, 1);
    EXPECT_EQ(game.lastCapturer, 1) << "the dealer sweep is no capture";
    EXPECT_EQ(game.handStart, 0);
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_EQ(handCardCount(game, 1), 2) << "the opener played after the sweep";
}

TEST_F(TurnsTest, FourTableCardsWorthSixteenAreNoSweepButTheTestIsMade)
{
    game.handStart = 1;
    game.currentPlayer = 0;
    setTable(game, {card(Cups, 1), card(Swords, 3), card(Clubs, 5), card(Cups, 7)});
    setHand(game, 0, {card(Coins, 2)});
    setHand(game, 1, {card(Swords, 2)});
    EXPECT_EQ(run(), TurnStop::HumanToPlay);
    EXPECT_TRUE(seen.messages.empty());
    EXPECT_EQ(tableCardCount(game), 4);
    EXPECT_EQ(game.handStart, 0);
}

TEST_F(TurnsTest, EmptyHandsAreDealtAgainFromTheOpenerAndOnlyTheLastDealIsAnnounced)
{
    game.currentPlayer = 1;
    game.deck.nextCard = 10;
    setTable(game, {card(Coins, 1)});
    setHand(game, 0, {});
    setHand(game, 1, {});
    game.humanDealTakes = 3;
    EXPECT_EQ(run(), TurnStop::HumanToPlay);
    EXPECT_EQ(game.deck.nextCard, 16);
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_EQ(handCardCount(game, 0), 3);
    EXPECT_EQ(handCardCount(game, 1), 2) << "player 1 got the first three cards and played one";
    EXPECT_EQ(game.hands[0].slots[0].rank, 3) << "deck position 13 (cups 4) for the human";
    EXPECT_EQ(game.humanDealTakes, 0);
    EXPECT_TRUE(seen.messages.empty());

    setHand(game, 0, {});
    setHand(game, 1, {});
    game.currentPlayer = 1;
    game.deck.nextCard = 34;
    run();
    EXPECT_EQ(seen.joinedMessages(), "[Ultimas cartas.]");
}

TEST_F(TurnsTest, TheEndOfAHandScoresItAndDealsTheNextFromTheFollowingPlayer)
{
    game.currentPlayer = 1;
    game.deck.nextCard = 40;
    game.lastCapturer = 1;
    setTable(game, {card(Coins, 7), card(Cups, 2)});
    setHand(game, 0, {});
    setHand(game, 1, {});
    game.tallies[0] = PlayerTally{20, 5, 2, 0, 1, 4};
    game.tallies[1] = PlayerTally{18, 5, 2, 0, 0, 6};
    EXPECT_EQ(run(), TurnStop::HandDealt);
    EXPECT_EQ(seen.joinedMessages(), "[Nueva mano. Barajando...]");
    EXPECT_EQ(std::count(seen.events.begin(), seen.events.end(), "hand end Nueva mano. Barajando... 150"), 1);
    // Player 1 took the last two cards (20 each: cards tied) and the seven of coins,
    // coins and sevens 6 to 5 and 3 to 2; the human's sweep.
    EXPECT_EQ(game.tallies[0].total, 5);
    EXPECT_EQ(game.tallies[1].total, 9);
    // The summary showed these points, over the state with the new totals.
    ASSERT_EQ(seen.handEnds.size(), 1u);
    const HandPoints& shown = seen.handEnds[0];
    EXPECT_EQ(shown.sides, 2);
    EXPECT_EQ(shown.side[0].cards + shown.side[0].coins + shown.side[0].sevens + shown.side[0].sevenOfCoins, 0);
    EXPECT_EQ(shown.side[0].sweeps, 1);
    EXPECT_EQ(shown.side[1].cards, 0) << "cards tied";
    EXPECT_EQ(shown.side[1].coins + shown.side[1].sevens + shown.side[1].sevenOfCoins, 3);
    EXPECT_EQ(shown.side[1].sweeps, 0);
    EXPECT_EQ(seen.frames.front().tallies[1].total, 9) << "the new totals";
    EXPECT_EQ(seen.frames.front().tallies[1].cards, 20) << "the hand's counters are still there";
    EXPECT_EQ(game.humanMatchSweeps, 1);
    EXPECT_EQ(game.deck.nextCard, 10) << "a new hand was dealt";
    EXPECT_EQ(game.handStart, 1);
    EXPECT_EQ(game.currentPlayer, 0) << "the next player opens";
    EXPECT_EQ(game.tallies[0].cards, 0);
    EXPECT_EQ(game.handStart, 1) << "the dealer-sweep test waits for the next call";
}

// The hand that ends the match shows its summary without the new-hand line (no hand
// follows), then the winner, named so that the player knows who it is.
TEST_F(TurnsTest, AWonMatchShowsTheSummaryThenTheWinnerNamedBySeat)
{
    struct Case { int players; int winnerTally; const char* line; } cases[] = {
        {2, 0, "Has ganado la partida."},
        {2, 1, "Ha ganado el jugador de arriba."},
        {3, 1, "Ha ganado el jugador de la derecha."},
        {3, 2, "Ha ganado el jugador de arriba."},
        {4, 0, "Has ganado la partida."},
        {4, 1, "Ha ganado la pareja rival."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        game = startingGameState();
        seen = Recorder{};
        SetUp();
        game.settings.playerCount = c.players;
        game.settings.targetScore = 11;
        game.currentPlayer = 0;
        game.deck.nextCard = 40;
        setTable(game, {});
        game.tallies[c.winnerTally].total = 12;
        EXPECT_EQ(run(), TurnStop::MatchOver);
        EXPECT_EQ(seen.joinedMessages(), std::string("[") + c.line + "]") << "no \"Nueva mano\" line";
        auto summary = std::find(seen.events.begin(), seen.events.end(), "hand end - 150");
        ASSERT_NE(summary, seen.events.end()) << "the summary, held as long as the new-hand line was";
        ASSERT_NE(summary + 1, seen.events.end());
        EXPECT_EQ(*(summary + 1), std::string("write ") + c.line) << "over the summary";
        EXPECT_EQ(seen.events.back(), "hold 150") << "the winner's line is held";
        EXPECT_EQ(game.deck.nextCard, 40) << "the match state is left as it was";
    }
}

TEST_F(TurnsTest, EqualTotalsOverTheTargetPlayAnotherHand)
{
    game.settings.targetScore = 11;
    game.currentPlayer = 0;
    game.deck.nextCard = 40;
    setTable(game, {});
    game.tallies[0].total = 12;
    game.tallies[1].total = 12;
    EXPECT_EQ(run(), TurnStop::HandDealt);
    EXPECT_EQ(seen.joinedMessages(), "[Nueva mano. Barajando...]");
    EXPECT_EQ(game.deck.nextCard, 10);
}
