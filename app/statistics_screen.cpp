// The statistics screen: its page from the kept figures, its buttons and keys, and the
// question before clearing.
#include "app/statistics_screen.h"

#include "app/keeping.h"
#include "draw/layout.h"

namespace {

// The figures each line of the page shows, from one table.
long long figureOfLine(const Figures& f, int line)
{
    switch (line) {
    case 0: return f.played;
    case 1: return f.won;
    // Not stored but worked out: 10 played, 6 won and 1 abandoned leave 3 lost.
    case 2: return f.played - f.won - f.abandoned;  // lost
    case 3: return f.abandoned;
    case 4: return f.hands;
    case 5: return f.pointsFor;
    case 6: return f.pointsAgainst;
    case 7: return f.sweeps;
    case 8: return f.dealerSweeps;
    case 9: return f.bestMargin;
    case 10: return f.longestStreak;
    // A line past the last figure reads as 0, so StatisticsLines can exceed the cases here without
    // harm.
    default: return 0;
    }
}

// The screen changes without a change of mode: the next frame is drawn afresh.
void ask(Session& session, bool asking)
{
    session.keeping.askingToClear = asking;
    session.shown.valid = false;
}

// Both answers close the question; only a yes clears the figures first.
void answer(Session& session, bool clear)
{
    if (clear)
        clearStatistics(session);
    ask(session, false);
}

// The other view of the figures: by level, or by players and rules.
void switchView(Session& session)
{
    session.keeping.statisticsByLevel = !session.keeping.statisticsByLevel;
    // The view flag lives in session.keeping, which the comparison with the frame already shown
    // (sameAsShown) does not look at: without this the old view would stay on the screen.
    session.shown.valid = false;
}

// Needs no invalidation of the frame shown: screenMode is part of the shell record that
// sameAsShown compares.
void leave(Session& session)
{
    session.keeping.askingToClear = false;
    session.shell.screenMode = Title;
}

} // namespace

void openStatistics(Session& session)
{
    refreshStatistics(session);
    // Each opening starts with no question and in the view by players and rules, whatever was left
    // from the last visit.
    session.keeping.askingToClear = false;
    session.keeping.statisticsByLevel = false;
    session.shell.screenMode = StatisticsScreen;
    session.shown.valid = false;
}

void handleStatisticsTouch(Session& session)
{
    int x = session.shell.pointerX, y = session.shell.pointerY;
    if (session.keeping.askingToClear) {
        if (contains(ClearYesArea, x, y))
            answer(session, true);
        else if (contains(ClearNoArea, x, y))
            answer(session, false);
        // While the question shows, a touch outside both answers does nothing, so the buttons of
        // the page cannot act under it.
        return;
    }
    if (contains(ClearButtonArea, x, y))
        ask(session, true);
    else if (contains(StatisticsViewButton, x, y))
        switchView(session);
    else if (contains(BackButtonArea, x, y))
        leave(session);
}

bool handleStatisticsKey(Session& session, int key)
{
    if (session.keeping.askingToClear) {
        if (key == KeyReturn || key == KeyKeypadEnter || key == letterKey('s'))
            answer(session, true);
        else if (key == KeyEscape || key == letterKey('n'))
            answer(session, false);
        // The question swallows the other keys, even those that answer nothing; plus, equals and
        // Tab are reported as not handled, so the caller can still act on them.
        return key != KeyKeypadPlus && key != KeyPlus && key != KeyEquals && key != KeyTab;
    }
    if (key == letterKey('b') || key == KeyDelete) {
        ask(session, true);
        return true;
    }
    // N switches the view only here: under the question it has already been taken as "no".
    if (key == letterKey('n') || key == KeyLeft || key == KeyRight) {
        switchView(session);
        return true;
    }
    if (key == KeyReturn || key == KeyKeypadEnter) {
        leave(session);
        return true;
    }
    // Escape also ends here when no question shows, left to the caller.
    return false;
}

StatisticsPage statisticsPageOf(const Session& session)
{
    StatisticsPage page{};
    Statistics shown = shownStatistics(session.keeping);
    for (int players = 2; players <= 4; ++players)
        for (int rules : {Simple, Complete}) {
            // Two to four players under two rules make six tables, each shown in the column of its
            // own index.
            int column = figureTableOf(players, rules);
            for (int line = 0; line < StatisticsLines; ++line)
                page.values[line][column] = figureOfLine(shown.tables[column], line);
        }
    page.byLevel = session.keeping.statisticsByLevel;
    if (page.byLevel)
        for (int level = 0; level < LevelCount; ++level)
            for (int line = 0; line < StatisticsLines; ++line)
                page.values[line][level] = figureOfLine(shown.levels[level], line);
    // The tables by players and rules were filled in first, and the levels overwrite only the
    // first LevelCount columns: the rest are zeroed so that no figures of the other view remain.
    if (page.byLevel)
        for (int line = 0; line < StatisticsLines; ++line)
            for (int column = LevelCount; column < StatisticsColumns; ++column)
                page.values[line][column] = 0;
    page.kept = session.keeping.saves.fd >= 0;
    page.guest = session.keeping.guest;
    page.asking = session.keeping.askingToClear;
    return page;
}

void drawStatisticsScreen(const Session& session)
{
    drawStatisticsPage(statisticsPageOf(session));
}
