// The main loop while a match's screen is held (a computer player's move, a message):
// every pass takes every event, so none can pile up in SDL's queue and push out a close
// request; keys act at once, touches are dropped, Escape leaves at once, and a held
// screen lasts its time.
#include <gtest/gtest.h>

#include <vector>

#include "app/presenter.h"
#include "app/screens/confirm.h"
#include "app/screens/match.h"
#include "app/shell.h"
#include "draw/layout.h"
#include "platform/sdl_display.h"
#include "tests/support/test_screen.h"

namespace {

class LoopTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        emptyQueue();
        shell.screenMode = Playing;
        game.settings.playerCount = 2;
        game.deck.nextCard = 10;
    }
    void TearDown() override
    {
        emptyQueue();
    }

    // A computer move that stays on the screen for stepMs x 150 ms.
    void holdAComputerMove(int stepMs)
    {
        session.holdStepMs = stepMs;
        game.currentPlayer = 1;
        setTable({card(Cups, 4)});
        setHand(0, {card(Clubs, 9), card(Cups, 1)});
        setHand(1, {card(Swords, 2), card(Swords, 5)});
        runPass(session);
        ASSERT_TRUE(session.presenter.showing);
        ASSERT_EQ(game.currentPlayer, 0) << "the rules played on; the screen shows the move";
    }

    static void emptyQueue()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
    }

    static int queued()
    {
        SDL_Event events[256];
        return SDL_PeepEvents(events, 256, SDL_PEEKEVENT, SDL_ALLEVENTS);
    }

    static int push(Uint8 type, SDLKey key = SDLK_UNKNOWN)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        if (type == SDL_ACTIVEEVENT) {  // the pointer leaving or entering the window
            event.active.state = SDL_APPMOUSEFOCUS;
            event.active.gain = 0;
        }
        return SDL_PushEvent(&event);
    }
};

}  // namespace

// Key presses and the pointer crossing the window's edge while a computer move shows:
// each pass takes them all, so that the close request after them is not lost.
TEST_F(LoopTest, KeysAndWindowCrossingsDuringAHeldScreenNeverPushOutTheCloseRequest)
{
    holdAComputerMove(1000);
    int full = 0;
    while (push(SDL_MOUSEMOTION) == 0)
        ++full;
    ASSERT_GT(full, 100) << "SDL's queue holds this many events at most";
    EXPECT_NE(push(SDL_QUIT), 0) << "a full queue drops a close request: the fault mended here";
    runPass(session);
    EXPECT_EQ(queued(), 0) << "a pass takes every waiting event, held screen or not";
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 40; ++i) {
            ASSERT_EQ(push(SDL_KEYDOWN, SDLK_a), 0);
            ASSERT_EQ(push(SDL_ACTIVEEVENT), 0);
        }
        runPass(session);
        ASSERT_EQ(queued(), 0);
        ASSERT_TRUE(session.presenter.showing) << "the move is still shown";
    }
    ASSERT_EQ(push(SDL_QUIT), 0);
    runPass(session);
    EXPECT_EQ(shell.quitRequested, 1) << "answered within one pass";
}

TEST_F(LoopTest, KeysActAtOnceAndTouchesAreDroppedWhileAScreenIsHeld)
{
    holdAComputerMove(1000);
    Area first = handTouchArea(0);
    SDL_Event touch = touchRelease(first.left + 10, first.top + 40);
    SDL_PushEvent(&touch);
    push(SDL_KEYDOWN, SDLK_KP_PLUS);
    runPass(session);
    EXPECT_EQ(shell.showTallyDetail, 1) << "the tally lines show over the held move at once";
    EXPECT_EQ(handCardCount(game, 0), 2) << "the touch was made against a table not yet seen";
    EXPECT_TRUE(session.presenter.showing);
}

TEST_F(LoopTest, EscapeTwiceLeavesTheMatchWithinOnePassWhateverIsHeld)
{
    holdAComputerMove(1000);
    push(SDL_KEYDOWN, SDLK_ESCAPE);
    runPass(session);
    EXPECT_EQ(shell.screenMode, Playing) << "the first Escape asks";
    EXPECT_EQ(shell.question, LeaveMatchQuestion);
    push(SDL_KEYDOWN, SDLK_ESCAPE);
    runPass(session);
    EXPECT_EQ(shell.screenMode, Title);
    EXPECT_FALSE(presenting(session)) << "nothing of the match waits to be shown";
    EXPECT_EQ(shell.quitRequested, 0);
}

// A held screen lasts its steps x the step's length of wall time (here 150 x 2 ms), the
// loop waking when it ends; the next pass shows the game as it stands.
TEST_F(LoopTest, AHeldScreenLastsItsTime)
{
    holdAComputerMove(2);  // 300 ms
    // The passes' own clock, a pass every 16 ms from the one that showed the move: the
    // screen is held for its time by the passes' times, whatever the machine's load.
    uint32_t shownAt = session.passTime;
    uint32_t now = shownAt;
    int passes = 0;
    while (session.presenter.showing && passes < 1000) {
        now += 16;
        runPass(session, now);
        ++passes;
    }
    EXPECT_GE(now - shownAt, 300u);
    EXPECT_GT(passes, 1) << "the loop went on passing meanwhile";
    EXPECT_TRUE(session.shown.valid) << "the game as it stands is on the screen again";
}

// The events of a computer turn and what the program makes of them: the move shown with
// its cards marked, then the achievement the sweep earned handed over.
TEST_F(LoopTest, AComputerSweepShowsItsCardsThenItsAchievement)
{
    session.holdStepMs = 1000;
    game.currentPlayer = 1;
    setTable({card(Cups, 4), card(Swords, 3)});
    setHand(0, {card(Clubs, 9)});
    setHand(1, {card(Coins, 8), card(Clubs, 2)});
    continueMatch(session);
    const std::deque<Presentation>& queue = session.presenter.queue;
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].kind, Presentation::Kind::Show);
    EXPECT_EQ(queue[0].hold, Hold::ComputerMove);
    const Scene& shown = queue[0].scene;
    EXPECT_EQ(tableCardCount(shown.state), 2) << "the cards still on the table";
    EXPECT_EQ(shown.state.table.slots[0].selected + shown.state.table.slots[1].selected, 2) << "marked";
    EXPECT_EQ(shown.state.hands[1].slots[0].selected, 1) << "the played card face up";
    EXPECT_EQ(shown.state.currentPlayer, 1) << "the mover's panel lit";
    ASSERT_EQ(shown.lineCount, 1);
    EXPECT_EQ(shown.lines[0].kind, Message::Sweep);
    EXPECT_EQ(queue[1].kind, Presentation::Kind::Unlock);
    EXPECT_EQ(queue[1].achievement, 9) << "En bandeja, after the move's hold";
    EXPECT_EQ(tableCardCount(game), 0) << "the game itself has moved on";
}

// The human's own sweep: the move itself first (its cards marked, briefly), then what it
// earned, then "Escoba." over the swept table.
TEST_F(LoopTest, TheHumansSweepShowsAfterWhatItEarned)
{
    session.holdStepMs = 1000;
    game.currentPlayer = 0;
    game.tallies[0].sevens = 2;
    setTable({card(Cups, 7), card(Swords, 1)});
    setHand(0, {card(Clubs, 7), card(Cups, 1)});
    setHand(1, {card(Coins, 3)});
    Area seven = tableTouchArea(0), ace = tableTouchArea(1), hand = handTouchArea(0);
    dispatchSdl(session, touchRelease(seven.left + 5, seven.top + 5));
    dispatchSdl(session, touchRelease(ace.left + 5, ace.top + 5));
    dispatchSdl(session, touchRelease(hand.left + 5, hand.top + 45));
    ASSERT_EQ(tableCardCount(game), 0);
    const std::deque<Presentation>& queue = session.presenter.queue;
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].kind, Presentation::Kind::Show);
    EXPECT_EQ(queue[0].hold, Hold::OwnMove);
    EXPECT_EQ(tableCardCount(queue[0].scene.state), 2) << "the move: the cards still on the table";
    EXPECT_EQ(queue[0].scene.state.table.slots[0].selected + queue[0].scene.state.table.slots[1].selected, 2);
    EXPECT_EQ(queue[0].scene.state.hands[0].slots[0].selected, 1) << "the played card shaded";
    EXPECT_EQ(queue[1].kind, Presentation::Kind::Unlock);
    EXPECT_EQ(queue[1].achievement, 5) << "all four sevens";
    EXPECT_TRUE(session.presenter.deferred) << "the sweep's screen waits behind it";
    runPass(session);
    ASSERT_EQ(queue.front().hold, Hold::OwnMove) << "the move shows first";
    session.presenter.due = 0;
    runPass(session);
    ASSERT_GE(queue.size(), 1u);
    const Presentation& shown = queue.front();
    EXPECT_EQ(shown.kind, Presentation::Kind::Show);
    EXPECT_EQ(shown.hold, Hold::Sweep);
    EXPECT_EQ(tableCardCount(shown.scene.state), 0);
    EXPECT_EQ(shown.scene.state.currentPlayer, 0);
    ASSERT_EQ(shown.scene.lineCount, 1);
    EXPECT_STREQ(shown.scene.lines[0].text, "Escoba.");
    EXPECT_TRUE(session.presenter.showing);
}

// What the game never reads stays out of SDL's queue altogether (the filter installed at
// start-up), so that a burst of it between two passes cannot fill the queue either.
TEST(EventFilter, KeepsWhatTheGameReadsOnly)
{
    struct Case {
        Uint8 type;
        Uint8 activeState;
        int kept;
    } cases[] = {
        {SDL_MOUSEMOTION, 0, 0},
        {SDL_MOUSEBUTTONDOWN, 0, 0},
        {SDL_MOUSEBUTTONUP, 0, 1},
        {SDL_KEYDOWN, 0, 1},
        {SDL_KEYUP, 0, 0},
        {SDL_ACTIVEEVENT, SDL_APPMOUSEFOCUS, 0},  // the pointer crossing the window's edge
        {SDL_ACTIVEEVENT, SDL_APPACTIVE, 1},  // the window shown again
        {SDL_ACTIVEEVENT, SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS, 1},
        {SDL_QUIT, 0, 1},
        {SDL_VIDEOEXPOSE, 0, 1},
        {SDL_JOYBUTTONDOWN, 0, 1},
    };
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = c.type;
        if (c.type == SDL_ACTIVEEVENT)
            event.active.state = c.activeState;
        EXPECT_EQ(keepEventsTheGameReads(&event), c.kept) << "event type " << int(c.type);
    }
}
