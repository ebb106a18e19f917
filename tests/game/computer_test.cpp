// The computer player: steals, the capture search's choice, the lay rules, whole turns.
#include "game/computer.h"
#include "game/deal.h"
#include "game/human.h"
#include "game/players.h"
#include "tests/support/rules_support.h"

namespace {

class ComputerTest : public RulesTest {
protected:
    void SetUp() override
    {
        game.settings.playerCount = 2;
        game.currentPlayer = 1;
        game.deck.nextCard = 10;
    }
};

// The table cards of a set, as "suit:value" words in table order.
std::string cardsOf(const GameState& state, SlotMask taken)
{
    std::string text;
    for (int slot = 0; slot < TableSlots; ++slot)
        if ((taken >> slot) & 1u) {
            const Card& c = state.table.slots[slot];
            text += std::to_string(c.suit) + ":" + std::to_string(c.rank + 1) + " ";
        }
    return text;
}

}  // namespace

TEST_F(ComputerTest, TheSevenOfCoinsBeatsAnyScore)
{
    // Hand slot 0 (a 7 of cups) can take the coins 3 and 5 (score 525) or the 8;
    // hand slot 1 (an 8 of clubs) can take only the seven of coins (score 400).
    setTable(game, {card(Coins, 3), card(Coins, 5), card(Coins, 7), card(Swords, 8)});
    setHand(game, 1, {card(Cups, 7), card(Clubs, 8)});
    Capture best = findBestCapture(game, 1);
    EXPECT_EQ(best.handSlot, 1);
    EXPECT_EQ(best.hasSevenOfCoins, 1);
    EXPECT_EQ(cardsOf(game, best.taken), "0:7 ");
}

TEST_F(ComputerTest, WeightsFollowTheCategoriesStillOpen)
{
    // All open at the start of a hand: a seven taking a coin worth 8 scores
    // 25 + 250 for the seven and 25 + 100 for the coin.
    setTable(game, {card(Coins, 8)});
    setHand(game, 1, {card(Cups, 7)});
    EXPECT_EQ(findBestCapture(game, 1).score, 400);

    // 6 coins against none with 4 left: coins are decided and add nothing.
    game.tallies[0].coins = 6;
    game.tallies[0].cards = 6;
    EXPECT_EQ(findBestCapture(game, 1).score, 300);

    // Cards decided too (21 taken by one player of 40), sevens still open.
    game.tallies[0].cards = 21;
    EXPECT_EQ(findBestCapture(game, 1).score, 250);
}

TEST_F(ComputerTest, CategoriesOfPairsCompareThePairSums)
{
    game.settings.playerCount = 4;
    // Pair 0 holds 3 + 3 coins, pair 1 none: 0 + 4 left < 6, coins decided.
    game.tallies[0].coins = 3;
    game.tallies[2].coins = 3;
    setTable(game, {card(Coins, 8)});
    setHand(game, 1, {card(Cups, 7)});
    EXPECT_EQ(findBestCapture(game, 1).score, 25 + 250 + 25);
    // Split 3 and 3 between the pairs: open again.
    game.tallies[2].coins = 0;
    game.tallies[3].coins = 3;
    EXPECT_EQ(findBestCapture(game, 1).score, 400);
}

TEST_F(ComputerTest, EqualCapturesGoToTheLowerHandSlotThenTheFirstSubset)
{
    // Entries 0, 1, 2 are worth 2, 2, 6: {0,2} (mask 5) and {1,2} (mask 6) both make 8.
    setTable(game, {card(Cups, 2), card(Swords, 2), card(Clubs, 6)});
    setHand(game, 1, {card(Clubs, 7), card(Swords, 7)});
    Capture best = findBestCapture(game, 1);
    EXPECT_EQ(best.handSlot, 0);
    EXPECT_EQ(best.taken, 5u);
    // The same cards in other slots: the first set in slot order still wins.
    setTable(game, {card(Cups, 1)});
    emptySlot(game.table.slots[0]);
    game.table.slots[4] = card(Cups, 2);
    game.table.slots[7] = card(Swords, 2);
    game.table.slots[9] = card(Clubs, 6);
    EXPECT_EQ(findBestCapture(game, 1).taken, (1u << 4) | (1u << 9));
}

TEST_F(ComputerTest, NoCaptureOnAnEmptyTable)
{
    setTable(game, {});
    setHand(game, 1, {card(Coins, 2), card(Cups, 4), card(Swords, 9)});
    Capture none = findBestCapture(game, 1);
    EXPECT_EQ(none.handSlot, -1);
    EXPECT_EQ(none.taken, 0u);
    EXPECT_FALSE(hasCapture(game, 1));
}

TEST_F(ComputerTest, LayRulesInTheirOrder)
{
    struct Case {
        const char* name;
        std::initializer_list<Card> table;
        std::initializer_list<Card> hand;
        int expected;
    } cases[] = {
        {"safe low: highest total up to 4", {}, {card(Coins, 2), card(Cups, 4), card(Swords, 9)}, 1},
        {"safe low: equal totals, the last non-coin", {card(Cups, 3)}, {card(Coins, 1), card(Cups, 1)}, 1},
        {"safe low: a lone card up to 4, even a coin", {card(Cups, 3)}, {card(Coins, 1), card(Clubs, 5)}, 0},
        {"over fifteen: the last plain card", {card(Cups, 10)}, {card(Swords, 6), card(Clubs, 8), card(Cups, 4)}, 1},
        {"over fifteen: only coins and sevens, the first",
         {card(Cups, 10)},
         {card(Coins, 8), card(Clubs, 7), card(Cups, 4)},
         0},
        {"odd value", {card(Cups, 6)}, {card(Clubs, 2), card(Swords, 5), card(Cups, 3)}, 1},
    };
    for (const Case& c : cases) {
        setTable(game, c.table);
        setHand(game, 1, c.hand);
        EXPECT_EQ(chooseCardToLay(observe(game, 1), random), c.expected) << c.name;
    }
    // Nothing applies: a random occupied slot.
    setTable(game, {card(Cups, 6)});
    setHand(game, 1, {card(Clubs, 2), card(Swords, 4)});
    emptySlot(game.hands[1].slots[0]);
    game.hands[1].slots[2] = card(Cups, 6);
    for (int i = 0; i < 20; ++i) {
        int slot = chooseCardToLay(observe(game, 1), random);
        EXPECT_TRUE(slot == 1 || slot == 2);
    }
}

TEST_F(ComputerTest, TheDealerLaysAKingLastThingFirst)
{
    // Last deal, two players: the dealer (player 1) holds two cards, the human one.
    game.deck.nextCard = 40;
    setTable(game, {card(Cups, 1)});
    setHand(game, 0, {card(Coins, 3)});
    setHand(game, 1, {card(Clubs, 10), card(Swords, 1)});
    EXPECT_EQ(lastKingSlot(game, 1), 0);
    EXPECT_EQ(chooseCardToLay(observe(game, 1), random), 0) << "the king, though the ace makes a safe 2";
    game.deck.nextCard = 37;
    EXPECT_EQ(lastKingSlot(game, 1), -1) << "not the last deal";
    game.deck.nextCard = 40;
    setHand(game, 0, {card(Coins, 3), card(Cups, 9)});
    EXPECT_EQ(lastKingSlot(game, 1), -1) << "not the dealer's last two cards";
    setHand(game, 0, {card(Coins, 3)});
    setHand(game, 1, {card(Clubs, 10), card(Swords, 10)});
    EXPECT_EQ(lastKingSlot(game, 1), 1) << "the last king slot";
    setHand(game, 1, {card(Clubs, 9), card(Swords, 1)});
    EXPECT_EQ(lastKingSlot(game, 1), -1) << "no king";
}

TEST_F(ComputerTest, AStealFollowsAHumanLayThatMadeFifteenThenTheTurnGoesOn)
{
    setTable(game, {card(Cups, 4), card(Swords, 3)});
    setHand(game, 0, {card(Clubs, 8), card(Coins, 1)});
    setHand(game, 1, {card(Coins, 6), card(Cups, 2), card(Swords, 9)});
    game.currentPlayer = 0;
    playHandCard(game, sink, 0);  // lays the 8: 4 + 3 + 8 = 15 lies on the table
    ASSERT_EQ(game.lastLaidSlot, 2);
    ASSERT_EQ(game.currentPlayer, 1);
    playComputerTurn(game, sink, random, 1);
    // The steal takes the three cards (a sweep); then, with the table empty, the turn
    // proper lays a card.
    EXPECT_EQ(game.tallies[1].cards, 3);
    EXPECT_EQ(game.tallies[1].sweeps, 1);
    EXPECT_EQ(handCardCount(game, 1), 2);
    EXPECT_EQ(tableCardCount(game), 1);
    EXPECT_EQ(game.lastCapturer, 0) << "a steal is not a capture";
    EXPECT_EQ(game.currentPlayer, 0) << "the turn passed after the turn proper";
    // Two moves by one path: the steal (a sweep, earning 9), then the card laid.
    EXPECT_EQ(seen.told(), (std::vector<std::string>{"move 0", "steal 1 sweep", "achievement 9", "move 1"}));
    const GameEvent& steal = seen.events[1];
    EXPECT_TRUE(isSteal(steal.move));
    EXPECT_EQ(steal.taken, 7u);
    EXPECT_TRUE(sameCard(steal.takenCards[2], card(Clubs, 8))) << "the card just laid is among them";
    EXPECT_EQ(seen.states[1].currentPlayer, 1) << "a steal does not pass the turn";
    const GameEvent& lay = seen.events[3];
    EXPECT_EQ(lay.taken, 0u);
    EXPECT_EQ(lay.laidSlot, 0) << "into the slot the steal emptied";
    EXPECT_TRUE(sameCard(lay.played, game.table.slots[0]));
}

TEST_F(ComputerTest, ACaptureThatSweepsIsReportedAsOneAndOnlyThen)
{
    setTable(game, {card(Cups, 4), card(Swords, 3)});
    setHand(game, 1, {card(Coins, 8), card(Clubs, 2)});
    playComputerTurn(game, sink, random, 1);
    EXPECT_EQ(game.tallies[1].sweeps, 1);
    EXPECT_EQ(seen.told(), (std::vector<std::string>{"move 1 sweep", "achievement 9"}));
    const GameEvent& capture = seen.events[0];
    EXPECT_EQ(capture.move.handSlot, 0);
    EXPECT_EQ(capture.taken, 3u);
    EXPECT_TRUE(sameCard(capture.played, card(Coins, 8)));
    EXPECT_TRUE(sameCard(capture.takenCards[0], card(Cups, 4)));
    EXPECT_TRUE(sameCard(capture.takenCards[1], card(Swords, 3)));

    // Taking one card of two is no sweep: nothing is written.
    seen = Recorder{};
    sink = seen.sink();
    setTable(game, {card(Cups, 7), card(Swords, 3)});
    setHand(game, 1, {card(Coins, 8), card(Clubs, 2)});
    playComputerTurn(game, sink, random, 1);
    EXPECT_EQ(tableCardCount(game), 1);
    EXPECT_EQ(seen.told(), (std::vector<std::string>{"move 1"}));
}

TEST_F(ComputerTest, AStealNeedsTheLastLaidCardStillOnTheTable)
{
    setTable(game, {card(Cups, 4), card(Swords, 3), card(Clubs, 8)});
    game.lastLaidSlot = 2;
    EXPECT_EQ(findSteal(game), 7u);
    emptySlot(game.table.slots[2]);
    game.table.slots[3] = card(Cups, 8);
    EXPECT_EQ(findSteal(game), 0u) << "another 8 makes 15 but is not the card laid";
    game.lastLaidSlot = NoSlot;
    EXPECT_EQ(findSteal(game), 0u);
}

TEST_F(ComputerTest, ACaptureThatEmptiesTheTableIsASweep)
{
    setTable(game, {card(Swords, 9)});
    setHand(game, 1, {card(Cups, 6), card(Clubs, 2)});
    playComputerTurn(game, sink, random, 1);
    EXPECT_EQ(game.tallies[1].sweeps, 1);
    EXPECT_EQ(game.tallies[1].cards, 2);
    EXPECT_EQ(game.lastCapturer, 1);
    EXPECT_EQ(handCardCount(game, 1), 1);
    EXPECT_EQ(game.hands[1].slots[1].selected, 0);
}

TEST_F(ComputerTest, ALaidCardIsRememberedAndNotMarked)
{
    setTable(game, {card(Swords, 9), card(Cups, 10)});
    emptySlot(game.table.slots[0]);
    setHand(game, 1, {card(Cups, 4)});
    playComputerTurn(game, sink, random, 1);
    EXPECT_EQ(game.table.slots[0].suit, Cups);
    EXPECT_EQ(game.table.slots[0].selected, 0);
    EXPECT_EQ(game.lastLaidSlot, 0);
    EXPECT_EQ(handCardCount(game, 1), 0);
}

TEST_F(ComputerTest, OnAFullTableWithoutCaptureTheCardGoesToItsOwnPile)
{
    for (int slot = 0; slot < TableSlots; ++slot)
        game.table.slots[slot] = card(slot % 4, 6 + slot % 5);
    game.table.slots[20] = card(Coins, 4);
    setHand(game, 1, {card(Cups, 10)});
    playComputerTurn(game, sink, random, 1);
    EXPECT_EQ(handCardCount(game, 1), 0);
    EXPECT_EQ(game.tallies[1].cards, 1);
    EXPECT_EQ(game.tallies[1].sweeps, 0);
    EXPECT_EQ(tableCardCount(game), 21);
    ASSERT_EQ(seen.told(), (std::vector<std::string>{"move 1"}));
    EXPECT_EQ(seen.events[0].laidSlot, -1) << "kept: neither laid nor a capture";
}

TEST_F(ComputerTest, AFullTableSearchFindsTheBestOfItsManyCaptures)
{
    // 21 cards give far more than 100 captures; the choice is the best of all of them.
    for (int slot = 0; slot < TableSlots; ++slot)
        game.table.slots[slot] = card(slot % 4, 1 + slot % 5);
    game.table.slots[20] = card(Coins, 7);
    setHand(game, 1, {card(Cups, 1), card(Clubs, 8)});
    Capture best = findBestCapture(game, 1);
    ASSERT_GE(best.handSlot, 0);
    EXPECT_EQ(best.hasSevenOfCoins, 1);
    EXPECT_TRUE((best.taken >> 20) & 1u) << "the seven of coins in slot 20 is taken";
}

// A seat sees its own hand, the table, the tallies and how many cards the others hold;
// never another hand or the undealt deck. Whatever those hold, its choice is the same.
TEST_F(ComputerTest, TheComputerDecidesOnWhatItsSeatSeesOnly)
{
    game.settings.playerCount = 3;
    SeededRandom dealing(7);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        GameState state = startingGameState();
        state.settings.playerCount = 3;
        state.currentPlayer = round % 3;
        newHand(state, shuffledDeck(dealing.source()));
        int seat = 1;
        Observation seen = observe(state, seat);
        EXPECT_EQ(handCardCount(seen.state, 0), 0);
        EXPECT_EQ(handCardCount(seen.state, 2), 0);
        EXPECT_EQ(seen.handCounts[0], 3);
        EXPECT_EQ(seen.handCounts[2], 3);
        for (const Card& c : seen.state.deck.cards)
            EXPECT_FALSE(isOccupied(c));
        EXPECT_EQ(seen.state.deck.nextCard, state.deck.nextCard);
        for (int index = 0; index < DeckSize; ++index)
            EXPECT_FALSE(seen.gone[index]) << "nothing taken yet in a fresh hand";
        // Exchange the other two hands with undealt cards: what seat 1 sees is the same,
        // and so is every choice it makes (the lay rules' random draw included).
        GameState other = state;
        for (int slot = 0; slot < HandSlots; ++slot) {
            std::swap(other.hands[0].slots[slot], other.deck.cards[39 - slot]);
            std::swap(other.hands[2].slots[slot], other.deck.cards[36 - slot]);
        }
        SeededRandom a(round), b(round);
        EXPECT_EQ(chooseComputerMove(observe(state, seat), a.source()),
                  chooseComputerMove(observe(other, seat), b.source()));
    }
}

TEST_F(ComputerTest, TheCardsTakenThisHandAreKnownToEverySeat)
{
    setTable(game, {card(Cups, 4), card(Swords, 3)});
    setHand(game, 0, {card(Clubs, 2)});
    setHand(game, 1, {card(Coins, 8), card(Clubs, 5)});
    game.deck.nextCard = DeckSize;
    playComputerTurn(game, sink, random, 1);  // the 8 of coins takes 4 and 3
    Observation seen = observe(game, 0);
    EXPECT_TRUE(seen.gone[cardIndex(card(Coins, 8))]);
    EXPECT_TRUE(seen.gone[cardIndex(card(Cups, 4))]);
    EXPECT_TRUE(seen.gone[cardIndex(card(Swords, 3))]);
    EXPECT_FALSE(seen.gone[cardIndex(card(Clubs, 5))]) << "still in player 1's hand";
    EXPECT_FALSE(isOccupied(seen.state.hands[1].slots[1])) << "and not shown to seat 0";
    EXPECT_EQ(seen.handCounts[1], 1);
}
