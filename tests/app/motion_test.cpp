// Cards that move in a match: a computer's move, the deal, the pace, a key or touch that
// ends a motion at once, and the still frames with motion off.
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <string>
#include <vector>

#include "app/presenter.h"
#include "app/screens/confirm.h"
#include "app/screens/match.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/layout.h"
#include "tests/support/test_screen.h"

namespace {

std::string canvasBytes()
{
    SDL_Surface* s = canvas.screen;
    return std::string(static_cast<const char*>(s->pixels), size_t(s->pitch) * s->h);
}

class MotionTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        session.holdStepMs = 10;  // as in play
        session.presentation.motion = true;
        shell.screenMode = Playing;
        // Far ahead of SDL's clock, so that no thinking time is taken off a hold.
        now = SDL_GetTicks() + 1000000;
    }
    // Player 1 is to move and captures 4 and 5 with its 6; the human then.
    void computerToCapture()
    {
        game.settings.playerCount = 2;
        game.currentPlayer = 1;
        game.deck.nextCard = 20;
        setTable({card(Cups, 4), card(Swords, 9), card(Clubs, 5)});
        setHand(0, {card(Clubs, 2), card(Cups, 1)});
        setHand(1, {card(Coins, 6)});
    }
    // One pass at now: the match driven on, then its frame (keys and touches between
    // passes are taken at the time of the last).
    void pass()
    {
        session.passTime = now;
        advanceMatch(session, now);
        refreshFrame(session);
    }
    const Presentation& front() const
    {
        return session.presenter.queue.front();
    }

    uint32_t now = 0;
};

}  // namespace

// The computer's capture moves: its frames change pass after pass while it lasts (as
// long as its held screen did), and its end is the match screen of the game after it.
TEST_F(MotionTest, AComputersMoveShowsDistinctFramesForItsHoldThenTheGame)
{
    computerToCapture();
    pass();
    ASSERT_TRUE(motionShowing(session));
    EXPECT_EQ(front().motion.lengthMs, 1500) << "the computer's hold at the normal pace";
    EXPECT_EQ(session.presenter.due - session.presenter.started, 1500u);
    std::set<std::string> frames;
    for (int i = 0; i < 95 && motionShowing(session); ++i) {
        frames.insert(canvasBytes());
        now += 1000 / 60;
        pass();
    }
    EXPECT_GE(frames.size(), 10u) << "the card flies, waits, and all slide to the pile";
    EXPECT_FALSE(motionShowing(session)) << "over in its time";
    std::string end = canvasBytes();
    composeFrame(session);
    EXPECT_EQ(canvasBytes(), end) << "the end state is the game's own frame";
    EXPECT_EQ(game.tallies[1].cards, 3);
}

// The pace scales the motion as it scales the holds; a run of held screens of no length
// shows none.
TEST_F(MotionTest, ThePaceScalesTheMotionAndHoldsOfNoLengthMoveNothing)
{
    struct Case {
        int speed;
        uint32_t length;
    } cases[] = {{SlowSpeed, 2250}, {NormalSpeed, 1500}, {FastSpeed, 750}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        SetUp();
        session.presentation.speed = c.speed;
        computerToCapture();
        pass();
        ASSERT_TRUE(motionShowing(session));
        EXPECT_EQ(session.presenter.due - session.presenter.started, c.length);
    }
    SetUp();
    session.holdStepMs = 0;
    computerToCapture();
    pass();
    EXPECT_FALSE(motionShowing(session));
    EXPECT_FALSE(presenting(session));
}

// A key or a touch while the cards move ends the motion at once: the next pass shows the
// game as it stands. The touch plays nothing, though it lies on a hand card.
TEST_F(MotionTest, AKeyOrATouchEndsTheMotionAndPlaysNothing)
{
    for (bool byTouch : {false, true}) {
        SCOPED_TRACE(byTouch ? "touch" : "key");
        SetUp();
        computerToCapture();
        pass();
        ASSERT_TRUE(motionShowing(session));
        now += 100;
        pass();
        if (byTouch) {
            Area hand = handTouchArea(0);
            dispatchSdl(session, touchRelease(hand.left + 5, hand.top + 30));
        } else {
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_SPACE;
            dispatchSdl(session, key);
        }
        EXPECT_FALSE(motionShowing(session));
        now += 1000 / 60;
        pass();
        std::string shown = canvasBytes();
        composeFrame(session);
        EXPECT_EQ(canvasBytes(), shown) << "the end state at the next pass";
        EXPECT_EQ(handCardCount(game, 0), 2) << "nothing played";
        EXPECT_EQ(game.currentPlayer, 0);
    }
}

// A match starts with its deal moving from the dealer's deck; a touch on the hand during
// the deal ends it and plays nothing (the card under the finger may not have landed).
TEST_F(MotionTest, AMatchStartsWithItsDealAndATouchDuringItOnlyEndsIt)
{
    for (int players : {2, 3, 4}) {
        SCOPED_TRACE(players);
        SetUp();
        game.settings.playerCount = players;
        std::srand(11);
        beginMatch(session);
        ASSERT_FALSE(session.presenter.queue.empty());
        ASSERT_EQ(front().kind, Presentation::Kind::Move);
        EXPECT_EQ(front().motion.count, 3 * players + 4) << "every hand's cards and the table's";
        EXPECT_EQ(front().motion.lengthMs, 1500);
        EXPECT_EQ(front().scene.dealer, handDealer(session));
        pass();
        ASSERT_TRUE(motionShowing(session));
        int held = handCardCount(game, 0);
        Area hand = handTouchArea(1);
        dispatchSdl(session, touchRelease(hand.left + 5, hand.top + 30));
        EXPECT_EQ(handCardCount(game, 0), held) << "nothing played";
        EXPECT_TRUE(session.presenter.queue.empty() || front().kind != Presentation::Kind::Move ||
                    front().motion.count != 3 * players + 4)
            << "the deal is over";
    }
}

// With motion off the moves show as held screens of their cards marked, as always.
TEST_F(MotionTest, WithMotionOffAMoveIsItsHeldScreen)
{
    session.presentation.motion = false;
    computerToCapture();
    pass();
    EXPECT_FALSE(motionShowing(session));
    ASSERT_TRUE(session.presenter.showing);
    EXPECT_EQ(front().kind, Presentation::Kind::Show);
    EXPECT_EQ(front().hold, Hold::ComputerMove);
}

// Escape while cards move asks whether to leave: the question stands over the cards, and
// the motion stands still under it until the answer.
TEST_F(MotionTest, TheQuestionToLeaveStandsOverTheMovingCards)
{
    computerToCapture();
    pass();
    now += 500;  // the played card rests on the cards it takes, under the question's box
    pass();
    ASSERT_TRUE(motionShowing(session));
    dispatchSdl(session, keyDown(SDLK_ESCAPE));
    ASSERT_EQ(shell.question, LeaveMatchQuestion);
    pass();
    EXPECT_EQ(pixelAt(80, 120), screenColour(16, 36, 16)) << "the question's box, not the card";
    int at = motionTime(session);
    now += 3000;
    pass();
    EXPECT_EQ(motionTime(session), at) << "the motion waits for the answer";
    EXPECT_TRUE(motionShowing(session));
}
