// Hand scoring under both rules and in pairs, the match winner, the last table cards.
#include <string>

#include "game/scoring.h"
#include "tests/support/rules_support.h"

namespace {

using ScoringTest = RulesTest;

// One seat's raw counters before scoring, in the order of the first five fields of PlayerTally.
// The braces in the case tables are filled by position, so the order matters.
struct Counts {
    int cards, coins, sevens, velo, sweeps;
};

// Scores one hand from the given counters; returns the totals as "a b c d".
std::string scoreWith(GameState& game, int players, int rules, std::initializer_list<Counts> counts)
{
    // Starting over for each call keeps totals and match sweeps of an earlier case out of the
    // result. The scored state stays in game afterwards, and two later tests go on from it.
    game = startingGameState();
    game.settings.playerCount = players;
    game.settings.rules = rules;
    int p = 0;
    for (const Counts& c : counts)
        game.tallies[p++] = PlayerTally{c.cards, c.coins, c.sevens, c.velo, c.sweeps, 0};
    Earned earned{};
    scoreHand(game, earned);
    std::string totals;
    // Read per player and not per side, so with four players the string still has four numbers. A
    // pair's points sit with its first player: "5 2 0 0" is 5 for seats 0 and 2, and 2 for seats 1
    // and 3.
    for (int i = 0; i < players; ++i)
        totals += (i ? " " : "") + std::to_string(game.tallies[i].total);
    return totals;
}

}  // namespace

TEST_F(ScoringTest, PointsOfAHand)
{
    // The cases fix the borders of each rule. Under Complete, 31 cards earn 2 points but 30 earn
    // 1. In the first pairs case the cards are summed, 10 + 7 against 8 + 15, and go to side 1.
    // Coins are not summed: seat 1 holds the most alone with 4, so side 1 scores although the
    // other pair has 6 together. Sevens, velo and three sweeps give side 0 its 5 points.
    struct Case {
        const char* name;
        int players, rules;
        std::initializer_list<Counts> counts;
        const char* totals;
    } cases[] = {
        {"all four points and a sweep", 2, Simple, {{25, 7, 3, 1, 1}, {15, 3, 1, 0, 0}}, "5 0"},
        {"20 cards each: no cards point", 2, Simple, {{20, 5, 2, 0, 0}, {20, 5, 2, 1, 2}}, "0 3"},
        {"31 against 9, complete: cards worth 2", 2, Complete, {{31, 5, 2, 0, 0}, {9, 5, 2, 1, 0}}, "2 1"},
        {"30 against 10, complete: cards worth 1", 2, Complete, {{30, 5, 2, 0, 0}, {10, 5, 2, 1, 0}}, "1 1"},
        {"all coins and all sevens, complete", 2, Complete, {{20, 10, 4, 1, 0}, {20, 0, 0, 0, 0}}, "5 0"},
        {"all coins and all sevens, simple", 2, Simple, {{20, 10, 4, 1, 0}, {20, 0, 0, 0, 0}}, "3 0"},
        {"three players, coins tied 4 4 2", 3, Simple, {{14, 4, 2, 0, 0}, {13, 4, 1, 1, 0}, {13, 2, 1, 0, 0}}, "2 1 0"},
        {"three players, the later higher value wins",
         3,
         Simple,
         {{12, 3, 1, 0, 3}, {12, 3, 1, 0, 0}, {16, 4, 2, 1, 1}},
         "3 0 5"},
        {"pairs: cards by pair sums, coins per player",
         4,
         Simple,
         {{10, 3, 1, 0, 1}, {8, 4, 1, 0, 0}, {7, 3, 2, 1, 2}, {15, 0, 0, 0, 0}},
         "5 2 0 0"},
        {"pairs: partners sharing the most sevens cancel",
         4,
         Simple,
         {{10, 2, 2, 0, 0}, {10, 3, 0, 0, 0}, {10, 3, 2, 0, 0}, {10, 2, 0, 1, 0}},
         "0 1 0 0"},
        {"nothing taken by anyone: no points", 3, Simple, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, "0 0 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scoreWith(game, c.players, c.rules, c.counts), c.totals) << c.name;
}

namespace {

// One side's points as "cards coins sevens velo sweeps".
std::string describePoints(const SidePoints& p)
{
    return std::to_string(p.cards) + " " + std::to_string(p.coins) + " " + std::to_string(p.sevens) + " " +
           std::to_string(p.sevenOfCoins) + " " + std::to_string(p.sweeps);
}

}  // namespace

// The summary shown at a hand's end gives every category's points per side; these are
// worked out by hand from the counters, and the totals must grow by exactly their sum.
TEST_F(ScoringTest, TheHandSummaryGivesEachSidesPointsByCategory)
{
    // The list of expected strings has one entry per side, so four players give two. In the last
    // case side 0 has 14 + 16 = 30 cards, one short of being doubled, and seat 1 holds all four
    // sevens, which earns its pair 2. Nine coins of ten earn a single point, since the doubling
    // needs them all.
    struct Case {
        const char* name;
        int players, rules;
        std::initializer_list<Counts> counts;
        std::initializer_list<const char*> sides;  // cards coins sevens velo sweeps
    } cases[] = {
        {"two players, simple: all four to the human, sweeps to both",
         2,
         Simple,
         {{25, 7, 3, 1, 1}, {15, 3, 1, 0, 2}},
         {"1 1 1 1 1", "0 0 0 0 2"}},
        {"two players, complete: 31 cards to 9 and all coins are doubled, sevens tied",
         2,
         Complete,
         {{31, 10, 2, 1, 0}, {9, 0, 2, 0, 3}},
         {"2 2 0 1 0", "0 0 0 0 3"}},
        {"three players, complete: nothing doubled",
         3,
         Complete,
         {{12, 3, 1, 0, 0}, {20, 7, 3, 1, 1}, {8, 0, 0, 0, 0}},
         {"0 0 0 0 0", "1 1 1 1 1", "0 0 0 0 0"}},
        {"four players, simple: cards per pair, coins and sevens per player, pair sweeps",
         4,
         Simple,
         {{10, 3, 1, 0, 1}, {8, 4, 1, 0, 0}, {7, 3, 2, 1, 2}, {15, 0, 0, 0, 1}},
         {"0 0 1 1 3", "1 1 0 0 1"}},
        {"four players, complete: all sevens doubled for the right player's pair",
         4,
         Complete,
         {{14, 9, 0, 0, 0}, {4, 1, 4, 1, 0}, {16, 0, 0, 0, 1}, {6, 0, 0, 0, 0}},
         {"1 1 0 0 1", "0 0 2 1 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scoreWith(game, c.players, c.rules, c.counts);  // the totals now hold one hand's points
        GameState before = game;
        // A total of 7 that no case produces by itself shows that scoring adds to the old total
        // and does not overwrite it. It also makes an unwanted write to a seat that scores nothing
        // visible.
        for (PlayerTally& t : before.tallies)
            t.total = 7;
        GameState after = before;
        // The summary is worked out from before, while scoreHand changes only the copy. Both start
        // from the same counters, so the points shown and the points added must be equal.
        HandPoints shown = scoreHandPoints(before);
        Earned earned{};
        HandPoints added = scoreHand(after, earned);
        // The loop below indexes both results by the expected strings, so a differing number of
        // sides has to stop the test here.
        ASSERT_EQ(shown.sides, static_cast<int>(c.sides.size()));
        int side = 0;
        for (const char* expected : c.sides) {
            EXPECT_EQ(describePoints(shown.side[side]), expected) << "side " << side;
            EXPECT_EQ(describePoints(added.side[side]), expected) << "side " << side;
            EXPECT_EQ(after.tallies[side].total, 7 + sidePointsTotal(shown.side[side])) << "side " << side;
            ++side;
        }
        // Goes on from the side the loop above reached. With four players that is 2, so seats 2
        // and 3 are checked; with fewer, it covers the seats nobody plays.
        for (; side < MaxPlayers; ++side)
            EXPECT_EQ(after.tallies[side].total, 7) << "a partner's tally keeps its total";
    }
}

// The summary's "=" against "-": a side that holds the most of a counter together with
// another side (or, in pairs, the partners holding it together) got no point by a tie,
// not by having less. Each case gives, per side, "=" for a shared top and "." otherwise,
// for cards, coins and sevens.
TEST_F(ScoringTest, ASharedTopCountIsToldFromALowerOne)
{
    // In shared, each group is one counter and each character one side. Coins of 4 4 2 give "==.",
    // while cards of 14 13 13 give "..." because only a tie at the top counts. With pairs, sevens
    // of 2 0 2 0 give "=.": the partners in seats 0 and 2 block each other, and the rivals hold
    // none. A top count of zero is no tie.
    struct Case {
        const char* name;
        int players;
        std::initializer_list<Counts> counts;
        const char* shared;  // cards coins sevens, a character per side each
    } cases[] = {
        {"two players: cards and coins tied, sevens won and lost", 2, {{20, 5, 3, 0, 0}, {20, 5, 1, 1, 0}}, "== == .."},
        {"three players: coins 4 4 2, cards 14 13 13 (the lower two tie for nothing)",
         3,
         {{14, 4, 2, 0, 0}, {13, 4, 1, 1, 0}, {13, 2, 1, 0, 0}},
         "... ==. ..."},
        {"pairs: cards by pair sums 20 20, coins 3 3 across, partners sharing the most sevens",
         4,
         {{10, 2, 2, 0, 0}, {10, 3, 0, 0, 0}, {10, 3, 2, 0, 0}, {10, 2, 0, 1, 0}},
         "== == =."},
        {"pairs: coins tied between rivals across the table",
         4,
         {{12, 4, 1, 0, 0}, {8, 4, 1, 0, 0}, {5, 1, 1, 0, 0}, {15, 1, 1, 1, 0}},
         ".. == =="},
        {"nothing taken: no tie to tell", 2, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, ".. .. .."},
    };
    // Pointers to members let one loop ask the same question of three counters. Their order here
    // is the order of the groups in the expected strings.
    int32_t PlayerTally::*counters[] = {&PlayerTally::cards, &PlayerTally::coins, &PlayerTally::sevens};
    for (const Case& c : cases) {
        game = startingGameState();
        game.settings.playerCount = c.players;
        int p = 0;
        for (const Counts& n : c.counts)
            game.tallies[p++] = PlayerTally{n.cards, n.coins, n.sevens, n.velo, n.sweeps, 0};
        std::string shared;
        for (auto counter : counters) {
            if (!shared.empty())
                shared += ' ';
            for (int side = 0; side < sideCount(game.settings); ++side)
                shared += sharesTheMost(game, side, counter) ? '=' : '.';
        }
        EXPECT_EQ(shared, c.shared) << c.name;
    }
}

TEST_F(ScoringTest, TheHumansSweepsAddUpOverTheMatch)
{
    // Everything else is level, so that only velo and the sweeps score: cards are 20 to 20, seats
    // 1 and 3 share the most coins with 3 each, and every seat has one seven. The pair's points
    // count the sweeps of both partners, 1 + 2, but the human's match count takes only the 1.
    scoreWith(game, 4, Simple, {{10, 2, 1, 0, 1}, {10, 3, 1, 0, 0}, {10, 2, 1, 1, 2}, {10, 3, 1, 0, 0}});
    EXPECT_EQ(game.humanMatchSweeps, 1) << "the partner's sweeps are not the human's";
    EXPECT_EQ(game.tallies[0].total, 1 + 3) << "seven of coins and three sweeps";
    // Scoring a second hand adds its 2 sweeps to the 3 already counted, which brings the match
    // count to five.
    game.humanMatchSweeps = 3;
    game.tallies[0].sweeps = 2;
    Earned earned{};
    scoreHand(game, earned);
    ASSERT_EQ(earned.count, 1) << "five sweeps over the match";
    EXPECT_EQ(earned.numbers[0], 7);
}

TEST_F(ScoringTest, TheMatchWinnerLeadsAloneAtOrAboveTheTarget)
{
    // A winner of -1 means the match goes on. Reaching the target is enough, as 11 of 11 shows,
    // but the lead must not be shared: 30 25 30 has no winner, while 25 25 30 has one because the
    // tie lies below the top. When two are past the target, as with 22 and 25, the higher wins.
    struct Case {
        int players, target;
        std::initializer_list<int> totals;
        int winner;
    } cases[] = {
        {2, 31, {33, 33}, -1},     {2, 11, {12, 10}, 0},      {2, 11, {10, 10}, -1},     {2, 11, {10, 12}, 1},
        {2, 21, {22, 25}, 1},      {3, 21, {25, 25, 30}, 2},  {3, 21, {30, 25, 30}, -1}, {3, 31, {5, 31, 6}, 1},
        {4, 11, {12, 9, 0, 0}, 0}, {4, 11, {9, 11, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        game = startingGameState();
        game.settings.playerCount = c.players;
        game.settings.targetScore = c.target;
        int p = 0;
        for (int total : c.totals)
            game.tallies[p++].total = total;
        EXPECT_EQ(findMatchWinner(game), c.winner) << c.players << " players, target " << c.target;
    }
}

TEST_F(ScoringTest, TheLastTableCardsGoToTheLastCapturerWithoutASweep)
{
    setTable(game, {card(Coins, 7), card(Cups, 2)});
    game.lastCapturer = 1;
    awardLastCards(game, sink);
    EXPECT_EQ(tableCardCount(game), 0);
    EXPECT_EQ(game.tallies[1].cards, 2);
    EXPECT_EQ(game.tallies[1].sevenOfCoins, 1);
    // The table is emptied here just as by a sweep, but the award counts the cards without raising
    // sweeps, so it brings no extra point.
    EXPECT_EQ(game.tallies[1].sweeps, 0);
    EXPECT_EQ(game.lastCapturer, 1);
    EXPECT_EQ(seen.told(), std::vector<std::string>{"last cards 1"}) << "never a sweep";
    // The event names the taken cards as a bit per slot: slots 0 and 1 give 1 + 2 = 3.
    EXPECT_EQ(seen.events[0].taken, 3u);
    game = startingGameState();  // before any capture since start-up, player 0 takes them
    setTable(game, {card(Swords, 4)});
    awardLastCards(game, sink);
    EXPECT_EQ(game.tallies[0].cards, 1);
}
