// The turn driver: the dealer sweep, refills, the end of a hand and of the match.
#include <algorithm>
#include <string>
#include <vector>

#include "game/computer.h"
#include "game/moves.h"
#include "game/turns.h"
#include "tests/support/rules_support.h"

namespace {

class TurnsTest : public RulesTest {
protected:
    void SetUp() override
    {
        game.settings.playerCount = 2;
        for (int pos = 0; pos < DeckSize; ++pos)  // the deck in order: coins 1-10, cups 1-10, ...
            game.deck.cards[pos] = card(pos / 10, pos % 10 + 1);
    }
    TurnStop run()
    {
        return runTurns(game, humanAgainstComputers(), sink, random);
    }
};

}  // namespace

namespace {

// The numbers that deal every player three plain cards and these four to the table.
std::vector<int> dealingTable(int players, std::initializer_list<Card> table)
{
    const Card plain[] = {card(Swords, 10), card(Swords, 9), card(Swords, 8), card(Swords, 2),
                          card(Swords, 4),  card(Swords, 6), card(Clubs, 10), card(Clubs, 9),
                          card(Clubs, 8),   card(Clubs, 2),  card(Clubs, 4),  card(Clubs, 6)};
    std::vector<Card> first(plain, plain + 3 * players);
    first.insert(first.end(), table);
    return shuffleBringingFirst(first);
}

}  // namespace

// The dealer's sweep is part of the deal: the four table cards of a fresh deal worth
// fifteen go to the dealer, the player before the opener, before anyone plays; at the
// start of a match and when a hand ends and the next one is dealt.
TEST_F(TurnsTest, FourDealtTableCardsWorthFifteenGoToTheDealerAtTheDeal)
{
    for (int players = 2; players <= 4; ++players)
        for (int opener = 0; opener < players; ++opener)
            for (bool firstHand : {true, false}) {
                SCOPED_TRACE(std::to_string(players) + " players, opener " + std::to_string(opener) +
                             (firstHand ? ", first hand" : ", a later hand"));
                int dealer = (opener + players - 1) % players;
                game = startingGameState();
                seen = Recorder{};
                SetUp();
                game.settings.playerCount = players;
                game.lastCapturer = opener;
                ScriptedRandom script;
                std::vector<int> shuffle =
                    dealingTable(players, {card(Cups, 1), card(Cups, 3), card(Cups, 5), card(Cups, 6)});
                if (firstHand) {
                    script.numbers.push_back(opener);  // the opener, drawn at random
                    script.numbers.insert(script.numbers.end(), shuffle.begin(), shuffle.end());
                    startMatch(game, sink, openingDeal(script.source(), game.settings.playerCount));
                } else {
                    // The last deal of a hand played out; the finished hand's opener deals.
                    script.numbers = shuffle;
                    game.currentPlayer = dealer;
                    game.deck.nextCard = DeckSize;
                    game.humanDealTakes = 1;
                    EXPECT_EQ(runTurns(game, humanAgainstComputers(), sink, script.source()), TurnStop::HandDealt);
                }
                EXPECT_EQ(game.currentPlayer, opener);
                ASSERT_EQ(seen.count(EventKind::DealerSweep), 1);
                const GameEvent& sweep = *seen.first(EventKind::DealerSweep);
                EXPECT_EQ(sweep.player, dealer);
                EXPECT_EQ(sweep.taken, 0xFu) << "the four dealt table cards";
                EXPECT_TRUE(sweep.sweep);
                EXPECT_EQ(tableCardCount(game), 0) << "taken before the opener plays";
                for (int player = 0; player < players; ++player) {
                    EXPECT_EQ(handCardCount(game, player), 3) << "nobody played yet";
                    EXPECT_EQ(game.tallies[player].cards, player == dealer ? 4 : 0);
                    EXPECT_EQ(game.tallies[player].sweeps, player == dealer ? 1 : 0);
                }
                EXPECT_EQ(game.lastCapturer, opener) << "the dealer's sweep is no capture";
                bool precoz = std::count(seen.reports.begin(), seen.reports.end(), 8) > 0;
                EXPECT_EQ(precoz, dealer == 0) << "Precoz for the human's own dealer's sweep only";
            }
}

TEST_F(TurnsTest, FourDealtTableCardsWorthSixteenStayOnTheTable)
{
    ScriptedRandom script;
    script.numbers.push_back(1);
    std::vector<int> shuffle = dealingTable(2, {card(Cups, 1), card(Cups, 3), card(Cups, 5), card(Cups, 7)});
    script.numbers.insert(script.numbers.end(), shuffle.begin(), shuffle.end());
    startMatch(game, sink, openingDeal(script.source(), game.settings.playerCount));
    EXPECT_EQ(seen.told(), (std::vector<std::string>{"match started", "hand dealt 1"}));
    EXPECT_EQ(tableCardCount(game), 4);
    EXPECT_EQ(game.tallies[0].cards + game.tallies[1].cards, 0);
}

// What the opener's first capture leaves is the table of an ordinary turn, even when it is
// worth fifteen: the next player may capture from it, but it is no dealer's sweep.
TEST_F(TurnsTest, AnOpenersCaptureLeavingFifteenIsAnOrdinaryCapture)
{
    // The human opens the next hand: player 1 opened the finished one and deals.
    game.currentPlayer = 1;
    game.deck.nextCard = DeckSize;
    game.humanDealTakes = 1;
    ScriptedRandom script;
    script.numbers = shuffleBringingFirst({card(Swords, 1), card(Swords, 2), card(Swords, 3),  // player 1
                                           card(Coins, 5), card(Coins, 1), card(Coins, 2),  // the human
                                           card(Cups, 5), card(Swords, 5), card(Clubs, 5), card(Cups, 10)});
    ASSERT_EQ(runTurns(game, humanAgainstComputers(), sink, script.source()), TurnStop::HandDealt);
    ASSERT_EQ(game.currentPlayer, 0);
    ASSERT_EQ(tableSum(game), 25);
    applyMove(game, sink, Move{0, 1u << 3});  // the five of coins takes the king of cups
    ASSERT_EQ(tableSum(game), 15);
    EXPECT_EQ(runTurns(game, humanAgainstComputers(), sink, random), TurnStop::InputToPlay);
    EXPECT_EQ(seen.count(EventKind::DealerSweep), 0);
    EXPECT_EQ(game.tallies[0].cards, 2) << "the human's capture, and nothing more";
    EXPECT_EQ(game.tallies[0].sweeps + game.tallies[1].sweeps, 0);
    EXPECT_EQ(handCardCount(game, 1), 2) << "player 1 played its turn on the fifteen left";
}

TEST_F(TurnsTest, EmptyHandsAreDealtAgainFromTheOpenerAndOnlyTheLastDealIsAnnounced)
{
    game.currentPlayer = 1;
    game.deck.nextCard = 10;
    setTable(game, {card(Coins, 1)});
    setHand(game, 0, {});
    setHand(game, 1, {});
    game.humanDealTakes = 3;
    EXPECT_EQ(run(), TurnStop::InputToPlay);
    EXPECT_EQ(game.deck.nextCard, 16);
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_EQ(handCardCount(game, 0), 3);
    EXPECT_EQ(handCardCount(game, 1), 2) << "player 1 got the first three cards and played one";
    EXPECT_EQ(game.hands[0].slots[0].rank, 3) << "deck position 13 (cups 4) for the human";
    EXPECT_EQ(game.humanDealTakes, 0);
    EXPECT_EQ(seen.told(), (std::vector<std::string>{"dealt", "move 1"}));

    setHand(game, 0, {});
    setHand(game, 1, {});
    game.currentPlayer = 1;
    game.deck.nextCard = 34;
    game.humanDealTakes = 1;
    seen = Recorder{};
    run();
    EXPECT_EQ(seen.told(), (std::vector<std::string>{"last deal", "move 1"}));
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
    game.humanDealTakes = 1;
    EXPECT_EQ(run(), TurnStop::HandDealt);
    EXPECT_EQ(seen.told(), (std::vector<std::string>{"last cards 1", "hand end", "hand dealt 0"}));
    // Player 1 took the last two cards (20 each: cards tied) and the seven of coins,
    // coins and sevens 6 to 5 and 3 to 2; the human's sweep.
    EXPECT_EQ(game.tallies[0].total, 5);
    EXPECT_EQ(game.tallies[1].total, 9);
    // The hand's end told these points, with the state of the new totals.
    const GameEvent& end = seen.events[1];
    EXPECT_EQ(end.player, -1) << "no winner";
    EXPECT_EQ(end.totals[0], 5);
    EXPECT_EQ(end.totals[1], 9);
    const HandPoints& shown = end.points;
    EXPECT_EQ(shown.sides, 2);
    EXPECT_EQ(shown.side[0].cards + shown.side[0].coins + shown.side[0].sevens + shown.side[0].sevenOfCoins, 0);
    EXPECT_EQ(shown.side[0].sweeps, 1);
    EXPECT_EQ(shown.side[1].cards, 0) << "cards tied";
    EXPECT_EQ(shown.side[1].coins + shown.side[1].sevens + shown.side[1].sevenOfCoins, 3);
    EXPECT_EQ(shown.side[1].sweeps, 0);
    EXPECT_EQ(seen.states[1].tallies[1].total, 9) << "the new totals";
    EXPECT_EQ(seen.states[1].tallies[1].cards, 20) << "the hand's counters are still there";
    EXPECT_EQ(game.humanMatchSweeps, 1);
    EXPECT_EQ(game.deck.nextCard, 10) << "a new hand was dealt";
    EXPECT_EQ(game.currentPlayer, 0) << "the next player opens";
    EXPECT_EQ(game.tallies[0].cards, 0);
}

// A hand's deal is a value the rules are given: once a hand is scored they wait for it
// (scoring nothing twice), refuse a deal with another opener or a deck that is not the
// 40 cards, and deal the one given exactly, the finished hand's opener dealing.
TEST_F(TurnsTest, TheNextHandIsDealtFromTheDealItIsGiven)
{
    game.settings.playerCount = 3;
    game.currentPlayer = 2;  // opened the finished hand, so deals the next
    game.deck.nextCard = DeckSize;
    game.handStart = 0;
    setTable(game, {card(Cups, 2)});
    setHand(game, 0, {});
    game.tallies[1] = PlayerTally{30, 8, 3, 1, 0, 0};
    ASSERT_EQ(advanceToMove(game, sink), TurnStop::DealDue);
    ASSERT_EQ(advanceToMove(game, sink), TurnStop::DealDue) << "asked again, still waiting";
    EXPECT_EQ(seen.count(EventKind::HandEnd), 1) << "the hand is scored once";
    int total = game.tallies[1].total;
    EXPECT_GT(total, 0);
    EXPECT_EQ(nextOpener(game), 0);

    HandDeal deal{};
    for (int pos = 0; pos < DeckSize; ++pos)  // the deck backwards: kings of clubs first
        deal.deck.cards[pos] = card(3 - pos / 10, 10 - pos % 10);
    deal.opener = 1;
    EXPECT_FALSE(dealNextHand(game, sink, deal)) << "another opener than the rules' own";
    deal.opener = 0;
    HandDeal twice = deal;
    twice.deck.cards[5] = twice.deck.cards[6];
    EXPECT_FALSE(dealNextHand(game, sink, twice)) << "a card twice";
    EXPECT_EQ(seen.count(EventKind::HandDealt), 0);

    ASSERT_TRUE(dealNextHand(game, sink, deal));
    EXPECT_FALSE(dealNextHand(game, sink, deal)) << "no deal is due any more";
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_TRUE(sameCard(game.hands[2].slots[0], deal.deck.cards[0])) << "the dealer's three first";
    EXPECT_TRUE(sameCard(game.hands[0].slots[0], deal.deck.cards[3]));
    EXPECT_TRUE(sameCard(game.table.slots[0], deal.deck.cards[9]));
    EXPECT_EQ(game.tallies[1].total, total);
    EXPECT_EQ(advanceToMove(game, sink), TurnStop::PlayerToMove);
}

// The hand that ends the match is told with its winner, and then the match's end.
TEST_F(TurnsTest, AWonMatchEndsWithItsWinningSide)
{
    struct Case {
        int players;
        int winnerTally;
    } cases[] = {{2, 0}, {2, 1}, {3, 1}, {3, 2}, {4, 0}, {4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, tally " + std::to_string(c.winnerTally));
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
        std::vector<std::string> told = seen.told();
        auto end = std::find(told.begin(), told.end(), "hand end");
        ASSERT_NE(end, told.end());
        EXPECT_EQ(seen.events[end - told.begin()].player, c.winnerTally) << "the hand's end knows the match is won";
        auto over = std::find(end, told.end(), "match end " + std::to_string(c.winnerTally));
        EXPECT_NE(over, told.end()) << "then the match's end, with the winning side";
        EXPECT_EQ(seen.count(EventKind::HandDealt), 0) << "no hand follows";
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
    EXPECT_EQ(seen.count(EventKind::MatchEnd), 0);
    ASSERT_NE(seen.first(EventKind::HandEnd), nullptr);
    EXPECT_EQ(seen.first(EventKind::HandEnd)->player, -1) << "the hand ended without a winner";
    EXPECT_EQ(game.deck.nextCard, 10);
}
