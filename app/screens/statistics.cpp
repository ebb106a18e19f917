// The statistics screen: its page from the kept figures, its buttons and keys, and the
// question before clearing.
#include "app/screens/statistics.h"

#include "app/saves/keeping.h"
#include "app/screens/confirm.h"
#include "app/screens/table.h"
#include "draw/layout.h"

namespace {

// The figures each line of the page shows, from one table.
long long figureOfLine(const Figures& f, int line)
{
    switch (line) {
    case 0:
        return f.played;
    case 1:
        return f.won;
    case 2:
        return f.played - f.won - f.abandoned;  // lost
    case 3:
        return f.abandoned;
    case 4:
        return f.hands;
    case 5:
        return f.pointsFor;
    case 6:
        return f.pointsAgainst;
    case 7:
        return f.sweeps;
    case 8:
        return f.dealerSweeps;
    case 9:
        return f.bestMargin;
    case 10:
        return f.longestStreak;
    default:
        return 0;
    }
}

void leave(Session& session)
{
    showScreen(session, Title);
}

// The other view of the figures: by level, or by players and rules.
void switchView(Session& session)
{
    session.keeping.statisticsByLevel = !session.keeping.statisticsByLevel;
    session.shown.valid = false;
}

void answerClear(Session& session, bool clear)
{
    if (clear)
        clearStatistics(session);
}

void drawStatistics(Session& session)
{
    drawStatisticsScreen(session);
}

// The figures read again each time the screen comes in.
void enterStatistics(Session& session, int)
{
    refreshStatistics(session);
    session.keeping.statisticsByLevel = false;
    session.shown.valid = false;
}

}  // namespace

// "¿Borrar todas las estadísticas?", drawn on the statistics page itself: "Sí" (or Return,
// S) clears, "No" (or Escape, N) does not; other touches and keys do nothing.
extern const Question ClearStatistics = {
    ClearYesArea,
    ClearNoArea,
    false,
    {KeyReturn, KeyKeypadEnter, letterKey('s'), KeyNone},
    {KeyEscape, letterKey('n'), KeyNone, KeyNone},
    false,
    Question::StartGoesBack,
    nullptr,
    nullptr,
    answerClear,
};

const Screen StatisticsPageScreen = {
    drawStatistics, handleStatisticsKey, handleStatisticsTouch, leave, enterStatistics, nullptr, nullptr, false,
};

void openStatistics(Session& session)
{
    showScreen(session, StatisticsScreen);
}

void handleStatisticsTouch(Session& session)
{
    int x = session.shell.pointerX, y = session.shell.pointerY;
    if (contains(ClearButtonArea, x, y))
        ask(session, ClearStatisticsQuestion);
    else if (contains(StatisticsViewButton, x, y))
        switchView(session);
    else if (contains(BackButtonArea, x, y))
        leave(session);
}

bool handleStatisticsKey(Session& session, int key)
{
    if (key == letterKey('b') || key == KeyDelete) {
        ask(session, ClearStatisticsQuestion);
        return true;
    }
    if (key == letterKey('n') || key == KeyLeft || key == KeyRight) {
        switchView(session);
        return true;
    }
    if (key == KeyReturn || key == KeyKeypadEnter) {
        leave(session);
        return true;
    }
    return false;
}

StatisticsPage statisticsPageOf(const Session& session)
{
    StatisticsPage page{};
    Statistics shown = shownStatistics(session.keeping);
    for (int players = 2; players <= 4; ++players)
        for (int rules : {Simple, Complete}) {
            int column = figureTableOf(players, rules);
            for (int line = 0; line < StatisticsLines; ++line)
                page.values[line][column] = figureOfLine(shown.tables[column], line);
        }
    page.byLevel = session.keeping.statisticsByLevel;
    if (page.byLevel)
        for (int line = 0; line < StatisticsLines; ++line)
            for (int column = 0; column < StatisticsColumns; ++column)
                page.values[line][column] = column < LevelCount ? figureOfLine(shown.levels[column], line) : 0;
    page.kept = session.keeping.saves.fd >= 0;
    page.guest = session.keeping.guest;
    page.asking = session.shell.question == ClearStatisticsQuestion;
    return page;
}

void drawStatisticsScreen(const Session& session)
{
    drawStatisticsPage(statisticsPageOf(session));
}
