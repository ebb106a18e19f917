// The capture and steal searches against the exhaustive reference: random tables of every
// size from 0 to 21 cards, random hands and tallies, and hand-built worst cases; the same
// choice, score and cards every time.
#include <algorithm>
#include <string>

#include "game/captures.h"
#include "tests/game/exhaustive_search.h"
#include "tests/support/rules_support.h"

namespace {

std::string describe(const Capture& c)
{
    return "slot " + std::to_string(c.handSlot) + " takes " + std::to_string(c.taken) + " score " +
           std::to_string(c.score) + " seven " + std::to_string(c.hasSevenOfCoins);
}

// Counters that open and close the categories at random: cards, coins and sevens taken
// so far, split among the players.
void randomTallies(GameState& state, std::mt19937& engine)
{
    int players = state.settings.playerCount;
    for (int p = 0; p < players; ++p)
        state.tallies[p] = PlayerTally{};
    for (int n = engine() % 30; n > 0; --n)
        state.tallies[engine() % players].cards += 1;
    for (int n = engine() % 11; n > 0; --n)
        state.tallies[engine() % players].coins += 1;
    for (int n = engine() % 5; n > 0; --n)
        state.tallies[engine() % players].sevens += 1;
}

// n distinct cards on the table at random slots (values drawn from the whole deck, or
// only from the small ones to make many sets tie), three others in player 1's hand.
GameState randomSituation(int n, bool smallValues, std::mt19937& engine)
{
    GameState state = startingGameState();
    state.settings.playerCount = 2 + engine() % 3;
    std::vector<Card> deck;
    for (int i = 0; i < DeckSize; ++i)
        if (!smallValues || i % RankCount < 5 || deck.size() < 3)
            deck.push_back(Card{i / RankCount, i % RankCount, 0});
    if (smallValues)
        for (int i = 0; i < DeckSize; ++i)
            if (i % RankCount >= 5 && deck.size() < static_cast<size_t>(n + 3))
                deck.push_back(Card{i / RankCount, i % RankCount, 0});
    std::shuffle(deck.begin(), deck.end(), engine);
    std::vector<int> slots(TableSlots);
    for (int s = 0; s < TableSlots; ++s)
        slots[s] = s;
    std::shuffle(slots.begin(), slots.end(), engine);
    for (int i = 0; i < n; ++i)
        state.table.slots[slots[i]] = deck[i];
    for (int h = 0; h < HandSlots; ++h)
        if (engine() % 5 != 0)
            state.hands[1].slots[h] = deck[n + h];
    // The last card laid: on the table, or taken since (its slot now empty), or none.
    int pick = engine() % 6;
    if (n > 0 && pick < 4)
        state.lastLaidSlot = slots[engine() % n];
    else if (n < TableSlots && pick == 4)
        state.lastLaidSlot = slots[n + engine() % (TableSlots - n)];
    else
        state.lastLaidSlot = NoSlot;
    randomTallies(state, engine);
    return state;
}

int casesOfSize(int n)
{
    return n <= 12 ? 250 : n <= 16 ? 30 : n <= 19 ? 3 : 1;
}

void expectSameAsReference(const GameState& state, const std::string& what)
{
    Capture fast = findBestCapture(state, 1), reference = exhaustiveBestCapture(state, 1);
    EXPECT_EQ(describe(fast), describe(reference)) << what << "\n" << describeGame(state);
    EXPECT_EQ(findSteal(state), exhaustiveSteal(state)) << what << "\n" << describeGame(state);
}

}  // namespace

TEST(CaptureSearch, ChoosesExactlyWhatTheExhaustiveSearchChooses)
{
    std::mt19937 engine(2026);
    for (int n = 0; n <= TableSlots; ++n)
        for (int i = 0; i < casesOfSize(n); ++i)
            for (bool small : {false, true})
                expectSameAsReference(randomSituation(n, small, engine), std::to_string(n) + " cards, case " +
                                                                             std::to_string(i) +
                                                                             (small ? ", small values" : ""));
}

TEST(CaptureSearch, WorstCasesOfTwentyOneSmallCards)
{
    // Values 1-5 on twenty cards and a 6: hundreds of thousands of sets make fifteen with
    // a hand card, thousands of them tie on the score.
    GameState state = startingGameState();
    for (int slot = 0; slot < TableSlots; ++slot)
        state.table.slots[slot] = Card{slot % 4, slot / 4, 0};
    state.hands[1].slots[0] = Card{Clubs, 9, 0};
    state.hands[1].slots[1] = Card{Swords, 7, 0};
    state.hands[1].slots[2] = Card{Cups, 8, 0};
    state.lastLaidSlot = 20;
    expectSameAsReference(state, "values 1-6, the 6 laid last");
    // The seven of coins in hand: every set carries it, only the score decides.
    state.table.slots[20] = Card{Coins, 5, 0};
    state.hands[1].slots[1] = Card{Coins, 6, 0};
    state.lastLaidSlot = 3;
    state.tallies[0].coins = 5;
    expectSameAsReference(state, "the seven of coins in hand, coins decided");
}
