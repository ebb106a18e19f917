// The help's pages turned by touch and keys, and the way back to where it was opened.
#include "app/screens/help.h"

#include "app/presenter.h"
#include "app/screens/table.h"
#include "app/view.h"
#include "draw/help.h"
#include "draw/layout.h"

namespace {

void turnPage(Session& session, int step)
{
    // A step past either end is dropped, not wrapped: on page 0 a step of -1 gives -1, fails the
    // range check and leaves page 0 showing.
    int page = session.shell.helpPage + step;
    if (page >= 0 && page < HelpPageCount)
        session.shell.helpPage = page;
}

void drawHelp(Session& session)
{
    drawHelpScreen(session.shell.helpPage);
}

bool helpKey(Session& session, int key)
{
    handleHelpKey(session, key, session.passTime);
    return true;  // every key is the help's, Escape and the tally keys too
}

void helpTouch(Session& session)
{
    handleHelpTouch(session, session.passTime);
}

void helpBack(Session& session)
{
    closeHelp(session, session.passTime);
}

}  // namespace

const Screen HelpPagesScreen = {drawHelp, helpKey, helpTouch, helpBack, nullptr, nullptr, nullptr, false};

void openHelp(Session& session, uint32_t now)
{
    ShellState& shell = session.shell;
    // Refusing other modes, Help included, keeps helpFrom from ever naming the help itself, which
    // closeHelp would then return to.
    if (shell.screenMode != Title && shell.screenMode != Playing)
        return;
    if (shell.screenMode == Playing)
        pausePresentations(session, now);
    // Noted before showScreen, while the mode still names the screen to go back to.
    shell.helpFrom = shell.screenMode;
    showScreen(session, Help);
}

void closeHelp(Session& session, uint32_t now)
{
    ShellState& shell = session.shell;
    if (shell.screenMode != Help)
        return;
    showScreen(session, shell.helpFrom);
    // The mode is now the one openHelp noted, so only a match, whose presentations were paused
    // there, is resumed.
    if (shell.screenMode == Playing)
        resumePresentations(session, now);
    requestRedraw(session);
}

void handleHelpTouch(Session& session, uint32_t now)
{
    int x = session.shell.pointerX, y = session.shell.pointerY;
    // The buttons are tested first, so "<" on the first page or ">" on the last does nothing
    // instead of closing the help.
    if (contains(HelpPreviousButton, x, y))
        turnPage(session, -1);
    else if (contains(HelpNextButton, x, y))
        turnPage(session, 1);
    else
        closeHelp(session, now);
}

void handleHelpKey(Session& session, int key, uint32_t now)
{
    switch (key) {
    case KeyLeft:
    case KeyUp:
    case KeyPageUp:
        turnPage(session, -1);
        break;
    case KeyRight:
    case KeyDown:
    case KeyPageDown:
    // Space only pages forward; on the last page it stays there, unlike Return, which closes.
    case KeySpace:
        turnPage(session, 1);
        break;
    case KeyEscape:
    case KeyF1:
    case KeyReturn:
    case KeyKeypadEnter:
    case KeyBackspace:
        closeHelp(session, now);
        break;
    default:
        break;
    }
}
