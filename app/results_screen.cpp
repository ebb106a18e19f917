// The results screen's choices, by touch and by key: play again, the title, the review.
#include "app/results_screen.h"

#include "app/match.h"
#include "app/review_screen.h"
#include "draw/layout.h"

// Each handler tests its choices in turn and runs at most one, so input that matches none leaves
// the screen as it is. Leaving just sets the shell's screen mode; a new match or the review starts
// through its own module's function.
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
    session.shell.screenMode = Title;
}
