// The coach in a match: a move judged a mistake is explained over the table as it was,
// the better move's cards marked, waiting for a touch, when "Consejos" is on (as the
// player set it, or at Fácil when never set); the best move is not commented on; the
// review opens from the results and turns its pages.
#include <gtest/gtest.h>

#include <cstring>

#include "app/coach.h"
#include "app/presenter.h"
#include "app/screens/match.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/layout.h"
#include "draw/review.h"
#include "tests/app/match_play.h"
#include "tests/support/test_screen.h"

namespace {

class CoachTest : public ScreenTest {
protected:
    // Two players, the human to move early in a hand: 3 and 5 on the table, which the 7
    // of clubs sweeps; the 2 of cups and the king of swords beside it. Every other card
    // is unseen: three in the rival's hand, the rest in the deck.
    void SetUp() override
    {
        ScreenTest::SetUp();
        shell.screenMode = Playing;
        game.settings.playerCount = 2;
        game.currentPlayer = 0;
        game.handStart = 0;
        setTable({card(Cups, 3), card(Swords, 5)});
        setHand(0, {card(Clubs, 7), card(Cups, 2), card(Swords, 10)});
        bool placed[DeckSize] = {};
        for (const Card& c : {card(Cups, 3), card(Swords, 5), card(Clubs, 7), card(Cups, 2), card(Swords, 10),
                              card(Clubs, 10), card(Cups, 10)})
            placed[cardIndex(c)] = true;
        countTakenCard(game, 1, card(Clubs, 10));
        countTakenCard(game, 1, card(Cups, 10));
        int next = 0, unseen[DeckSize];
        for (int index = 0; index < DeckSize; ++index)
            if (!placed[index])
                unseen[next++] = index;
        game.deck.nextCard = DeckSize - next + 3;
        for (int i = 0; i < next; ++i) {
            Card c{unseen[i] / RankCount, unseen[i] % RankCount, 0};
            if (i < 3)
                game.hands[1].slots[i] = c;
            else
                game.deck.cards[game.deck.nextCard + i - 3] = c;
        }
        session.record.settings = game.settings;
        session.record.hands.push_back(HandRecord{game.deck, 0, {}});
        session.review = ReviewWork{};
        session.review.seed = 9;
    }
    void touch(int x, int y)
    {
        dispatchSdl(session, touchRelease(x, y));
    }
    // The human lays the 2 of cups (nothing selected): the sweep is missed.
    void layTheTwo()
    {
        Area two = handTouchArea(1);
        touch(two.left + 5, two.top + 40);
        runPass(session);
    }
    // The coach's screen among those waiting to show, or null.
    const Presentation* advice() const
    {
        for (const Presentation& shown : session.presenter.queue)
            if (shown.kind == Presentation::Kind::Show && shown.scene.adviceLines > 0)
                return &shown;
        return nullptr;
    }
};

}  // namespace

TEST_F(CoachTest, AMistakeIsExplainedOverTheTableAsItWasWhenTheCoachIsOn)
{
    session.presentation.coach = CoachOn;
    layTheTwo();
    const Presentation* shown = advice();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->waits) << "play goes on at the next touch";
    EXPECT_STREQ(shown->scene.advice[0], "Con el 7 de bastos hac\xed"
                                         "as escoba.");
    EXPECT_EQ(shown->scene.state.table.slots[0].selected + shown->scene.state.table.slots[1].selected, 2)
        << "the cards the 7 would have taken";
    EXPECT_EQ(shown->scene.hintSlot, 0) << "and the 7 itself, framed as the hint frames it";
    EXPECT_EQ(handCardCount(shown->scene.state, 0), 3) << "the table as it was before the move";
    ASSERT_EQ(session.review.decisions.size(), 1u);
    ASSERT_NE(lastJudgement(session.review), nullptr);
    EXPECT_EQ(lastJudgement(session.review)->reason, LossReason::SweepMissed);
}

// The judging waits until the move itself shows, and takes from its hold: the screen
// shows the move no later than without the coach.
TEST_F(CoachTest, TheMoveIsJudgedWhileItShows)
{
    session.presentation.coach = CoachOn;
    session.holdStepMs = 1000;  // the human's own move stays 50 s
    layTheTwo();
    ASSERT_TRUE(session.presenter.showing);
    EXPECT_EQ(session.presenter.queue.front().hold, Hold::OwnMove) << "the move shows first";
    EXPECT_EQ(lastJudgement(session.review), nullptr) << "not judged before it shows";
    runPass(session);
    ASSERT_NE(lastJudgement(session.review), nullptr) << "judged while it shows";
    EXPECT_EQ(session.presenter.queue.front().hold, Hold::OwnMove) << "still showing";
    EXPECT_NE(advice(), nullptr) << "the coach's words wait behind it";
}

TEST_F(CoachTest, TheCoachSpeaksAsThePlayerSetItOrAtFacilWhenNeverSet)
{
    struct Case {
        int coach, level;
        bool speaks;
    } cases[] = {
        {CoachOff, EasyLevel, false},
        {CoachOn, NormalLevel, true},
        {CoachByLevel, EasyLevel, true},
        {CoachByLevel, NormalLevel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("coach " + std::to_string(c.coach) + ", level " + std::to_string(c.level));
        resetForTest();
        SetUp();
        game.settings.level = c.level;
        session.presentation.coach = c.coach;
        EXPECT_EQ(coachShownOn(session.presentation, c.level), c.speaks);
        layTheTwo();
        EXPECT_EQ(advice() != nullptr, c.speaks);
        EXPECT_EQ(session.review.decisions.size(), 1u) << "noted for the review all the same";
    }
    session.presentation.coach = CoachByLevel;
    game.settings.level = EasyLevel;
    toggleCoach(session);
    EXPECT_EQ(session.presentation.coach, CoachOff) << "from what the title shows to the other";
    toggleCoach(session);
    EXPECT_EQ(session.presentation.coach, CoachOn);
}

TEST_F(CoachTest, TheBestMoveIsNotCommentedOn)
{
    session.presentation.coach = CoachOn;
    Area seven = handTouchArea(0), three = tableTouchArea(0), five = tableTouchArea(1);
    touch(three.left + 5, three.top + 5);
    touch(five.left + 5, five.top + 5);
    touch(seven.left + 5, seven.top + 40);
    runPass(session);
    EXPECT_EQ(advice(), nullptr);
    ASSERT_NE(lastJudgement(session.review), nullptr);
    EXPECT_EQ(lastJudgement(session.review)->grade, Grade::Best);
}

// The review from the results: every move of the match judged, its hands summed up and
// its worst moves shown a page each, turned by touches and keys; back to the results.
TEST_F(CoachTest, TheReviewOpensFromTheResultsAndTurnsItsPages)
{
    PlayedMatch match = startPlayedMatch(2, Simple, 11, 3);  // the player misses a capture now and then
    playToTheEnd(match);
    game = match.state;
    session.record = match.record;
    session.review = startReview(match.record, 0, matchSeedOf(match.record), false);
    session.review.moveBudget = 2000;
    ASSERT_GT(session.review.decisions.size(), 20u);
    shell.screenMode = Results;
    touch(ReviewButton.left + 3, ReviewButton.top + 3);
    ASSERT_EQ(shell.screenMode, ReviewScreen);
    EXPECT_EQ(session.matchReview.hands.size(), match.record.hands.size());
    for (size_t i = 0; i < session.review.decisions.size(); ++i)
        EXPECT_TRUE(session.review.judged[i]) << "every move judged when the review opens";
    int pages = reviewPages(session.matchReview);
    ASSERT_GT(pages, 1) << "the missed captures are among the worst moves";
    EXPECT_EQ(shell.reviewPage, 0);
    drawScreen(session);
    touch(60, 100);
    EXPECT_EQ(shell.reviewPage, 0) << "no page before the first";
    touch(260, 100);
    EXPECT_EQ(shell.reviewPage, 1);
    drawScreen(session);  // a worst move, its position drawn small
    int drawn = 0;
    for (int x = 70; x < 250; ++x)
        drawn += pixelAt(x, 44) != screenColour(0, 0, 0) ? 1 : 0;
    EXPECT_GT(drawn, 10) << "the table's cards at half size";
    for (int i = 0; i < pages + 2; ++i)
        dispatchSdl(session, keyDown(SDLK_RIGHT));
    EXPECT_EQ(shell.reviewPage, pages - 1) << "no page after the last";
    dispatchSdl(session, keyDown(SDLK_LEFT));
    EXPECT_EQ(shell.reviewPage, pages - 2);
    touch(ReviewBackButton.left + 3, ReviewBackButton.top + 3);
    EXPECT_EQ(shell.screenMode, Results);
    dispatchSdl(session, keyDown(SDLK_r));
    EXPECT_EQ(shell.screenMode, ReviewScreen) << "R opens it from the keys";
    dispatchSdl(session, keyDown(SDLK_ESCAPE));
    EXPECT_EQ(shell.screenMode, Results);
}
