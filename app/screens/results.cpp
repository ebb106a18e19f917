// The results screen's choices, by touch and by key: play again, the title, the review.
#include "app/screens/results.h"

#include "app/screens/match.h"
#include "app/screens/review.h"
#include "app/screens/table.h"
#include "draw/layout.h"
#include "draw/results.h"

namespace {

void drawResults(Session& session)
{
    drawResultsScreen(session.game, session.record.winner, session.record);
}

// Every key but Escape (the way back) and the tally keys is the results' own.
bool resultsKey(Session& session, int key)
{
    if (key == KeyEscape || isTallyKey(key))
        return false;
    handleResultsKey(session, key);
    return true;
}

}  // namespace

const Screen ResultsPageScreen = {
    drawResults, resultsKey, handleResultsTouch, leaveResults, nullptr, nullptr, nullptr, false,
};

void handleResultsTouch(Session& session)
{
    int x = session.shell.pointerX, y = session.shell.pointerY;
    if (contains(PlayAgainButton, x, y))
        beginMatch(session);
    else if (contains(BackToTitleButton, x, y))
        leaveResults(session);
    else if (contains(ReviewButton, x, y))
        openReview(session);
}

void handleResultsKey(Session& session, int key)
{
    if (key == KeyReturn || key == KeyKeypadEnter || key == KeySpace)
        beginMatch(session);
    else if (key == KeyEscape)
        leaveResults(session);
    else if (key == letterKey('r'))
        openReview(session);
}

void leaveResults(Session& session)
{
    showScreen(session, Title);
}
