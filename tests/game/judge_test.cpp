// The judge: positions whose best move is known by hand get the grade and the reason
// they deserve; a forced move and a move the seat cannot make are not graded; over the
// same deals the easy player loses clearly more per move than the hard one; and a match's
// review finds every decision again from its record and sums them up hand by hand.
#include <cstring>
#include <string>
#include <vector>

#include "game/ai/generator.h"
#include "game/ai/judge.h"
#include "game/ai/levels.h"
#include "game/ai/review.h"
#include "game/computer.h"
#include "game/moves.h"
#include "game/record.h"
#include "game/turns.h"
#include "tests/support/rules_support.h"

namespace {

// A two-player position early in a hand, the human (seat 0) to move: the table, the
// human's three cards, the cards already taken (counted to player 1), and every other card
// unseen, three in player 1's hand and the rest in the deck in suit and rank order.
GameState positionOf(std::initializer_list<Card> table, std::initializer_list<Card> hand,
                     std::initializer_list<Card> taken)
{
    GameState state = startingGameState();
    state.settings.playerCount = 2;
    state.currentPlayer = 0;
    state.handStart = 0;
    setTable(state, table);
    setHand(state, 0, hand);
    bool placed[DeckSize] = {};
    for (const Card& c : table)
        placed[cardIndex(c)] = true;
    for (const Card& c : hand)
        placed[cardIndex(c)] = true;
    for (const Card& c : taken) {
        placed[cardIndex(c)] = true;
        countTakenCard(state, 1, c);
    }
    std::vector<Card> unseen;
    for (int index = 0; index < DeckSize; ++index)
        if (!placed[index])
            unseen.push_back(Card{index / RankCount, index % RankCount, 0});
    state.deck.nextCard = DeckSize - static_cast<int>(unseen.size()) + 3;
    for (int slot = 0; slot < 3; ++slot)
        state.hands[1].slots[slot] = unseen[static_cast<size_t>(slot)];
    for (size_t i = 3; i < unseen.size(); ++i)
        state.deck.cards[state.deck.nextCard + static_cast<int>(i) - 3] = unseen[i];
    return state;
}

const JudgeSearch Search{7, JudgeMoveBudget, false};

bool atLeast(Grade grade, Grade least)
{
    return grade != Grade::Forced && static_cast<int>(grade) >= static_cast<int>(least);
}

}  // namespace

TEST(Judge, PositionsWhoseBestMoveIsKnownGetTheirGradeAndReason)
{
    struct Case {
        const char* what;
        GameState state;
        Move played, best;
        Grade least;
        LossReason reason;
    } cases[] = {
        // The 7 sweeps 3 + 5; the 2 laid leaves 10, which any 5 sweeps.
        {"a sweep missed",
         positionOf({card(Cups, 3), card(Swords, 5)}, {card(Clubs, 7), card(Cups, 2), card(Swords, 10)},
                    {card(Clubs, 10), card(Cups, 10)}),
         Move{1, 0}, Move{0, 0b11}, Grade::Mistake, LossReason::SweepMissed},
        // The 8 takes the seven of coins; the 6 takes the 9 and leaves it there.
        {"the seven of coins missed",
         positionOf({card(Coins, 7), card(Cups, 4), card(Swords, 9)}, {card(Clubs, 8), card(Clubs, 6), card(Clubs, 1)},
                    {card(Clubs, 10)}),
         Move{1, 0b100}, Move{0, 0b001}, Grade::Mistake, LossReason::SevenOfCoinsMissed},
        // On a 2 the ace makes 3, which no card sweeps; the 5 makes 7, which any 8 sweeps,
        // and the 9 makes 11, which any 4 does.
        {"a sweep handed on",
         positionOf({card(Cups, 2)}, {card(Swords, 1), card(Clubs, 5), card(Swords, 9)},
                    {card(Clubs, 10), card(Cups, 10), card(Swords, 10)}),
         Move{1, 0}, Move{0, 0}, Grade::Inexact, LossReason::SweepHandedOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + "\n" + describeGame(c.state));
        Judgement j = judgeMove(observe(c.state, 0), c.played, Search);
        ASSERT_TRUE(j.judged);
        EXPECT_GT(j.worlds, 0);
        EXPECT_EQ(j.moves[j.played].move, c.played);
        EXPECT_EQ(j.moves[j.best].move, c.best);
        EXPECT_TRUE(atLeast(j.grade, c.least)) << "grade " << static_cast<int>(j.grade) << ", loss " << j.loss;
        EXPECT_EQ(j.reason, c.reason);
        Judgement ofBest = judgeMove(observe(c.state, 0), c.best, Search);
        EXPECT_EQ(ofBest.grade, Grade::Best) << "the better move loses nothing";
        EXPECT_EQ(ofBest.loss, 0.0);
        EXPECT_EQ(ofBest.reason, LossReason::None);
    }
}

TEST(Judge, AForcedMoveIsNotGradedAndAMoveTheSeatCannotMakeIsNotJudged)
{
    // Three cards alike to the rules (non-coin threes) and nothing to capture: one kind of move.
    GameState state = positionOf({card(Cups, 10)}, {card(Cups, 3), card(Swords, 3), card(Clubs, 3)},
                                 {card(Clubs, 10), card(Swords, 10), card(Coins, 9)});
    Judgement forced = judgeMove(observe(state, 0), Move{1, 0}, Search);
    ASSERT_TRUE(forced.judged);
    EXPECT_EQ(forced.count, 1);
    EXPECT_EQ(forced.grade, Grade::Forced);
    EXPECT_EQ(forced.worlds, 0) << "nothing to weigh";
    EXPECT_FALSE(judgeMove(observe(state, 0), Move{0, 1}, Search).judged) << "3 + 10 is no fifteen";
    EXPECT_FALSE(judgeMove(observe(state, 0), Move{0, 2}, Search).judged) << "an empty table slot";
    EXPECT_FALSE(judgeMove(observe(state, 1), Move{0, 0}, Search).judged) << "not the seat to move";

    // The program's human has no touch for a steal: a steal is then neither weighed nor
    // judged. The 2 of coins laid last makes fifteen with the 10 and the 3.
    state = positionOf({card(Cups, 10), card(Coins, 2), card(Cups, 3)},
                       {card(Swords, 4), card(Clubs, 6), card(Swords, 8)}, {card(Clubs, 10)});
    state.lastLaidSlot = 1;
    Move steal = stealOf(0b111);
    ASSERT_TRUE(isLegalMove(state, steal));
    EXPECT_FALSE(judgeMove(observe(state, 0), steal, Search).judged);
    JudgeSearch stealing = Search;
    stealing.steals = true;
    Judgement withSteals = judgeMove(observe(state, 0), Move{0, 0}, stealing);
    Judgement withoutSteals = judgeMove(observe(state, 0), Move{0, 0}, Search);
    EXPECT_EQ(withSteals.count, 4);
    EXPECT_EQ(withoutSteals.count, 3);
    EXPECT_EQ(withSteals.moves[withSteals.best].move, steal) << "taking three cards costs nothing";
    EXPECT_EQ(withSteals.reason, LossReason::SweepMissed) << "the steal sweeps the table";
}

TEST(Judge, GradesFollowTheLossThresholds)
{
    struct Case {
        double loss;
        Grade grade;
    } cases[] = {
        {0.0, Grade::Best},
        {0.01, Grade::Good},
        {GoodLoss, Grade::Inexact},
        {InexactLoss - 0.01, Grade::Inexact},
        {InexactLoss, Grade::Mistake},
        {SeriousLoss, Grade::SeriousMistake},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gradeOfLoss(c.loss), c.grade) << c.loss;
}

namespace {

// A seat played by a level's player, drawing its own numbers; the moves of seat 0 are
// judged from what it saw before they are played.
struct JudgedSeat {
    SeatPlayer player;
    Generator numbers;
    JudgeSearch search;
    double loss;
    int judged;
};

Move chooseAndJudge(void* context, const Observation& seen, const RandomSource&)
{
    JudgedSeat& seat = *static_cast<JudgedSeat*>(context);
    Move move = seat.player.choose(seat.player.context, seen, randomSourceOf(seat.numbers));
    if (seen.seat == 0) {
        Judgement j = judgeMove(seen, move, seat.search);
        if (j.judged && j.grade != Grade::Forced) {
            seat.loss += j.loss;
            seat.judged += 1;
        }
    }
    return move;
}

// The mean loss per graded move of seat 0 at `level` against the normal player, over
// matches to 11 of the same deals whatever the level.
double meanLossAtLevel(int level, int matches, int budget)
{
    double loss = 0;
    int judged = 0;
    for (int match = 0; match < matches; ++match) {
        SeededRandom dealing(900 + static_cast<unsigned>(match));
        GameState state = startingGameState();
        state.settings.targetScore = 11;
        MatchRecord record;
        startMatch(state, recordingSink(record), openingDeal(dealing.source(), 2));
        LevelPlayers shared;
        shared.seed = matchSeedOf(record);
        shared.hardBudget = budget;
        JudgedSeat seats[2];
        Seats table{};
        for (int s = 0; s < 2; ++s) {
            seats[s] = JudgedSeat{levelPlayer(s == 0 ? level : NormalLevel, shared),
                                  seededGenerator(static_cast<uint32_t>(match * 2 + s)),
                                  JudgeSearch{shared.seed, budget, true}, 0, 0};
            table.seat[s] = SeatPlayer{chooseAndJudge, &seats[s]};
        }
        while (runTurns(state, table, NoEvents, dealing.source()) != TurnStop::MatchOver) {
        }
        loss += seats[0].loss;
        judged += seats[0].judged;
    }
    EXPECT_GT(judged, 20 * matches) << "decisions judged";
    return judged > 0 ? loss / judged : 0;
}

}  // namespace

TEST(Judge, TheEasyPlayerLosesClearlyMorePerMoveThanTheHardOne)
{
#ifdef MORLAVIA_EMULATED
    GTEST_SKIP() << "a measure of the levels, run natively";
#endif
    constexpr int Budget = 6000;
    double easy = meanLossAtLevel(EasyLevel, 3, Budget), hard = meanLossAtLevel(HardLevel, 3, Budget);
    RecordProperty("easy mean loss (thousandths)", static_cast<int>(easy * 1000));
    RecordProperty("hard mean loss (thousandths)", static_cast<int>(hard * 1000));
    EXPECT_GT(easy, 0.1);
    EXPECT_GT(easy, 3 * hard) << "easy " << easy << ", hard " << hard;
}

namespace {

struct RecordAndStates {
    MatchRecord record;
    Recorder seen;
};

void recordBoth(void* context, const GameState& state, const GameEvent& event)
{
    RecordAndStates& both = *static_cast<RecordAndStates*>(context);
    recordEvent(both.record, state, event);
    reportEvent(both.seen.sink(), state, event);
}

}  // namespace

// A seat's decisions are found again from the record alone, each with the game exactly as
// it stood before the move (a steal too), across deals and hands; a record the rules do
// not play gives the decisions up to where it goes wrong.
TEST(Review, TheRecordGivesBackEveryDecisionWithTheGameBeforeIt)
{
    for (int players : {2, 3}) {
        SCOPED_TRACE(std::to_string(players) + " players");
        SeededRandom dealing(40 + static_cast<unsigned>(players));
        GameState state = startingGameState();
        state.settings.playerCount = players;
        state.settings.targetScore = 11;
        RecordAndStates both;
        EventSink sink{recordBoth, &both};
        startMatch(state, sink, openingDeal(dealing.source(), players));
        LevelPlayers shared;
        Seats seats{};
        for (int s = 0; s < players; ++s)
            seats.seat[s] = levelPlayer(s == 1 ? EasyLevel : NormalLevel, shared);  // the easy one misses some
        while (runTurns(state, seats, sink, dealing.source()) != TurnStop::MatchOver) {
        }
        ASSERT_GT(both.record.hands.size(), 1u);
        for (int seat = 0; seat < players; ++seat) {
            std::vector<Decision> decisions = decisionsOf(both.record, seat);
            size_t next = 0;
            for (size_t e = 1; e < both.seen.events.size(); ++e) {
                const GameEvent& event = both.seen.events[e];
                bool move = event.kind == EventKind::MovePlayed || event.kind == EventKind::Steal;
                if (!move || event.player != seat)
                    continue;
                ASSERT_LT(next, decisions.size());
                EXPECT_EQ(decisions[next].move, event.move);
                // The state told with the event before (a hand's deal is told before its
                // dealer's sweep is tested: handStart is 0 by every move).
                GameState before = both.seen.states[e - 1];
                before.handStart = 0;
                EXPECT_EQ(std::memcmp(&decisions[next].before, &before, sizeof before), 0)
                    << "decision " << next << " of seat " << seat << "\n"
                    << describeGame(before);
                next += 1;
            }
            EXPECT_EQ(next, decisions.size());
        }
        // The review of a match in the making: the same decisions, judged one at a time,
        // the latest first when it is wanted at once.
        ReviewWork work = startReview(both.record, 0, 5, true);  // seat 0 plays here as a computer player
        work.moveBudget = 500;
        ASSERT_EQ(work.decisions.size(), decisionsOf(both.record, 0).size());
        EXPECT_EQ(lastJudgement(work), nullptr);
        ASSERT_TRUE(judgeLatestDecision(work));
        ASSERT_NE(lastJudgement(work), nullptr);
        EXPECT_FALSE(judgeLatestDecision(work)) << "judged once";
        size_t judged = 1;
        while (judgeNextDecision(work))
            judged += 1;
        EXPECT_EQ(judged, work.decisions.size());
        for (size_t i = 0; i < work.decisions.size(); ++i)
            EXPECT_TRUE(work.judgements[i].judged);
        noteDecision(work, work.decisions[0].before, work.decisions[0].move, 0);
        EXPECT_EQ(lastJudgement(work), nullptr) << "the decision just noted is not judged yet";
        // The second hand's first move made illegal: the decisions stop before it.
        MatchRecord broken = both.record;
        for (GameEvent& event : broken.hands[1].events)
            if (event.kind == EventKind::MovePlayed) {
                event.move.taken = (1u << TableSlots) - 1;
                break;
            }
        std::vector<Decision> all = decisionsOf(both.record, 0), cut = decisionsOf(broken, 0);
        EXPECT_LT(cut.size(), all.size());
        for (const Decision& d : cut)
            EXPECT_EQ(d.hand, 0);
    }
}

TEST(Review, HandsCountTheirGradesAndTheWorstMovesComeLargestLossFirst)
{
    MatchRecord record;
    record.hands.resize(2);
    std::vector<Decision> decisions(6);
    std::vector<Judgement> judgements(6);
    struct Step {
        int hand;
        Grade grade;
        double loss;
    } steps[] = {
        {0, Grade::Best, 0.0},           {0, Grade::Mistake, 0.6}, {0, Grade::Forced, 0.0},
        {1, Grade::SeriousMistake, 1.4}, {1, Grade::Good, 0.1},    {1, Grade::Mistake, 0.6},
    };
    for (size_t i = 0; i < 6; ++i) {
        decisions[i].hand = steps[i].hand;
        judgements[i].judged = true;
        judgements[i].grade = steps[i].grade;
        judgements[i].loss = steps[i].loss;
    }
    MatchReview review = reviewOf(record, decisions, judgements, 2);
    ASSERT_EQ(review.hands.size(), 2u);
    EXPECT_EQ(review.hands[0].graded, 2) << "the forced move is not graded";
    EXPECT_EQ(review.hands[0].grades[static_cast<int>(Grade::Forced)], 1);
    EXPECT_EQ(accuracyOf(review.hands[0]), 50);
    EXPECT_EQ(accuracyOf(review.hands[1]), 33);
    EXPECT_DOUBLE_EQ(review.hands[1].loss, 2.1);
    EXPECT_EQ(review.worst, (std::vector<int>{3, 1})) << "the largest loss, then the earlier of two equals";
    EXPECT_EQ(accuracyOf(HandReview{}), 100) << "a hand without a choice";
}
