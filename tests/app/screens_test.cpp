// The screens and controls a newcomer meets: the pace of the held screens, the human's
// own move held before the next player's, the summary that waits for the player, the
// results and their two choices, the question before leaving a match, the help over a
// match that stands still meanwhile, the hint's control and a capture that does not make
// fifteen.
#include <gtest/gtest.h>

#include "app/presenter.h"
#include "app/screens/confirm.h"
#include "app/screens/help.h"
#include "app/screens/match.h"
#include "app/shell.h"
#include "draw/layout.h"
#include "game/human.h"
#include "tests/support/test_screen.h"

#include <cstring>

namespace {

class ScreensTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        shell.screenMode = Playing;
        game.settings.playerCount = 2;
        game.currentPlayer = 0;
        game.deck.nextCard = 10;
    }
    void touch(int x, int y)
    {
        dispatchSdl(session, touchRelease(x, y));
    }
    void touch(const Area& area)
    {
        touch(area.left + area.width / 2, area.top + area.height / 2);
    }
    void key(SDLKey pressed)
    {
        dispatchSdl(session, keyDown(pressed));
    }

    // The last hand's last card is the human's to play: laying it ends the hand, which
    // ends the match when totals says so.
    void lastCardOfTheHand(int humanTotal, int otherTotal)
    {
        game.settings.targetScore = 11;
        game.deck.nextCard = DeckSize;
        setTable({card(Cups, 2)});
        setHand(0, {card(Clubs, 9)});
        setHand(1, {});
        game.tallies[0].total = humanTotal;
        game.tallies[1].total = otherTotal;
        game.tallies[0].cards = 30;  // the cards' point: the human's
        Area first = handTouchArea(0);
        touch(first.left + 10, first.top + 40);
    }

    const Presentation& front() const
    {
        return session.presenter.queue.front();
    }
};

}  // namespace

// Every hold at the three paces: half as long again, as always, half as long; a waiting
// screen's least time is the same at every pace.
TEST(Pace, EveryHoldIsScaledByTheSpeedAndNormalIsTheOldPace)
{
    struct Case {
        Hold hold;
        uint32_t slow, normal, fast;
    } cases[] = {
        {Hold::ComputerMove, 2250, 1500, 750}, {Hold::OwnMove, 750, 500, 250}, {Hold::DealerSweep, 1500, 1000, 500},
        {Hold::LastDeal, 1500, 1000, 500},     {Hold::Sweep, 1500, 1000, 500}, {Hold::NoCapture, 1500, 1000, 500},
        {Hold::NoFifteen, 1500, 1000, 500},    {Hold::Waiting, 500, 500, 500},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(holdMilliseconds(c.hold, 10, SlowSpeed), c.slow) << int(c.hold);
        EXPECT_EQ(holdMilliseconds(c.hold, 10, NormalSpeed), c.normal) << int(c.hold);
        EXPECT_EQ(holdMilliseconds(c.hold, 10, FastSpeed), c.fast) << int(c.hold);
        EXPECT_EQ(holdMilliseconds(c.hold, 10), c.normal) << "normal unless told";
    }
    EXPECT_EQ(holdMilliseconds(Hold::ComputerMove, 0, SlowSpeed), 0u) << "held screens of no length stay so";
    EXPECT_EQ(PresentationSettings{}.speed, NormalSpeed) << "the pace starts at normal";
}

TEST_F(ScreensTest, AComputerMoveIsShownForItsHoldAtThePaceChosen)
{
    for (int speed : {SlowSpeed, NormalSpeed, FastSpeed}) {
        SetUp();
        session.holdStepMs = 10;
        session.presentation.speed = speed;
        game.currentPlayer = 1;
        setTable({card(Cups, 4)});
        setHand(0, {card(Clubs, 9)});
        setHand(1, {card(Swords, 2), card(Swords, 5)});
        continueMatch(session);
        ASSERT_TRUE(playPresentations(session, 1000));
        EXPECT_EQ(front().hold, Hold::ComputerMove);
        EXPECT_EQ(session.presenter.due, 1000 + holdMilliseconds(Hold::ComputerMove, 10, speed)) << "speed " << speed;
    }
}

// The human's own laid card shows where it lies, marked, the human's panel lit, before
// the computer's answer.
TEST_F(ScreensTest, TheHumansOwnMoveIsHeldBeforeTheNextPlayersMove)
{
    session.holdStepMs = 10;
    setTable({card(Cups, 4)});
    setHand(0, {card(Clubs, 9), card(Cups, 1)});
    setHand(1, {card(Swords, 2), card(Swords, 3)});
    Area first = handTouchArea(0);
    touch(first.left + 10, first.top + 40);  // nothing selected: the 9 is laid
    ASSERT_EQ(session.presenter.queue.size(), 1u);
    EXPECT_EQ(front().hold, Hold::OwnMove);
    const GameState& shown = front().scene.state;
    EXPECT_EQ(shown.currentPlayer, 0) << "the mover's panel lit";
    EXPECT_TRUE(isOccupied(shown.table.slots[1]));
    EXPECT_EQ(shown.table.slots[1].selected, 1) << "the laid card marked where it lies";
    EXPECT_FALSE(front().scene.yourTurn) << "the human's panel does not say it is the human's move";
    advanceMatch(session, 0);
    EXPECT_EQ(session.presenter.due, 500u);
    advanceMatch(session, 499);
    EXPECT_EQ(front().hold, Hold::OwnMove);
    advanceMatch(session, 500);
    ASSERT_TRUE(session.presenter.showing);
    EXPECT_EQ(front().hold, Hold::ComputerMove) << "then the computer's answer";
}

// A hand's summary stays until the player goes on: a touch within its least time is
// dropped (it was made before the summary showed), then its foot says that a touch goes
// on, and it stays, however long, until one comes; a key goes on as well.
TEST_F(ScreensTest, AHandsSummaryWaitsForATouchOrAKey)
{
    for (bool byKey : {false, true}) {
        SetUp();
        session.holdStepMs = 10;
        lastCardOfTheHand(0, 0);
        uint32_t now = 10000;
        // The human's own move first, then the summary.
        advanceMatch(session, now);
        ASSERT_EQ(front().hold, Hold::OwnMove);
        now += 500;
        advanceMatch(session, now);
        ASSERT_TRUE(session.presenter.showing);
        EXPECT_EQ(handCardCount(game, 0), 3) << "the next hand is dealt in the rules already";
        ASSERT_TRUE(front().waits);
        EXPECT_TRUE(front().scene.summary);
        ASSERT_EQ(front().scene.lineCount, 1);
        EXPECT_EQ(front().scene.lines[0].kind, Message::NewHand);
        EXPECT_FALSE(front().scene.waiting) << "no foot during its least time";
        EXPECT_FALSE(goOnFromWaiting(session)) << "a touch made just before is not taken";
        EXPECT_TRUE(playPresentations(session, now + 499));
        EXPECT_FALSE(waitingForPlayer(session));
        EXPECT_TRUE(playPresentations(session, now + 500));
        EXPECT_TRUE(waitingForPlayer(session));
        EXPECT_TRUE(front().scene.waiting) << "its foot says a touch goes on";
        EXPECT_TRUE(session.presenter.redraw) << "drawn again with its foot";
        EXPECT_TRUE(playPresentations(session, now + 3600000)) << "still there an hour later";
        if (byKey)
            key(SDLK_SPACE);
        else
            touch(300, 20);
        EXPECT_FALSE(session.presenter.showing) << "gone on";
        EXPECT_EQ(shell.screenMode, Playing);
    }
}

// The match's last summary names the winner and waits; then the results wait for a
// choice: the same options again, or the title.
TEST_F(ScreensTest, TheMatchEndsOnItsSummaryWithTheWinnerThenItsResults)
{
    struct Choice {
        const char* name;
        bool touch, again;
    } choices[] = {
        {"touch Jugar otra vez", true, true},
        {"touch Volver al titulo", true, false},
        {"Return", false, true},
        {"Escape", false, false},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.settings.playerCount = 2;
        game.settings.rules = Complete;
        lastCardOfTheHand(10, 0);
        for (int pass = 0; pass < 5 && !waitingForPlayer(session); ++pass)
            runPass(session);
        ASSERT_TRUE(waitingForPlayer(session));
        ASSERT_EQ(front().scene.lineCount, 1);
        EXPECT_EQ(front().scene.lines[0].kind, Message::Winner) << "no new hand: the winner";
        EXPECT_STREQ(front().scene.lines[0].text, "Has ganado la partida.");
        touch(160, 120);
        runPass(session);
        ASSERT_EQ(shell.screenMode, Results);
        touch(160, 120);  // on neither choice
        key(SDLK_a);
        EXPECT_EQ(shell.screenMode, Results) << "it waits for a choice";
        if (c.touch)
            touch(c.again ? PlayAgainButton : BackToTitleButton);
        else
            key(c.again ? SDLK_RETURN : SDLK_ESCAPE);
        EXPECT_EQ(shell.screenMode, c.again ? Playing : Title);
        EXPECT_EQ(shell.quitRequested, 0);
        EXPECT_EQ(game.settings.targetScore, 11) << "the options stay";
        EXPECT_EQ(game.settings.rules, Complete);
        if (c.again) {
            EXPECT_EQ(game.tallies[0].total, 0) << "a new match";
            EXPECT_EQ(session.record.hands.size(), 1u);
        }
    }
}

// Escape asks; anything but a second Escape or "Sí" goes back to the match as it was,
// its held screen's time stopped meanwhile; "Sí" leaves.
TEST_F(ScreensTest, LeavingAMatchAsksFirst)
{
    session.holdStepMs = 10;
    game.currentPlayer = 1;
    setTable({card(Cups, 4)});
    setHand(0, {card(Clubs, 9), card(Cups, 1)});
    setHand(1, {card(Swords, 2), card(Swords, 5)});
    continueMatch(session);
    ASSERT_TRUE(playPresentations(session, 1000));  // the computer's move, held to 2500
    GameState before = game;
    askToLeave(session, 2000);
    EXPECT_EQ(shell.question, LeaveMatchQuestion);
    EXPECT_TRUE(playPresentations(session, 9000)) << "nothing moves under the question";
    touch(160, 30);  // elsewhere
    EXPECT_EQ(shell.question, NoQuestion);
    EXPECT_EQ(shell.screenMode, Playing);
    EXPECT_EQ(std::memcmp(&before, &game, sizeof game), 0) << "the match as it was";
    key(SDLK_ESCAPE);
    key(SDLK_a);  // any other key
    EXPECT_EQ(shell.question, NoQuestion);
    EXPECT_EQ(shell.screenMode, Playing);
    key(SDLK_ESCAPE);
    touch(LeaveNoButton);
    EXPECT_EQ(shell.screenMode, Playing);
    EXPECT_TRUE(session.presenter.showing) << "the held move still shows";
    key(SDLK_ESCAPE);
    touch(LeaveYesButton);
    EXPECT_EQ(shell.screenMode, Title);
    EXPECT_EQ(shell.question, NoQuestion);
    EXPECT_FALSE(presenting(session));
    EXPECT_EQ(shell.quitRequested, 0);
}

// The question stops the held screen's clock: asked at 2000 ms into a move held to 2500
// ms and answered at 9000 ms, the move still has its 500 ms.
TEST_F(ScreensTest, TheQuestionAndTheHelpStopTheMatchsClock)
{
    for (bool help : {false, true}) {
        SCOPED_TRACE(help ? "the help" : "the question");
        SetUp();
        session.holdStepMs = 10;
        game.currentPlayer = 1;
        setTable({card(Cups, 4)});
        setHand(0, {card(Clubs, 9), card(Cups, 1)});
        setHand(1, {card(Swords, 2), card(Swords, 5)});
        continueMatch(session);
        ASSERT_TRUE(playPresentations(session, 1000));
        ASSERT_EQ(session.presenter.due, 2500u);
        if (help) {
            openHelp(session, 2000);
            EXPECT_EQ(shell.screenMode, Help);
        } else {
            askToLeave(session, 2000);
        }
        EXPECT_FALSE(holdRunning(session));
        if (help)
            closeHelp(session, 9000);
        else
            stayInMatch(session, 9000);
        EXPECT_EQ(shell.screenMode, Playing);
        EXPECT_EQ(session.presenter.due, 9500u);
        EXPECT_TRUE(playPresentations(session, 9499)) << "the move had 500 ms left";
        EXPECT_FALSE(playPresentations(session, 9500));
    }
}

// The help from the title and from a match, by its control and by F1; the pages turn by
// touch and by the arrow keys (not past either end); a touch outside the controls or
// Escape goes back to where it was opened.
TEST_F(ScreensTest, TheHelpOpensFromTheTitleAndFromAMatchAndGoesBack)
{
    struct Case {
        int from;
        bool byKey;
    } cases[] = {{Title, true}, {Playing, true}, {Title, false}, {Playing, false}};
    for (const Case& c : cases) {
        SetUp();
        setHand(0, {card(Clubs, 9)});
        shell.screenMode = c.from;
        if (c.byKey)
            key(SDLK_F1);
        else
            touch(c.from == Title ? TitleHelpButton : MatchHelpControl);
        ASSERT_EQ(shell.screenMode, Help);
        shell.helpPage = 0;
        touch(HelpPreviousButton);
        EXPECT_EQ(shell.helpPage, 0) << "nothing before the first page";
        touch(HelpNextButton);
        key(SDLK_RIGHT);
        EXPECT_EQ(shell.helpPage, 2);
        key(SDLK_LEFT);
        EXPECT_EQ(shell.helpPage, 1);
        for (int i = 0; i < 20; ++i)
            key(SDLK_RIGHT);
        EXPECT_EQ(shell.helpPage, 7) << "nothing after the last";
        key(SDLK_a);
        EXPECT_EQ(shell.screenMode, Help) << "other keys do nothing";
        if (c.byKey)
            key(SDLK_ESCAPE);
        else
            touch(160, 100);
        EXPECT_EQ(shell.screenMode, c.from);
        EXPECT_EQ(shell.quitRequested, 0);
        EXPECT_EQ(handCardCount(game, 0), 1) << "the touch that closed it played nothing";
    }
}

// The help opens at the page last read, from a match as from the title: a player who
// looked something up goes back to it.
TEST_F(ScreensTest, TheHelpOpensAtThePageLastRead)
{
    setHand(0, {card(Clubs, 9)});
    shell.screenMode = Title;
    key(SDLK_F1);
    key(SDLK_RIGHT);
    key(SDLK_RIGHT);
    key(SDLK_RIGHT);
    key(SDLK_ESCAPE);
    ASSERT_EQ(shell.screenMode, Title);
    shell.screenMode = Playing;
    touch(MatchHelpControl);
    ASSERT_EQ(shell.screenMode, Help);
    EXPECT_EQ(shell.helpPage, 3) << "from the match, the page read on the title";
    key(SDLK_LEFT);
    key(SDLK_F1);
    ASSERT_EQ(shell.screenMode, Playing);
    key(SDLK_F1);
    EXPECT_EQ(shell.helpPage, 2) << "and the page read in the match";
}

// The hint's control: on the human's turn it selects the capture's table cards and marks
// its hand card until the next touch; without a capture it says "No hay captura.".
TEST_F(ScreensTest, TheHintsControlMarksTheCaptureAndItsHandCard)
{
    setTable({card(Cups, 4), card(Swords, 3), card(Coins, 9)});
    setHand(0, {card(Cups, 1), card(Clubs, 8)});
    setHand(1, {card(Swords, 2)});
    touch(HintControl);
    EXPECT_EQ(game.table.slots[0].selected + game.table.slots[1].selected, 2) << "4 and 3 for the 8";
    EXPECT_EQ(game.table.slots[2].selected, 0);
    EXPECT_EQ(shell.hintSlot, 1) << "the 8 marked";
    EXPECT_EQ(game.hands[0].slots[1].selected, 0) << "marked, not selected: nothing is played";
    EXPECT_EQ(handCardCount(game, 0), 2);
    Area hand = handTouchArea(1);
    touch(hand.left + 10, hand.top + 40);
    EXPECT_EQ(shell.hintSlot, -1);
    EXPECT_EQ(game.tallies[0].cards, 3) << "the capture the hint showed";

    SetUp();
    setTable({card(Cups, 9), card(Swords, 10)});
    setHand(0, {card(Cups, 2), card(Clubs, 3)});
    setHand(1, {card(Swords, 2)});
    touch(HintControl);
    EXPECT_EQ(shell.hintSlot, -1);
    ASSERT_EQ(session.presenter.queue.size(), 1u);
    EXPECT_EQ(front().hold, Hold::NoCapture);
    EXPECT_TRUE(front().scene.yourTurn);
    EXPECT_STREQ(front().scene.lines[0].text, "No hay captura.");
    SetUp();
    game.currentPlayer = 1;
    setTable({card(Cups, 4), card(Swords, 3)});
    setHand(0, {card(Clubs, 8)});
    touch(HintControl);
    EXPECT_EQ(selectionSum(game), 0) << "not the human's turn";
}

// A capture tried with cards that do not make fifteen says so; the card stays in hand
// and the selection stays as it was.
TEST_F(ScreensTest, ACaptureThatDoesNotMakeFifteenSaysSo)
{
    setTable({card(Cups, 4), card(Swords, 3)});
    setHand(0, {card(Clubs, 9), card(Cups, 1)});
    setHand(1, {card(Swords, 2)});
    Area table = tableTouchArea(0), hand = handTouchArea(0);
    touch(table.left + 5, table.top + 5);
    touch(hand.left + 10, hand.top + 40);  // 4 + 9 = 13
    EXPECT_EQ(handCardCount(game, 0), 2);
    EXPECT_EQ(game.table.slots[0].selected, 1) << "the selection stays";
    EXPECT_EQ(game.currentPlayer, 0);
    ASSERT_EQ(session.presenter.queue.size(), 1u);
    EXPECT_EQ(front().hold, Hold::NoFifteen);
    EXPECT_STREQ(front().scene.lines[0].text, "No suman quince.");
    EXPECT_EQ(front().scene.state.table.slots[0].selected, 1);
    // Laid with nothing selected, or a capture: nothing said.
    SetUp();
    setTable({card(Cups, 4), card(Swords, 2)});
    setHand(0, {card(Clubs, 9), card(Cups, 1)});
    setHand(1, {card(Swords, 2)});
    touch(table.left + 5, table.top + 5);
    touch(table.left + 33 + 5, table.top + 5);
    touch(hand.left + 10, hand.top + 40);  // 4 + 2 + 9 = 15
    EXPECT_EQ(game.tallies[0].cards, 3);
    for (const Presentation& shown : session.presenter.queue)
        for (int line = 0; line < shown.scene.lineCount; ++line)
            EXPECT_NE(shown.scene.lines[line].kind, Message::NoFifteen);
}

// The console's Start button over each question: it leaves the match, keeps the match kept
// on the title (no new one), and goes back from the statistics (nothing cleared).
TEST_F(ScreensTest, TheStartButtonOverEachQuestion)
{
    SDL_Event start{};
    start.type = SDL_JOYBUTTONDOWN;
    start.jbutton.button = 8;
    struct Case {
        int screen, question, screenAfter;
        const char* what;
    } cases[] = {
        {Playing, LeaveMatchQuestion, Title, "leaving the match: yes"},
        {Title, GiveUpKeptMatchQuestion, Title, "giving the kept match up: no"},
        {StatisticsScreen, ClearStatisticsQuestion, Title, "clearing the statistics: back to the title"},
    };
    for (const Case& c : cases) {
        resetForTest();
        shell.screenMode = c.screen;
        ask(session, c.question);
        ASSERT_EQ(shell.question, c.question) << c.what;
        dispatchSdl(session, start);
        EXPECT_EQ(shell.question, NoQuestion) << c.what << ": the question is gone";
        EXPECT_EQ(shell.screenMode, c.screenAfter) << c.what;
        EXPECT_EQ(shell.quitRequested, 0) << c.what;
    }
}
