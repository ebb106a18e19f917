// The achievement conditions: each report point fires at its moment of play and only there.
#include "game/computer.h"
#include "game/deal.h"
#include "game/human.h"
#include "game/triggers.h"
#include "game/turns.h"
#include "tests/support/rules_support.h"

namespace {

// Puts the game in the middle of a hand for two players and compares the numbers of the reports,
// in the order they were sent. Tests move nextCard to 40 when they need a hand to end.
class TriggersTest : public RulesTest {
protected:
    void SetUp() override
    {
        game.settings.playerCount = 2;
        game.deck.nextCard = 10;
        game.humanDealTakes = 1;  // no clean-deal report unless a test asks for it
    }
    // Lets one test play several scenes. The reports have to be cleared or the earlier ones would
    // show up again, and SetUp must come last because the new state undoes its settings. seen is
    // assigned in place, so the existing sink goes on writing to it.
    void restart()
    {
        game = startingGameState();
        seen = Recorder{};
        SetUp();
    }
    TurnStop run()
    {
        return runTurns(game, humanAgainstComputers(), sink, random);
    }
};

}  // namespace

TEST_F(TriggersTest, AWonMatchReportsItsKindThenTheCrushingWin)
{
    // The first number depends on the table size: 1, 2 or 3 for two, three or four players. The 4
    // follows only if no rival is above 5 points: 12 to 5 adds it, 12 to 6 does not, and with
    // three players both rivals must be that low. A match won by the other side reports nothing.
    struct Case {
        int players;
        int totals[3];
        const char* reported;
    } cases[] = {
        {2, {12, 5, 0}, "1 4"}, {2, {12, 6, 0}, "1"},   {3, {31, 5, 6}, "2"},
        {3, {31, 5, 5}, "2 4"}, {4, {12, 5, 0}, "3 4"}, {4, {3, 12, 0}, ""},
    };
    for (const Case& c : cases) {
        restart();
        game.settings.playerCount = c.players;
        game.settings.targetScore = 11;
        game.currentPlayer = 0;
        // With the deck used up and every hand empty, run() goes straight to the end of the hand.
        // The empty table and zero counters add no points there, so the totals set below decide
        // the match.
        game.deck.nextCard = 40;
        setTable(game, {});
        for (int p = 0; p < 3; ++p)
            game.tallies[p].total = c.totals[p];
        EXPECT_EQ(run(), TurnStop::MatchOver);
        EXPECT_EQ(seen.firstReports(), c.reported) << c.players << " players";
    }
}

TEST_F(TriggersTest, AHumanCaptureOfTheSevenOfCoinsCanCompleteBothSevensAndCoins)
{
    // One short of each full set: the single captured card makes it four sevens and ten coins. The
    // 8 played with it makes fifteen but is neither a coin nor a seven, so it cannot be what
    // completes them.
    game.tallies[0].sevens = 3;
    game.tallies[0].coins = 9;
    game.currentPlayer = 0;
    setTable(game, {card(Coins, 7)});
    setHand(game, 0, {card(Cups, 8)});
    toggleTableCard(game, 0);
    playHandCard(game, sink, 0);
    EXPECT_EQ(seen.firstReports(), "5 6");
}

TEST_F(TriggersTest, AComputersStealChecksTheHumansCountsBeforeItsSweep)
{
    // The human's tally already holds every seven; any take by anyone reports it.
    game.tallies[0].sevens = 4;
    game.currentPlayer = 1;
    setTable(game, {card(Cups, 4), card(Swords, 3), card(Clubs, 8)});
    // A steal must include the card laid last, so this has to point at the 8. The three cards are
    // the whole table, and taking them is therefore also a sweep.
    game.lastLaidSlot = 2;
    setHand(game, 1, {card(Cups, 2)});
    playComputerTurn(game, sink, random, 1);  // steals 4 + 3 + 8
    EXPECT_EQ(seen.firstReports(), "5 9") << "then a sweep by player 1";
}

TEST_F(TriggersTest, TheLastTableCardsCanCompleteTheSevens)
{
    // The hands are empty and the deck is used up, so run() ends the hand and gives the 7 on the
    // table to the last capturer, as the human's fourth seven.
    game.tallies[0].sevens = 3;
    game.lastCapturer = 0;
    game.currentPlayer = 0;
    game.deck.nextCard = 40;
    setTable(game, {card(Clubs, 7)});
    run();
    EXPECT_EQ(seen.firstReports(), "5");
}

TEST_F(TriggersTest, TheDealerSweepReportsPrecozForTheHumanOnly)
{
    game.currentPlayer = 1;  // the human dealt
    game.tallies[0].sevens = 3;
    // The four opening cards add up to 1 + 7 + 5 + 2 = 15, which is what lets the dealer take them
    // before anyone plays. The 7 among them is the human's fourth, and its report comes after that
    // of the sweep itself.
    setTable(game, {card(Cups, 1), card(Swords, 7), card(Clubs, 5), card(Cups, 2)});
    setHand(game, 0, {card(Coins, 2)});
    setHand(game, 1, {card(Swords, 2)});
    takeDealerSweep(game, sink);
    EXPECT_EQ(seen.firstReports(), "8 5");

    restart();
    game.currentPlayer = 0;  // player 1 dealt
    setTable(game, {card(Cups, 1), card(Swords, 7), card(Clubs, 5), card(Cups, 2)});
    setHand(game, 0, {card(Coins, 2)});
    setHand(game, 1, {card(Swords, 2)});
    takeDealerSweep(game, sink);
    EXPECT_EQ(game.tallies[1].sweeps, 1);
    EXPECT_EQ(seen.firstReports(), "") << "not the human's sweep; and not player 1's sweep by play either";
}

TEST_F(TriggersTest, EnBandejaIsAboutPlayerOneSweepingOnly)
{
    // Player 1 sweeps with a capture; all sevens and coins are tested before the sweep.
    game.tallies[0].sevens = 4;
    game.tallies[0].coins = 10;
    game.currentPlayer = 1;
    // 9 and 6 make fifteen and the 9 is the only card on the table, so this one capture is a
    // sweep.
    setTable(game, {card(Swords, 9)});
    setHand(game, 1, {card(Cups, 6)});
    playComputerTurn(game, sink, random, 1);
    EXPECT_EQ(seen.firstReports(), "5 6 9");

    restart();  // player 2 of three sweeps: nothing
    game.settings.playerCount = 3;
    game.currentPlayer = 2;
    setTable(game, {card(Swords, 9)});
    setHand(game, 2, {card(Cups, 6)});
    playComputerTurn(game, sink, random, 2);
    EXPECT_EQ(game.tallies[2].sweeps, 1);
    EXPECT_EQ(seen.firstReports(), "");
}

TEST_F(TriggersTest, CegatoNeedsTheLastDealAndTheDealersKing)
{
    game.deck.nextCard = 40;
    game.currentPlayer = 0;
    setTable(game, {card(Cups, 3)});
    // The human is to move with two cards against one, so the human also plays the last card of
    // the hand. The 10 is still held at that point, and nextCard at 40 says that no further deal
    // follows.
    setHand(game, 0, {card(Clubs, 10), card(Swords, 1)});
    setHand(game, 1, {card(Coins, 4)});
    checkLastKingHeld(game, sink);
    EXPECT_EQ(seen.firstReports(), "10");

    restart();  // not the last deal: no report
    // Six cards are left, enough to deal three more to each of the two players, so the same hands
    // must report nothing.
    game.deck.nextCard = 34;
    game.currentPlayer = 0;
    setHand(game, 0, {card(Clubs, 10), card(Swords, 1)});
    setHand(game, 1, {card(Coins, 4)});
    checkLastKingHeld(game, sink);
    EXPECT_EQ(seen.firstReports(), "");
}

TEST_F(TriggersTest, ADealWithoutAHumanTakeIsCleanEvenWhenTheLastCardsGoToTheHuman)
{
    // Empty hands with no human take stand for a deal just finished. nextCard is still 10, so
    // run() deals again and does not end the hand.
    game.humanDealTakes = 0;
    game.currentPlayer = 1;
    setHand(game, 0, {});
    setHand(game, 1, {});
    setTable(game, {card(Cups, 3)});
    run();  // refills, player 1 plays, back to the human
    EXPECT_EQ(seen.firstReports(), "11");

    restart();  // the last deal: reported before the table goes to the human
    game.humanDealTakes = 0;
    // The last table card goes to the human, and counting it raises humanDealTakes. The clean deal
    // must therefore be tested before the award, or this report would be lost.
    game.lastCapturer = 0;
    game.currentPlayer = 0;
    game.deck.nextCard = 40;
    setTable(game, {card(Cups, 3)});
    run();
    EXPECT_EQ(seen.firstReports(), "11");
    EXPECT_EQ(game.tallies[0].cards, 0) << "a new hand has been dealt since";
}

TEST_F(TriggersTest, UnaManitaCountsTheHumansSweepsOverOneMatch)
{
    game.currentPlayer = 0;
    game.deck.nextCard = 40;
    game.humanMatchSweeps = 4;
    game.tallies[0].sweeps = 1;
    // The match count is raised when the hand is scored, not at the sweep itself, so 4 + 1 reaches
    // five only here.
    run();  // the hand of the fifth sweep ends
    EXPECT_EQ(seen.firstReports(), "7");

    restart();  // a new match starts the count again
    game.humanMatchSweeps = 4;
    startMatch(game, NoEvents, openingDeal(random, game.settings.playerCount));
    EXPECT_EQ(game.humanMatchSweeps, 0);
    game.humanDealTakes = 1;
    game.currentPlayer = 0;
    game.deck.nextCard = 40;
    // startMatch has dealt cards, so the hands are emptied again to make the next run() end the
    // hand at once. The tallies are cleared too, which leaves the one sweep set below as the only
    // one to count.
    for (Hand& hand : game.hands)
        for (Card& slot : hand.slots)
            emptySlot(slot);
    for (PlayerTally& t : game.tallies)
        t = PlayerTally{};
    game.tallies[0].sweeps = 1;
    run();
    EXPECT_EQ(game.humanMatchSweeps, 1);
    EXPECT_EQ(seen.firstReports(), "");
}
