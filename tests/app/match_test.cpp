// The match screen's touches: the touch areas of table and hand cards, their overlap,
// and a release acting where the finger left the screen.
#include <gtest/gtest.h>

#include "app/presenter.h"
#include "app/screens/match.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/layout.h"
#include "game/human.h"
#include "tests/support/test_screen.h"

namespace {

// The achievements a session's rules reported, in order.
void noteReport(void* context, const GameState&, const GameEvent& event)
{
    if (event.kind == EventKind::Achievement)
        static_cast<std::vector<int>*>(context)->push_back(event.achievement);
}

class MatchTouchTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        shell.screenMode = Playing;
        game.settings.playerCount = 2;
        game.currentPlayer = 0;
        game.deck.nextCard = 10;
        reported.clear();
        session.watcher = EventSink{noteReport, &reported};
    }
    void touch(int x, int y)
    {
        dispatchSdl(session, touchRelease(x, y));
    }

    std::vector<int> reported;
};

}  // namespace

TEST_F(MatchTouchTest, TableAreasTakeTouchesUpToTheirLastPixelAndNotInTheGaps)
{
    setTable({card(Coins, 3), card(Cups, 4)});
    touch(93 + 5, 70 + 5);
    EXPECT_EQ(game.table.slots[1].selected, 1);
    touch(93 + 5, 70 + 5);
    EXPECT_EQ(game.table.slots[1].selected, 0);
    touch(93 + 31, 70 + 49);  // last pixel of slot 1's area
    EXPECT_EQ(game.table.slots[1].selected, 1);
    touch(93 + 32, 70);  // the gap between slot 1 and slot 2
    touch(92, 70);  // the gap between slot 0 and slot 1
    EXPECT_EQ(game.table.slots[0].selected, 0);
    EXPECT_EQ(game.table.slots[1].selected, 1);
    Area first = tableTouchArea(0), hand = handTouchArea(2);
    EXPECT_EQ(first.left, 60);
    EXPECT_EQ(hand.left, 189) << "hand areas are 33 pixels apart, though the cards are drawn 34 apart";
}

TEST_F(MatchTouchTest, ATouchInTheOverlapOfTheThirdTableRowAndTheHandActsOnBoth)
{
    // (130, 200) lies in table slot 14's area and in hand slot 0's.
    setTable({});
    game.table.slots[0] = card(Cups, 2);
    game.table.slots[14] = card(Coins, 9);
    setHand(0, {card(Clubs, 6), card(Cups, 1)});
    touch(130, 200);
    EXPECT_EQ(game.tallies[0].cards, 2) << "9 on the table and 6 in hand make 15";
    EXPECT_FALSE(isOccupied(game.table.slots[14]));
    EXPECT_EQ(game.currentPlayer, 1);
}

TEST_F(MatchTouchTest, TableSlotsEighteenToTwentyAndEmptyPlacesIgnoreTouches)
{
    setTable({});
    game.table.slots[18] = card(Cups, 2);
    setHand(0, {card(Clubs, 6)});
    touch(20, 20);
    touch(300, 230);
    for (int slot = 0; slot < TableSlots; ++slot)
        EXPECT_EQ(game.table.slots[slot].selected, 0);
    EXPECT_EQ(handCardCount(game, 0), 1);
}

TEST_F(MatchTouchTest, AReleaseDuringTheHumansTurnPlaysTheCardWhereTheFingerLeft)
{
    // The pass sampled the pointer over hand slot 0; the release came over hand slot 2.
    setTable({});
    setHand(0, {card(Cups, 3), card(Cups, 5), card(Clubs, 9)});
    setHand(1, {});
    game.deck.nextCard = DeckSize;
    shell.pointerX = 130;
    shell.pointerY = 230;
    dispatchSdl(session, touchRelease(200, 230));
    EXPECT_TRUE(isOccupied(game.hands[0].slots[0]));
    EXPECT_FALSE(isOccupied(game.hands[0].slots[2]));
    EXPECT_EQ(game.table.slots[0].rank, 8) << "the 9 of clubs was laid";
}

TEST_F(MatchTouchTest, CegatoIsReportedAtAnyTouchOfTheDealerHoldingAKingAtTheEnd)
{
    game.deck.nextCard = 40;
    setTable({card(Cups, 3)});
    setHand(0, {card(Clubs, 10), card(Swords, 1)});
    setHand(1, {card(Coins, 4)});
    touch(5, 5);  // on no card: the report does not depend on the move
    EXPECT_EQ(reported, std::vector<int>{10});
    reported.clear();
    game.currentPlayer = 1;  // not the human's turn: the touch is not the human's
    touch(5, 5);
    EXPECT_TRUE(reported.empty());
}

namespace {

}  // namespace

// The player touches a hand card while the computer's move is still shown: when the
// human's turn comes the touch must not play that card against a table not yet seen.
// Keys and a request to close the window made meanwhile act at once.
TEST_F(MatchTouchTest, ATouchReleasedWhileTheScreenIsHeldIsDropped)
{
    for (bool touchDuringHold : {true, false}) {
        SCOPED_TRACE(touchDuringHold ? "released during the hold" : "released on the human's turn");
        SetUp();
        session.holdStepMs = 1000;  // the computer's move stays on the screen
        game.currentPlayer = 1;
        setTable({card(Cups, 4)});
        setHand(0, {card(Clubs, 9), card(Cups, 1)});
        setHand(1, {card(Swords, 2), card(Swords, 5)});
        Area first = handTouchArea(0);
        SDL_Event touch = touchRelease(first.left + 10, first.top + 40);
        runPass(session);  // player 1's move, shown for 150 s
        ASSERT_EQ(game.currentPlayer, 0);
        ASSERT_TRUE(session.presenter.showing);
        SDL_Event plus = keyDown(SDLK_KP_PLUS);
        SDL_PushEvent(&plus);
        if (touchDuringHold) {
            SDL_PushEvent(&touch);
            runPass(session);
            EXPECT_EQ(shell.showTallyDetail, 1) << "the key pressed during the hold acted at once";
            EXPECT_TRUE(session.presenter.showing) << "still held";
            session.holdStepMs = 0;  // the hold ends
            session.presenter.due = 0;
            runPass(session);
            ASSERT_FALSE(session.presenter.showing);
        } else {
            session.presenter.due = 0;  // the hold ends
            runPass(session);
            ASSERT_FALSE(session.presenter.showing);
            SDL_PushEvent(&touch);
            runPass(session);
        }
        EXPECT_EQ(handCardCount(game, 0), touchDuringHold ? 2 : 1);
        EXPECT_EQ(shell.showTallyDetail, 1);
    }
}

TEST_F(MatchTouchTest, TheHintKeySelectsTheSearchsCaptureOnlyOnTheHumansTurn)
{
    setTable({card(Cups, 4), card(Swords, 3), card(Coins, 9)});
    setHand(0, {card(Clubs, 8), card(Cups, 1)});
    setHand(1, {card(Swords, 2)});
    game.currentPlayer = 1;
    dispatchSdl(session, keyDown(SDLK_h));
    EXPECT_EQ(selectionSum(game), 0) << "not the human's turn";
    game.currentPlayer = 0;
    dispatchSdl(session, keyDown(SDLK_h));
    EXPECT_EQ(game.table.slots[0].selected + game.table.slots[1].selected, 2) << "4 and 3 for the 8";
    EXPECT_EQ(game.table.slots[2].selected, 0);
    EXPECT_EQ(handCardCount(game, 0), 2) << "the hint plays nothing";
}

// The hint's move by level: the game's computer player's capture, or at Difícil the hard
// player's move, its hand card framed in either case. Here the greedy capture (the 5
// with the king of coins) leaves 3 and 10 for the rival's 2 to sweep; the hard player
// takes 3 and 10 with the 2 instead.
TEST_F(MatchTouchTest, TheHintShowsTheHardPlayersMoveAtDificil)
{
    for (int level : {NormalLevel, HardLevel}) {
        SCOPED_TRACE(level);
        SetUp();
        game.settings.level = level;
        game.deck.nextCard = DeckSize;  // the last deal: the rival's one card is all it cannot see
        setTable({card(Cups, 5), card(Swords, 3), card(Swords, 10)});
        setHand(0, {card(Coins, 10), card(Clubs, 2)});
        setHand(1, {card(Cups, 2)});
        Move hint = hintMove(session);
        dispatchSdl(session, keyDown(SDLK_h));
        SlotMask selected = 0;
        for (int slot = 0; slot < TableSlots; ++slot)
            selected |= game.table.slots[slot].selected ? 1u << slot : 0u;
        EXPECT_EQ(selected, hint.taken);
        EXPECT_EQ(handCardCount(game, 0), 2) << "the hint plays nothing";
        EXPECT_EQ(hint, level == NormalLevel ? Move({0, 0b001}) : Move({1, 0b110}));
        EXPECT_EQ(session.shell.hintSlot, hint.handSlot) << "the hand card is framed";
        EXPECT_EQ(game.hands[0].slots[hint.handSlot].selected, 0) << "the hand itself is left as it was";
        // Why, over the marked cards, in the coach's words; a touch acts and they go.
        ASSERT_TRUE(screenHeld(session));
        const Presentation& words = session.presenter.queue.front();
        EXPECT_EQ(words.hold, Hold::Hint);
        ASSERT_EQ(words.scene.adviceLines, 1);
        EXPECT_STREQ(words.scene.advice[0],
                     level == NormalLevel ? "1 carta con el rey de oros." : "2 cartas con el 2 de bastos.");
        Area slot0 = tableTouchArea(0);
        touch(slot0.left + 5, slot0.top + 5);
        EXPECT_FALSE(screenHeld(session)) << "the words went at the touch";
    }
}

// "No suman quince." and "No hay captura." leave the table as it was: a touch made while
// either shows acts on that table at once, and the message goes.
TEST_F(MatchTouchTest, ATouchDuringAMessageOverTheTableAsItWasActs)
{
    enum class Cause { NoFifteen, NoCapture };
    for (Cause cause : {Cause::NoFifteen, Cause::NoCapture}) {
        SCOPED_TRACE(cause == Cause::NoFifteen ? "no fifteen" : "no capture");
        SetUp();
        session.holdStepMs = 1000;  // the message would stay for 100 s
        setTable({card(Cups, 4), card(Swords, 9)});
        setHand(0, {card(Clubs, 3), card(Cups, 7)});
        setHand(1, {card(Swords, 2)});
        Area slot0 = tableTouchArea(0), slot1 = tableTouchArea(1), hand0 = handTouchArea(0);
        if (cause == Cause::NoFifteen) {
            touch(slot0.left + 5, slot0.top + 5);  // 4 selected
            touch(hand0.left + 5, hand0.top + 40);  // with the 3: 7, no fifteen
        } else {
            touch(HintControl.left + 5, HintControl.top + 5);  // 3 and 7 take nothing of 4 and 9
        }
        runPass(session);
        ASSERT_TRUE(session.presenter.showing);
        Hold shown = session.presenter.queue.front().hold;
        EXPECT_EQ(shown, cause == Cause::NoFifteen ? Hold::NoFifteen : Hold::NoCapture);
        int before = game.table.slots[1].selected;
        touch(slot1.left + 5, slot1.top + 5);
        EXPECT_EQ(game.table.slots[1].selected, toggled(before)) << "the touch toggled the 9";
        EXPECT_FALSE(screenHeld(session)) << "the message went";
        runPass(session);
        EXPECT_FALSE(session.presenter.showing);
        EXPECT_EQ(handCardCount(game, 0), 2) << "nothing played";
    }
}

// A taken pile shows every side's counters, or hides them, as the tally key does: at any
// moment (a computer's move held too), and without touching a card under it.
TEST_F(MatchTouchTest, ATouchOnATakenPileShowsOrHidesTheCounters)
{
    for (int players : {2, 3, 4}) {
        for (int seat = 0; seat < players; ++seat) {
            SCOPED_TRACE(std::to_string(players) + " players, seat " + std::to_string(seat));
            SetUp();
            game.settings.playerCount = players;
            setTable({});
            for (int slot = 0; slot < TouchableTableSlots; ++slot)
                game.table.slots[slot] = card(Cups, 1 + slot % 10);  // cards under every touch area
            setHand(0, {card(Clubs, 3)});
            Area pile = pileTouchArea(seatPlace(players, seat));
            touch(pile.left + pile.width / 2, pile.top + pile.height / 2);
            EXPECT_EQ(shell.showTallyDetail, 1);
            EXPECT_EQ(selectionSum(game), 0) << "no table card under the pile was toggled";
            touch(pile.left, pile.top + pile.height - 1);
            EXPECT_EQ(shell.showTallyDetail, 0);
        }
    }
    SetUp();
    session.holdStepMs = 1000;
    game.currentPlayer = 1;
    setTable({card(Cups, 4)});
    setHand(0, {card(Clubs, 9)});
    setHand(1, {card(Swords, 2), card(Swords, 5)});
    runPass(session);  // player 1's move, held
    ASSERT_TRUE(session.presenter.showing);
    Area human = pileTouchArea(SeatPlace::Human);
    touch(human.left + 2, human.top + 2);
    EXPECT_EQ(shell.showTallyDetail, 1) << "during a held move too";
    EXPECT_TRUE(session.presenter.redraw) << "the held screen shows them at once";
}

// The held screens of a match show the deck by the dealer of the hand they are of.
TEST_F(MatchTouchTest, HeldScreensShowTheDeckByTheirHandsDealer)
{
    for (int players : {2, 3, 4}) {
        SCOPED_TRACE(players);
        SetUp();
        session.holdStepMs = 1000;
        game.settings.playerCount = players;
        std::srand(7);
        beginMatch(session);
        ASSERT_FALSE(session.record.hands.empty());
        int dealer = dealerOf(game, session.record.hands.back().opener);
        EXPECT_EQ(handDealer(session), dealer);
        int shows = 0;
        for (const Presentation& shown : session.presenter.queue)
            if (shown.kind == Presentation::Kind::Show) {
                EXPECT_EQ(shown.scene.dealer, dealer);
                ++shows;
            }
        if (session.record.hands.back().opener != 0) {
            EXPECT_GT(shows, 0) << "the computers before the human played and are shown";
        }
    }
}
