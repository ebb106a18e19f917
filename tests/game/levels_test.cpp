// The computer players of the three levels: the hard player never reads a card its seat
// has not seen, plays only legal moves within its budget and allocates nothing while it
// thinks, and neither does the judge; whole matches with every level at every seat keep the game's invariants; and a
// small fixed duplicate run puts the hard level ahead of the normal one and the easy one
// behind it.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "game/ai/generator.h"
#include "game/ai/hard.h"
#include "game/ai/judge.h"
#include "game/ai/levels.h"
#include "game/computer.h"
#include "game/moves.h"
#include "game/scoring.h"
#include "game/turns.h"
#include "tests/support/rules_support.h"
#include "tools/selfplay/invariants.h"

// Every allocation of this test program, counted while `counting` is on.
namespace {
bool counting = false;
long allocations = 0;
}  // namespace

void* operator new(std::size_t size)
{
    if (counting)
        allocations += 1;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// A small budget where the test is about what the search reads, not how well it plays.
constexpr int SmallBudget = 1500;

// Positions of real matches (every seat by the normal player), each with the seat to move:
// every sixth turn of a few matches of 2, 3 and 4 players.
std::vector<GameState> positionsOfMatches()
{
    std::vector<GameState> positions;
    for (int players = 2; players <= 4; ++players)
        for (unsigned seed = 1; seed <= 2; ++seed) {
            SeededRandom random(seed * 31 + players);
            GameState state = startingGameState();
            state.settings.playerCount = players;
            state.settings.targetScore = 11;
            startMatch(state, NoEvents, openingDeal(random.source(), state.settings.playerCount));
            Seats seats{};
            for (int s = 0; s < players; ++s)
                seats.seat[s] = computerPlayer();
            int turn = 0;
            for (;;) {
                TurnStop stop = advanceToMove(state, NoEvents);
                if (stop == TurnStop::DealDue) {
                    dealNextHand(state, NoEvents, nextDeal(state, random.source()));
                    continue;
                }
                if (stop == TurnStop::MatchOver)
                    break;
                if (turn++ % 6 == 0)
                    positions.push_back(state);
                playTurn(state, seats.seat[state.currentPlayer], NoEvents, random.source());
            }
        }
    return positions;
}

// The same position with the cards the seat to move cannot see (the other hands and the
// undealt deck) shuffled among themselves, every hand keeping its count.
GameState withHiddenCardsShuffled(const GameState& state, std::mt19937& engine)
{
    int seat = state.currentPlayer;
    std::vector<Card*> places;
    GameState shuffled = state;
    for (int p = 0; p < state.settings.playerCount; ++p)
        if (p != seat)
            for (Card& c : shuffled.hands[p].slots)
                if (isOccupied(c))
                    places.push_back(&c);
    for (int pos = shuffled.deck.nextCard; pos < DeckSize; ++pos)
        places.push_back(&shuffled.deck.cards[pos]);
    std::vector<Card> cards;
    for (Card* c : places)
        cards.push_back(*c);
    std::shuffle(cards.begin(), cards.end(), engine);
    for (size_t i = 0; i < places.size(); ++i)
        *places[i] = cards[i];
    return shuffled;
}

}  // namespace

TEST(HardPlayer, DecidesTheSameWhateverTheCardsItCannotSee)
{
    std::mt19937 engine(7);
    int positions = 0, differentHidden = 0;
    for (const GameState& state : positionsOfMatches()) {
        HardSearch search{1234, SmallBudget};
        HardDecision seen = decideHardTurn(observe(state, state.currentPlayer), search);
        Move steal = chooseHardMove(observe(state, state.currentPlayer), search);
        for (int shuffle = 0; shuffle < 3; ++shuffle) {
            GameState other = withHiddenCardsShuffled(state, engine);
            differentHidden += std::memcmp(&other, &state, sizeof state) != 0 ? 1 : 0;
            HardDecision again = decideHardTurn(observe(other, other.currentPlayer), search);
            ASSERT_EQ(again.move, seen.move) << describeGame(state) << "\nagainst\n" << describeGame(other);
            EXPECT_EQ(again.simulatedMoves, seen.simulatedMoves);
            EXPECT_EQ(chooseHardMove(observe(other, other.currentPlayer), search), steal);
            // And so does the easy player.
            EXPECT_EQ(chooseEasyMove(observe(other, other.currentPlayer), 99),
                      chooseEasyMove(observe(state, state.currentPlayer), 99));
        }
        positions += 1;
    }
    EXPECT_GT(positions, 30);
    EXPECT_GT(differentHidden, 3 * positions / 2) << "the shuffles moved hidden cards";
}

// The judge weighs the normal player's move of each position as the seat saw it: the same
// judgement whatever the hidden cards, within its budget, and nothing allocated.
TEST(Judge, JudgesTheSameWhateverTheCardsTheSeatCannotSeeAndAllocatesNothing)
{
    std::mt19937 engine(11);
    int graded = 0;
    for (const GameState& state : positionsOfMatches()) {
        Observation seen = observe(state, state.currentPlayer);
        Move move = chooseComputerMove(seen, SeededRandom(3).source());
        JudgeSearch search{4321, SmallBudget, true};
        counting = true;
        allocations = 0;
        Judgement judged = judgeMove(seen, move, search);
        counting = false;
        EXPECT_EQ(allocations, 0) << "allocations while judging";
        ASSERT_TRUE(judged.judged) << describeGame(state);
        EXPECT_LE(judged.simulatedMoves, SmallBudget);
        graded += judged.grade != Grade::Forced ? 1 : 0;
        GameState other = withHiddenCardsShuffled(state, engine);
        Judgement again = judgeMove(observe(other, other.currentPlayer), move, search);
        ASSERT_EQ(again.count, judged.count) << describeGame(state) << "\nagainst\n" << describeGame(other);
        for (int i = 0; i < judged.count; ++i) {
            EXPECT_EQ(again.moves[i].move, judged.moves[i].move);
            EXPECT_EQ(again.moves[i].worth, judged.moves[i].worth);
        }
        EXPECT_EQ(again.grade, judged.grade);
        EXPECT_EQ(again.reason, judged.reason);
    }
    EXPECT_GT(graded, 20) << "most positions offer a choice";
}

TEST(HardPlayer, PlaysOnlyLegalMovesWithinItsBudgetAndAllocatesNothing)
{
    int searched = 0;
    for (const GameState& state : positionsOfMatches()) {
        Observation seen = observe(state, state.currentPlayer);
        for (int budget : {0, SmallBudget, HardMoveBudget}) {
            counting = true;
            allocations = 0;
            HardDecision decision = decideHardTurn(seen, HardSearch{5, budget});
            counting = false;
            EXPECT_EQ(allocations, 0) << "allocations while thinking";
            EXPECT_TRUE(isLegalMove(state, decision.move)) << describeGame(state);
            EXPECT_LE(decision.simulatedMoves, budget);
            EXPECT_EQ(decision.worlds == 0, budget == 0 || decision.candidates < 2 || decision.simulatedMoves == 0);
            searched += decision.worlds > 0 ? 1 : 0;
        }
        EXPECT_TRUE(isLegalMove(state, chooseEasyMove(seen, 3)));
    }
    EXPECT_GT(searched, 20) << "most positions offer a choice worth searching";
}

TEST(HardPlayer, TakesAStealAndSeesTheSweepItWouldLeave)
{
    GameState game = startingGameState();
    game.settings.playerCount = 2;
    game.currentPlayer = 1;
    game.deck.nextCard = DeckSize;  // the last deal: the rival's one card is all it cannot see
    // A steal of the laid 6 with the 9 is taken before anything else.
    setTable(game, {card(Cups, 9), card(Swords, 6)});
    game.lastLaidSlot = 1;
    setHand(game, 1, {card(Clubs, 2)});
    setHand(game, 0, {card(Cups, 3)});
    EXPECT_EQ(chooseHardMove(observe(game, 1), HardSearch{1, HardMoveBudget}), stealOf(0b11));
    // The greedy capture takes the 5 with the king of coins (the coin weighs most) and
    // leaves 3 and 10, which the rival's 2 sweeps. Taking 3 and 10 with the 2 leaves the
    // 5, which the 2 cannot take, and the king takes it next.
    game.lastLaidSlot = NoSlot;
    setTable(game, {card(Cups, 5), card(Swords, 3), card(Swords, 10)});
    setHand(game, 1, {card(Coins, 10), card(Clubs, 2)});
    setHand(game, 0, {card(Cups, 2)});
    Capture greedy = findBestCapture(game, 1);
    ASSERT_EQ(Move({greedy.handSlot, greedy.taken}), Move({0, 0b001}));
    HardDecision hard = decideHardTurn(observe(game, 1), HardSearch{1, HardMoveBudget});
    EXPECT_GT(hard.worlds, 0);
    EXPECT_EQ(hard.move, Move({1, 0b110}));
}

namespace {

// A seat's player in the duplicate matches below, drawing its last-resort numbers from
// its own stream, so that both matches of a pair are dealt the same hands.
struct DuplicateSeat {
    SeatPlayer player;
    Generator numbers;
};

Move chooseWithOwnNumbers(void* context, const Observation& seen, const RandomSource&)
{
    DuplicateSeat& seat = *static_cast<DuplicateSeat*>(context);
    return seat.player.choose(seat.player.context, seen, randomSourceOf(seat.numbers));
}

// One match to 11 with the given level at each seat; the winning side.
int playMatchAtLevels(int players, const int levels[], unsigned seed)
{
    SeededRandom dealing(seed);
    GameState state = startingGameState();
    state.settings.playerCount = players;
    state.settings.targetScore = 11;
    state.settings.targetChoice = 0;
    MatchRecord record;
    startMatch(state, recordingSink(record), openingDeal(dealing.source(), state.settings.playerCount));
    LevelPlayers shared;
    shared.seed = matchSeedOf(record);
    DuplicateSeat seats[MaxPlayers];
    Seats table{};
    for (int s = 0; s < players; ++s) {
        seats[s] = DuplicateSeat{levelPlayer(levels[s], shared), seededGenerator(seed * 4 + s)};
        table.seat[s] = SeatPlayer{chooseWithOwnNumbers, &seats[s]};
    }
    while (runTurns(state, table, NoEvents, dealing.source()) != TurnStop::MatchOver) {
    }
    return findMatchWinner(state);
}

// Matches won by `level` against the normal level in pairs of matches with the same deals,
// the seats swapped (with four players, its pair against a normal pair).
int duplicateWins(int level, int players, int pairs)
{
    int wins = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        int first[MaxPlayers], second[MaxPlayers];
        for (int s = 0; s < players; ++s) {
            first[s] = s % 2 == 0 ? level : NormalLevel;
            second[s] = s % 2 == 0 ? NormalLevel : level;
        }
        unsigned seed = 500 + static_cast<unsigned>(pair);
        wins += playMatchAtLevels(players, first, seed) == 0 ? 1 : 0;
        wins += playMatchAtLevels(players, second, seed) == 1 ? 1 : 0;
    }
    return wins;
}

}  // namespace

// A fixed run (the same every time): far too short to measure a level, long enough to see
// one that plays no better, or no worse, than the normal level.
TEST(Levels, ASmallDuplicateRunPutsDificilAheadOfNormalAndFacilBehind)
{
#ifdef MORLAVIA_EMULATED
    GTEST_SKIP() << "a measure of strength, run natively (the golden matches compare the architectures)";
#endif
    int hardTwo = duplicateWins(HardLevel, 2, 5), hardFour = duplicateWins(HardLevel, 4, 3);
    int easyTwo = duplicateWins(EasyLevel, 2, 10), easyFour = duplicateWins(EasyLevel, 4, 10);
    RecordProperty("hard, 2 players, of 10", hardTwo);
    RecordProperty("hard, 4 players, of 6", hardFour);
    RecordProperty("easy, 2 players, of 20", easyTwo);
    RecordProperty("easy, 4 players, of 20", easyFour);
    EXPECT_GE(hardTwo, 7) << "of 10 matches";
    EXPECT_GE(hardFour, 4) << "of 6 matches";
    EXPECT_LE(easyTwo, 8) << "of 20 matches";
    EXPECT_LE(easyFour, 8) << "of 20 matches";
}

namespace {

// Any legal move, chosen by the seat's own numbers.
Move chooseAnyLegalMove(void* context, const Observation& seen, const RandomSource&)
{
    Generator& numbers = *static_cast<Generator*>(context);
    std::vector<Move> legal = legalMoves(seen.state);
    if (legal.empty())
        return Move{-1, 0};
    return legal[below(numbers, static_cast<int>(legal.size()))];
}

struct Checked {
    int moves = 0;
    std::string problem;
};

void checkAfterMove(void* context, const GameState& state, const GameEvent& event)
{
    Checked& checked = *static_cast<Checked*>(context);
    if (event.kind != EventKind::MovePlayed && event.kind != EventKind::Steal)
        return;
    checked.moves += 1;
    std::string problem = checkInvariants(state, state.currentPlayer);
    if (checked.problem.empty() && !problem.empty())
        checked.problem = problem + "\n" + describeState(state);
}

// Checks every move of a level's player against the rules before it is played.
struct LegalSeat {
    SeatPlayer player;
    std::string* problem;
};

Move chooseChecked(void* context, const Observation& seen, const RandomSource& random)
{
    LegalSeat& seat = *static_cast<LegalSeat*>(context);
    Move move = seat.player.choose(seat.player.context, seen, random);
    if (!isLegalMove(seen.state, move) && seat.problem->empty())
        *seat.problem = "seat " + std::to_string(seen.seat) + " played an illegal move: " + describeGame(seen.state);
    return move;
}

}  // namespace

// Whole matches in which the seats are random legal players and the three levels, every
// level at every seat in turn: the invariants after every move, every move legal.
TEST(Levels, InvariantsHoldWithEveryLevelAtEverySeat)
{
    constexpr int Kinds = 4;  // a random legal player, then the levels
    Checked checked;
    for (int players = 2; players <= 4; ++players)
        for (int rules : {Simple, Complete})
            for (int rotation = 0; rotation < Kinds; ++rotation) {
                SCOPED_TRACE(std::to_string(players) + " players, rules " + std::to_string(rules) + ", rotation " +
                             std::to_string(rotation));
                SeededRandom dealing(static_cast<unsigned>(players * 10 + rules * 4 + rotation));
                GameState state = startingGameState();
                state.settings.playerCount = players;
                state.settings.rules = rules;
                state.settings.targetScore = 11;
                startMatch(state, NoEvents, openingDeal(dealing.source(), state.settings.playerCount));
                LevelPlayers shared;
                shared.seed = static_cast<uint32_t>(rotation);
                shared.hardBudget = SmallBudget;
                Generator numbers[MaxPlayers];
                LegalSeat legal[MaxPlayers];
                Seats seats{};
                for (int s = 0; s < players; ++s) {
                    int kind = (s + rotation) % Kinds;
                    numbers[s] = seededGenerator(static_cast<uint32_t>(s + 1));
                    SeatPlayer player =
                        kind == 0 ? SeatPlayer{chooseAnyLegalMove, &numbers[s]} : levelPlayer(kind - 1, shared);
                    legal[s] = LegalSeat{player, &checked.problem};
                    seats.seat[s] = SeatPlayer{chooseChecked, &legal[s]};
                }
                EventSink sink{checkAfterMove, &checked};
                while (runTurns(state, seats, sink, dealing.source()) != TurnStop::MatchOver)
                    ASSERT_EQ(checked.problem, "");
                ASSERT_EQ(checked.problem, "");
                EXPECT_GE(state.tallies[findMatchWinner(state)].total, 11);
            }
    EXPECT_GT(checked.moves, 1000);
}

TEST(Levels, SeatsAtALevelAndTheMatchSeed)
{
    LevelPlayers shared;
    for (int level = EasyLevel; level <= HardLevel; ++level) {
        Seats seats = seatsAtLevel(level, shared);
        EXPECT_EQ(seats.seat[0].choose, nullptr) << "seat 0 is answered by input";
        for (int s = 1; s < MaxPlayers; ++s) {
            EXPECT_EQ(seats.seat[s].choose, levelPlayer(level, shared).choose);
            EXPECT_NE(seats.seat[s].choose, nullptr);
        }
    }
    EXPECT_EQ(levelPlayer(NormalLevel, shared).choose, computerPlayer().choose) << "normal is the game's own player";
    EXPECT_NE(levelPlayer(EasyLevel, shared).choose, levelPlayer(HardLevel, shared).choose);
    // The seed comes from the first deal: the same deal, the same seed.
    MatchRecord empty, first, again, other;
    EXPECT_EQ(matchSeedOf(empty), 0u);
    for (MatchRecord* record : {&first, &again, &other}) {
        SeededRandom random(record == &other ? 2 : 1);
        GameState state = startingGameState();
        startMatch(state, recordingSink(*record), openingDeal(random.source(), state.settings.playerCount));
    }
    EXPECT_EQ(matchSeedOf(first), matchSeedOf(again));
    EXPECT_NE(matchSeedOf(first), matchSeedOf(other));
}
