// The results screen's two choices, by touch and by key.
#include "app/results_screen.h"

#include "app/match.h"
#include "draw/layout.h"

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
    session.shell.screenMode = Title;
}
