// The table of screens and the dispatch through it: keys, touches and the way back go to
// the question standing first, then to the screen showing; the frame is the screen's.
#include "app/screens/table.h"

#include "app/screens/confirm.h"

namespace {

// One row a screen, in the order of ScreenMode.
const Screen* const Screens[] = {
    &TitleScreen,  // Title
    &MatchScreen,  // Playing
    &AchievementsListScreen,  // AchievementsList
    &StatisticsPageScreen,  // StatisticsScreen
    &HelpPagesScreen,  // Help
    &ResultsPageScreen,  // Results
    &ReviewPageScreen,  // ReviewScreen
};
constexpr int ScreenCount = sizeof Screens / sizeof Screens[0];

}  // namespace

const Screen& screenOf(int mode)
{
    return *Screens[mode >= 0 && mode < ScreenCount ? mode : Title];
}

void showScreen(Session& session, int mode)
{
    ShellState& shell = session.shell;
    int from = shell.screenMode;
    if (mode == from)
        return;
    shell.question = NoQuestion;  // a question belongs to the screen it stands over
    if (screenOf(from).leave)
        screenOf(from).leave(session, mode);
    shell.screenMode = mode;
    if (screenOf(mode).enter)
        screenOf(mode).enter(session, from);
}

void screenKey(Session& session, int key)
{
    ShellState& shell = session.shell;
    if (questionKey(session, key))
        return;
    const Screen& screen = screenOf(shell.screenMode);
    if (screen.key && screen.key(session, key))
        return;
    if (key == KeyEscape) {
        screenBack(session);
    } else if (isTallyKey(key)) {
        shell.showTallyDetail = toggled(shell.showTallyDetail);
        requestRedraw(session);  // a held screen shows them (or not) at once too
    }
}

// The end of a touch. It acts where the finger left the screen: the release's own
// position, not the pass's sample. On the match screen a touch released while a held
// screen shows is dropped: it was made against a table the player had not seen yet.
void screenTouch(Session& session, int x, int y)
{
    ShellState& shell = session.shell;
    shell.pointerX = x;
    shell.pointerY = y;
    if (questionShown(session)) {
        questionTouch(session, x, y);
        return;
    }
    const Screen& screen = screenOf(shell.screenMode);
    if (screen.touch)
        screen.touch(session);
}

void screenBack(Session& session)
{
    if (questionStart(session))
        return;
    const Screen& screen = screenOf(session.shell.screenMode);
    if (screen.back)
        screen.back(session);
}

void drawCurrentScreen(Session& session)
{
    screenOf(session.shell.screenMode).draw(session);
    drawQuestion(session);
}
