// The review's pages by touch and by key.
#include "app/screens/review.h"

#include "app/coach.h"
#include "app/screens/table.h"
#include "draw/layout.h"
#include "draw/review.h"

namespace {

void drawReview(Session& session)
{
    drawReviewScreen(session.review, session.matchReview, session.shell.reviewPage);
}

// Every key but Escape (the way back) and the tally keys turns the pages or does nothing.
bool reviewKey(Session& session, int key)
{
    // Returning false hands the key back to screenKey, which sends Escape on to leaveReview
    // through the record's back entry and lets a tally key toggle the counters.
    if (key == KeyEscape || isTallyKey(key))
        return false;
    handleReviewKey(session, key);
    return true;
}

void turnPage(Session& session, int by)
{
    int pages = reviewPages(session.matchReview);
    int page = session.shell.reviewPage + by;
    // Stops at both ends instead of wrapping: with 4 pages, a step on from page 3 gives 4 and is
    // brought back to 3, and a step back from page 0 stays at 0.
    session.shell.reviewPage = page < 0 ? 0 : page >= pages ? pages - 1 : page;
}

// The worst moves shown, at most this many.
constexpr int WorstMovesShown = 5;

}  // namespace

const Screen ReviewPageScreen = {
    drawReview, reviewKey, handleReviewTouch, leaveReview, nullptr, nullptr, nullptr, false,
};

void openReview(Session& session)
{
    // Must come before reviewOf, which sums up the judgements this call completes.
    finishReview(session);
    session.matchReview =
        reviewOf(session.record, session.review.decisions, session.review.judgements, WorstMovesShown);
    // The record has no enter function, so the page left from an earlier visit is reset here.
    session.shell.reviewPage = 0;
    showScreen(session, ReviewScreen);
}

void handleReviewTouch(Session& session)
{
    int x = session.shell.pointerX, y = session.shell.pointerY;
    // The button is tested first, so a touch on it never turns a page as well.
    if (contains(ReviewBackButton, x, y))
        leaveReview(session);
    else if (y < ReviewPagesBottom)
        turnPage(session, x < 160 ? -1 : 1);
}

void handleReviewKey(Session& session, int key)
{
    if (key == KeyLeft || key == KeyPageUp || key == KeyUp)
        turnPage(session, -1);
    else if (key == KeyRight || key == KeyPageDown || key == KeyDown || key == KeySpace)
        turnPage(session, 1);
    else if (key == KeyEscape)
        leaveReview(session);
}

void leaveReview(Session& session)
{
    showScreen(session, Results);
}
