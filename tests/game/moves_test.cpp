// Moves as values: the legal moves of the player to move, applying one, and whole
// matches of uniformly random legal moves with the game's invariants after every move.
#include <algorithm>
#include <string>

#include "game/deal.h"
#include "game/moves.h"
#include "game/turns.h"
#include "tests/support/rules_support.h"
#include "tools/selfplay/invariants.h"

namespace {

class MovesTest : public RulesTest {
protected:
    void SetUp() override
    {
        game.settings.playerCount = 2;
        game.currentPlayer = 0;
        game.deck.nextCard = 10;
    }
};

std::string describe(const std::vector<Move>& moves)
{
    std::string text;
    for (const Move& m : moves)
        text += std::to_string(m.handSlot) + ":" + std::to_string(m.taken) + " ";
    return text;
}

}  // namespace

TEST_F(MovesTest, EveryCaptureOfEveryCardThenEveryLay)
{
    // 7 takes {3, 5} or {8}; 10 takes {5}; 2 takes {5, 8}; 9 takes nothing.
    setTable(game, {card(Coins, 3), card(Cups, 5), card(Swords, 8)});
    setHand(game, 0, {card(Clubs, 7), card(Cups, 10), card(Clubs, 2)});
    EXPECT_EQ(describe(legalMoves(game)), "0:3 0:4 1:2 2:6 0:0 1:0 2:0 ");
    setHand(game, 0, {card(Clubs, 9)});
    EXPECT_EQ(describe(legalMoves(game)), "0:0 ");
}

// A steal is a legal move before the turn proper, every set worth fifteen holding the
// card laid last, and played by the same path; once taken, only the turn is left.
TEST_F(MovesTest, StealsOfTheCardLaidLastComeFirstAndLeaveTheTurnProper)
{
    game.currentPlayer = 1;
    setTable(game, {card(Cups, 3), card(Coins, 7), card(Swords, 5), card(Clubs, 2)});
    setHand(game, 1, {card(Clubs, 6)});
    game.lastLaidSlot = 2;  // the 5, which only the 3 and the 7 make fifteen with
    std::vector<Move> moves = legalMoves(game);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(describe(moves), "-1:7 0:10 0:0 ") << "the steal {3, 7, 5}, the 6 taking {7, 2}, the 6 laid";
    EXPECT_TRUE(isLegalMove(game, stealOf(7u)));
    EXPECT_FALSE(isLegalMove(game, stealOf(3u | 8u))) << "3 + 2 is no fifteen";
    applyMove(game, sink, stealOf(7u));
    EXPECT_EQ(game.currentPlayer, 1) << "the stealer plays on";
    EXPECT_EQ(game.tallies[1].cards, 3);
    EXPECT_EQ(describe(legalMoves(game)), "0:0 ") << "the laid card is gone: nothing more to steal";

    setTable(game, {card(Cups, 3), card(Coins, 7), card(Swords, 5)});
    game.lastLaidSlot = NoSlot;
    EXPECT_EQ(describe(legalMoves(game)), "0:0 ") << "no card laid this hand";
    game.lastLaidSlot = 5;
    EXPECT_EQ(describe(legalMoves(game)), "0:0 ") << "the laid card's slot is empty";
}

TEST_F(MovesTest, OnAFullTableOnlyCapturesAreLegalAndWithoutThemEveryCardGoesToThePile)
{
    for (int slot = 0; slot < TableSlots; ++slot)
        game.table.slots[slot] = card(slot % 4, 6 + slot % 5);  // values 6-10, no 5
    setHand(game, 0, {card(Cups, 5), card(Cups, 2)});
    std::vector<Move> moves = legalMoves(game);
    ASSERT_FALSE(moves.empty());
    for (const Move& m : moves)
        EXPECT_NE(m.taken, 0u) << "a capture exists: no card may be laid";

    setHand(game, 0, {card(Coins, 4), card(Cups, 4)});  // 4 needs 11: no card or pair of 6-10
    EXPECT_EQ(describe(legalMoves(game)), "0:0 1:0 ");
    applyMove(game, sink, Move{1, 0});
    EXPECT_EQ(game.tallies[0].cards, 1) << "the card went to the human's own pile";
    EXPECT_EQ(tableCardCount(game), 21);
    EXPECT_EQ(game.currentPlayer, 1);
}

TEST_F(MovesTest, ApplyingACaptureOrALayActsForThePlayerToMoveAndPassesTheTurn)
{
    game.currentPlayer = 1;
    setTable(game, {card(Coins, 3), card(Cups, 5)});
    setHand(game, 1, {card(Clubs, 7), card(Swords, 4)});
    GameState copy = game;
    applyMove(game, sink, Move{0, 3u});
    EXPECT_EQ(game.tallies[1].cards, 3);
    EXPECT_EQ(game.tallies[1].sweeps, 1);
    EXPECT_EQ(game.lastCapturer, 1);
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_EQ(seen.firstReports(), "9") << "player 1 swept the table the human left";

    applyMove(copy, NoEvents, Move{1, 0});
    EXPECT_EQ(copy.table.slots[2].rank, 3) << "the 4 was laid in the first free slot";
    EXPECT_EQ(copy.lastLaidSlot, 2);
    EXPECT_EQ(copy.currentPlayer, 0);
    EXPECT_EQ(copy.tallies[1].cards, 0);
}

namespace {

// How a random player picks among its legal moves: any of them alike (captures, being
// many, win most of the time), or a laid card nine times in ten while it may lay one,
// which fills the table up to its 21 slots.
enum class Policy { Uniform, MostlyLays };

Move pickMove(const std::vector<Move>& legal, Policy policy, std::mt19937& engine)
{
    std::vector<Move> lays;
    for (const Move& m : legal)
        if (m.taken == 0)
            lays.push_back(m);
    bool lay = policy == Policy::MostlyLays && !lays.empty() && engine() % 10 != 0;
    const std::vector<Move>& from = lay ? lays : legal;
    return from[engine() % from.size()];
}

// What a run of random matches reached.
struct RandomPlayRun {
    int largestTable = 0, moves = 0, fullTableMoves = 0;
};

// One match from seed to its end, every seat picking by policy; the invariants after
// every move.
void playRandomMatch(int players, int rules, unsigned seed, Policy policy, RandomPlayRun& run)
{
    SCOPED_TRACE(std::to_string(players) + " players, rules " + std::to_string(rules) + ", seed " +
                 std::to_string(seed) + (policy == Policy::Uniform ? ", uniform" : ", mostly lays"));
    SeededRandom dealing(seed), choosing(seed * 7919);
    RandomSource random = dealing.source();
    GameState state = startingGameState();
    state.settings.playerCount = players;
    state.settings.rules = rules;
    state.settings.targetScore = 21;
    startMatch(state, NoEvents, openingDeal(random, state.settings.playerCount));
    for (;;) {
        TurnStop stop = advanceToMove(state, NoEvents);
        if (stop == TurnStop::DealDue) {
            dealNextHand(state, NoEvents, nextDeal(state, random));
            continue;
        }
        if (stop == TurnStop::MatchOver)
            break;
        std::vector<Move> legal = legalMoves(state);
        ASSERT_FALSE(legal.empty()) << describeGame(state);
        run.fullTableMoves += firstFreeSlot(state) < 0 ? 1 : 0;
        applyMove(state, NoEvents, pickMove(legal, policy, choosing.engine));
        run.moves += 1;
        ASSERT_EQ(checkInvariants(state, state.currentPlayer), "") << describeState(state);
        run.largestTable = std::max(run.largestTable, tableCardCount(state));
    }
    int best = 0;
    for (int p = 0; p < players; ++p)
        best = std::max(best, state.tallies[p].total);
    EXPECT_GE(best, 21) << "the match ended at its target";
}

}  // namespace

// Whole matches in which every seat picks randomly among its legal moves: tables grow
// far beyond what the computer players leave, up to the full 21 slots, where cards that
// cannot be laid go to their pile.
TEST(RandomLegalPlay, InvariantsHoldAfterEveryMoveOfWholeMatches)
{
    RandomPlayRun run;
    for (Policy policy : {Policy::Uniform, Policy::MostlyLays})
        for (int players = 2; players <= 4; ++players)
            for (int rules : {Simple, Complete})
                for (unsigned seed = 1; seed <= 4; ++seed)
                    playRandomMatch(players, rules, seed, policy, run);
    RecordProperty("largestTable", run.largestTable);
    RecordProperty("moves", run.moves);
    EXPECT_EQ(run.largestTable, TableSlots) << "random play reaches the full table";
    EXPECT_GT(run.fullTableMoves, 0) << "and plays on it";
}
