// The results screen's two choices, by touch and by key.
#include "app/results_screen.h"

#include "app/match.h"
#include "app/screens.h"
#include "draw/layout.h"
#include "draw/results.h"

namespace {

void drawResults(Session& session)
{
    drawResultsScreen(session.game, session.record.winner, static_cast<int>(session.record.hands.size()));
}

// Every key but Escape (the way back) and the tally keys is the results' own.
bool resultsKey(Session& session, int key)
{
    if (key == KeyEscape || isTallyKey(key))
        return false;
    handleResultsKey(session, key);
    return true;
}

} // namespace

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
}

void handleResultsKey(Session& session, int key)
{
    if (key == KeyReturn || key == KeyKeypadEnter || key == KeySpace)
        beginMatch(session);
    else if (key == KeyEscape)
        leaveResults(session);
}

void leaveResults(Session& session)
{
    showScreen(session, Title);
}
