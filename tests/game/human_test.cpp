// The human's move: selecting table cards, laying, capturing, withdrawing, the full table.
#include <cstring>

#include "game/captures.h"
#include "game/human.h"
#include "tests/support/rules_support.h"

namespace {

class HumanTest : public RulesTest {
protected:
    // Seat 0 is the human and has the turn. Next card 10 is where the deck stands after the first
    // deal to two players: 3 * 2 + 4.
    void SetUp() override
    {
        game.settings.playerCount = 2;
        game.currentPlayer = 0;
        game.deck.nextCard = 10;
    }
};

}  // namespace

TEST_F(HumanTest, TableCardsToggleAndEmptySlotsStayEmpty)
{
    setTable(game, {card(Coins, 3), card(Cups, 4)});
    toggleTableCard(game, 1);
    EXPECT_EQ(game.table.slots[1].selected, 1);
    EXPECT_EQ(selectionSum(game), 4);
    toggleTableCard(game, 1);
    EXPECT_EQ(game.table.slots[1].selected, 0);
    // Slot 4 holds no card, so the toggle must leave it unoccupied and unmarked; a mark there
    // would be a selection without a card.
    toggleTableCard(game, 4);
    EXPECT_FALSE(isOccupied(game.table.slots[4]));
    EXPECT_EQ(game.table.slots[4].selected, 0);
    EXPECT_EQ(selectionSum(game), 0);
}

// Plays the same hand card twice. The first try misses fifteen and must change neither the turn
// nor the table selection, so the player can add the missing card and try again.
TEST_F(HumanTest, CapturingFifteenTakesTheCardsAndPassesTheTurn)
{
    setTable(game, {card(Coins, 2), card(Cups, 4), card(Swords, 5), card(Clubs, 3)});
    setHand(game, 0, {card(Cups, 1), card(Coins, 7), card(Clubs, 6)});
    toggleTableCard(game, 0);
    toggleTableCard(game, 3);
    playHandCard(game, sink, 2);  // 2 + 3 + 6 = 11: not fifteen
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_TRUE(isOccupied(game.hands[0].slots[2]));
    EXPECT_EQ(game.hands[0].slots[2].selected, 0) << "the hand card is withdrawn";
    EXPECT_EQ(game.table.slots[0].selected + game.table.slots[3].selected, 2) << "the selection stays";
    toggleTableCard(game, 1);  // 2 + 3 + 4 + 6 = 15
    playHandCard(game, sink, 2);
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(tableCardCount(game), 1);
    EXPECT_TRUE(isOccupied(game.table.slots[2]));
    EXPECT_FALSE(isOccupied(game.hands[0].slots[2]));
    // Three table cards and the played 6 make four; the 2 is the only coin among them. The deal's
    // take count below includes the played card in the same way.
    EXPECT_EQ(game.tallies[0].cards, 4);
    EXPECT_EQ(game.tallies[0].coins, 1);
    EXPECT_EQ(game.tallies[0].sweeps, 0);
    EXPECT_EQ(game.lastCapturer, 0);
    EXPECT_EQ(game.humanDealTakes, 4);
    EXPECT_EQ(game.humanReady, 1);
    // Stops the test here if no event came, because the next lines read the first one.
    ASSERT_EQ(seen.told(), std::vector<std::string>{"move 0"}) << "the withdrawn card reported nothing";
    EXPECT_EQ(seen.events[0].taken, (1u << 0) | (1u << 1) | (1u << 3));
    EXPECT_TRUE(sameCard(seen.events[0].played, card(Clubs, 6)));
}

// The hand card is always part of the sum: 8 + 7 + 1 = 16, so the play is refused although the
// selection alone makes fifteen.
TEST_F(HumanTest, ASelectionThatAlreadyMakesFifteenCannotTakeAnotherCard)
{
    setTable(game, {card(Coins, 8), card(Cups, 7)});
    setHand(game, 0, {card(Cups, 1)});
    toggleTableCard(game, 0);
    toggleTableCard(game, 1);
    playHandCard(game, sink, 0);
    EXPECT_EQ(tableCardCount(game), 2);
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_EQ(game.tallies[0].cards, 0);
}

TEST_F(HumanTest, ACaptureThatEmptiesTheTableIsASweep)
{
    setTable(game, {card(Swords, 5)});
    setHand(game, 0, {card(Coins, 10)});
    // The other player is set as last capturer, so the check below shows that the capture changes
    // it.
    game.lastCapturer = 1;
    toggleTableCard(game, 0);
    playHandCard(game, sink, 0);
    EXPECT_EQ(game.tallies[0].sweeps, 1);
    EXPECT_EQ(game.tallies[0].cards, 2);
    EXPECT_EQ(game.lastCapturer, 0);
    EXPECT_TRUE(seen.reports.empty()) << "the human's own sweep earns nothing by itself";
}

TEST_F(HumanTest, WithNothingSelectedTheCardIsLaidEvenWhenItCouldCapture)
{
    setTable(game, {card(Coins, 8), card(Cups, 3)});
    // Leaves a gap before the cups 3 in slot 1. The laid card must fill this gap and not go behind
    // the last card.
    emptySlot(game.table.slots[0]);
    setHand(game, 0, {card(Clubs, 4), card(Swords, 7)});
    playHandCard(game, sink, 1);
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(game.table.slots[0].suit, Swords);
    // Ranks count from 0, so the 7 has rank 6.
    EXPECT_EQ(game.table.slots[0].rank, 6);
    EXPECT_EQ(game.table.slots[0].selected, 0);
    EXPECT_EQ(game.lastLaidSlot, 0);
    EXPECT_EQ(game.tallies[0].cards, 0);
}

// Only hand slot 0 holds a card. Playing slot 2 must neither pass the turn nor lay anything.
TEST_F(HumanTest, AnEmptyHandSlotPlaysNothing)
{
    setTable(game, {card(Coins, 8)});
    setHand(game, 0, {card(Clubs, 4)});
    playHandCard(game, sink, 2);
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_EQ(tableCardCount(game), 1);
}

TEST_F(HumanTest, OnAFullTableTheHumanMustCaptureAndOnlyWithoutAnyCaptureKeepsTheCard)
{
    // Twenty-one cards on the table: a card cannot be laid.
    for (int slot = 0; slot < TableSlots; ++slot)
        game.table.slots[slot] = card(slot % 4, 6 + slot % 5);  // values 6-10
    // Suits repeat every 4 slots and values every 5, so slots 0 to 19 hold twenty different cards.
    // Slot 20 would repeat the card of slot 0 and gets the 4 instead, which keeps the table full
    // and without a 5.
    game.table.slots[20] = card(Coins, 4);
    setHand(game, 0, {card(Cups, 5)});  // 5 + 10 = 15: a capture exists
    playHandCard(game, sink, 0);
    EXPECT_EQ(game.currentPlayer, 0) << "the human keeps the turn to capture";
    EXPECT_TRUE(isOccupied(game.hands[0].slots[0]));
    EXPECT_EQ(game.hands[0].slots[0].selected, 0);

    // The refused 5 is replaced while the human still has the turn. Now the 4 alone is too little
    // and every other card or set is worth at least 6, so nothing adds up to 5.
    setHand(game, 0, {card(Cups, 10)});  // 10 needs 5 more: no 5 on a table of 6-10 and a 4
    playHandCard(game, sink, 0);
    EXPECT_EQ(game.currentPlayer, 1) << "no capture at all: the turn passes";
    EXPECT_FALSE(isOccupied(game.hands[0].slots[0]));
    // The card that can be neither laid nor used to capture goes to the human's own pile: one card
    // counted, and the table keeps its 21.
    EXPECT_EQ(game.tallies[0].cards, 1);
    EXPECT_EQ(tableCardCount(game), 21);
}

TEST_F(HumanTest, ASweepIsReportedWithTheMoveOverTheSweptTable)
{
    setTable(game, {card(Coins, 2), card(Cups, 4)});
    setHand(game, 0, {card(Clubs, 9), card(Cups, 1)});
    toggleTableCard(game, 0);
    toggleTableCard(game, 1);
    playHandCard(game, sink, 0);  // 2 + 4 + 9 = 15 and the table is empty
    EXPECT_EQ(game.tallies[0].sweeps, 1);
    EXPECT_EQ(seen.told(), std::vector<std::string>{"move 0 sweep"});
    // The recorder keeps the state as it was at each report, so this shows the table was already
    // cleared when the move was told, not just by the end of the call.
    ASSERT_EQ(seen.states.size(), 1u);
    EXPECT_EQ(tableCardCount(seen.states[0]), 0) << "reported with the swept table";
    EXPECT_EQ(game.currentPlayer, 1);
}

// Follows a hint through its three separate steps: hintMove only chooses, selectTableCards marks
// the table cards, and playHandCard makes the capture. The whole state is compared after the first
// two steps, so a stray change anywhere in it fails the test.
TEST_F(HumanTest, TheHintSuggestsExactlyTheCaptureTheSearchWouldMake)
{
    // Several captures are possible (the 7 with the 8 or with the coins 3 and 5, the 8 with
    // the seven of coins, the ace with coins 5 and 7 and the cups 2); the search prefers
    // one with the seven of coins, and of those the one worth most.
    setTable(game, {card(Coins, 3), card(Coins, 5), card(Coins, 7), card(Swords, 8), card(Cups, 2)});
    setHand(game, 0, {card(Cups, 7), card(Clubs, 8), card(Swords, 1)});
    toggleTableCard(game, 3);  // a selection of the player's own, dropped by the hint
    // With all categories open a card weighs 25, a coin 100 more and a seven 250 more. The 8
    // taking the seven of coins scores 25 + 375 = 400; the ace taking 7, 5 and 2 scores 25 + 375 +
    // 125 + 25 = 550 and wins.
    Capture search = findBestCapture(game, 0);
    ASSERT_GE(search.handSlot, 0);
    GameState before = game;
    Move hint = hintMove(game);
    EXPECT_EQ(hint.handSlot, search.handSlot) << "the hand card to play";
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0) << "choosing the hint changes nothing";
    selectTableCards(game, hint.taken);
    // Rebuilds a slot mask from the marks on the table, to compare it with the mask of the search.
    SlotMask selected = 0;
    for (int slot = 0; slot < TableSlots; ++slot)
        if (game.table.slots[slot].selected)
            selected |= 1u << slot;
    EXPECT_EQ(selected, search.taken);
    EXPECT_EQ(selected, (1u << 1) | (1u << 2) | (1u << 4)) << "coins 5 and 7 and cups 2, for the ace";
    EXPECT_TRUE(seen.events.empty()) << "the hint plays nothing";
    for (const Card& c : game.hands[0].slots)
        EXPECT_EQ(c.selected, 0) << "hand cards are not touched";
    // The expected state is the old one with every selection mark set from the search's mask. This
    // also clears the player's own mark on the swords 8 in slot 3.
    GameState expected = before;
    for (int slot = 0; slot < TableSlots; ++slot)
        expected.table.slots[slot].selected = (search.taken >> slot) & 1u;
    EXPECT_EQ(std::memcmp(&expected, &game, sizeof game), 0) << "nothing but the selection changes";

    // Playing the card the sum calls for makes the capture.
    playHandCard(game, sink, search.handSlot);
    EXPECT_EQ(game.tallies[0].sevenOfCoins, 1);
    EXPECT_EQ(game.currentPlayer, 1);
}

// The 2 needs 13 and the 3 needs 12, but the table can only make 9, 10 or 19. The answer is then a
// negative hand slot with an empty mask, which a caller must check before using the slot as an
// index.
TEST_F(HumanTest, WithoutACaptureTheHintSuggestsNothing)
{
    setTable(game, {card(Coins, 9), card(Cups, 10)});
    setHand(game, 0, {card(Cups, 2), card(Swords, 3)});
    toggleTableCard(game, 1);
    Move hint = hintMove(game);
    EXPECT_LT(hint.handSlot, 0);
    EXPECT_EQ(hint.taken, 0u);
}
