// The title screen's touch areas and keys: each row cycles its option (the pace and the
// level in the halves of the compact row too, whether cards move, and the language in
// the strip above the title), and the buttons leave the program, start a match, show the
// achievements list, the statistics or the help, or continue the unfinished match.
#include "app/screens/title.h"

#include "app/coach.h"
#include "app/language.h"
#include "app/screens/achievements.h"
#include "app/screens/confirm.h"
#include "app/screens/help.h"
#include "app/screens/match.h"
#include "app/screens/statistics.h"
#include "app/screens/table.h"
#include "draw/layout.h"
#include "draw/results.h"
#include "draw/title.h"

namespace {

void cyclePlayerCount(GameSettings& settings)
{
    settings.playerCount += 1;
    if (settings.playerCount > 4)
        settings.playerCount = 2;
}

// The target score and the picture that shows it move together: 11, 21, 31, 11 ...
void cycleTargetScore(GameSettings& settings)
{
    settings.targetChoice += 1;
    settings.targetScore += 10;
    if (settings.targetChoice > 2)
        settings.targetChoice = 0;
    if (settings.targetScore > 31)
        settings.targetScore = 11;
}

void cycleRules(GameSettings& settings)
{
    settings.rules += 1;
    if (settings.rules > 1)
        settings.rules = Simple;
}

// The pace: slow, normal, fast, slow ...
void cycleSpeed(PresentationSettings& presentation)
{
    presentation.speed += 1;
    if (presentation.speed >= SpeedCount || presentation.speed < 0)
        presentation.speed = SlowSpeed;
}

// Fácil, Normal, Difícil, Fácil ...
void cycleLevel(GameSettings& settings)
{
    settings.level = (settings.level + 1) % LevelCount;
}

constexpr int TitleRows = TitleOptionRows;  // players, points, rules, speed, level, motion, coach, language

// Moves the option of a row on by one, as a touch on the row does; back goes the other
// way round (as many steps forward as the row has values, less one).
void changeRow(Session& session, int row, bool back)
{
    static const int values[TitleRows] = {3, 3, 2, SpeedCount, LevelCount, 2, 2, PlayerLanguages};
    GameSettings& settings = session.game.settings;
    for (int step = 0; step < (back ? values[row] - 1 : 1); ++step) {
        if (row == 0)
            cyclePlayerCount(settings);
        if (row == 1)
            cycleTargetScore(settings);
        if (row == 2)
            cycleRules(settings);
        if (row == 3)
            cycleSpeed(session.presentation);
        if (row == 4)
            cycleLevel(settings);
        if (row == 5)
            session.presentation.motion = !session.presentation.motion;
        if (row == 6)
            toggleCoach(session);
        if (row == 7)
            chooseNextLanguage(session);
    }
}

// "Jugar": a new match at once, unless a match is kept to be continued: then the question
// first, whether to give it up.
void play(Session& session)
{
    if (session.keeping.offered) {
        ask(session, GiveUpKeptMatchQuestion);
        return;
    }
    beginMatch(session);
}

// The question's answer: yes gives the kept match up for a new one; no leaves it, and its
// statistics, as they were.
void answer(Session& session, bool giveUp)
{
    if (giveUp)
        beginMatch(session);
}

void drawTitle(Session& session)
{
    const ShellState& shell = session.shell;
    drawTitleScreen(session.game.settings, session.presentation.speed, session.presentation.motion ? 1 : 0,
                    coachShownOn(session.presentation, session.game.settings.level) ? 1 : 0);
    if (shell.titleRow >= 0 && !session.platform->handheld())
        drawTitleRowMarker(shell.titleRow);  // keys are a desktop's; the console shows nothing new
    drawTitleSmallButtons(session.keeping.offered);
    if (session.keeping.guest)
        drawTitleWarning(text(Text::GuestWarning));
}

// Escape leaves the program, F1 opens the help, L the achievements list, S the
// statistics, C the unfinished match; the rest choose and change the options.
bool titleKey(Session& session, int key)
{
    ShellState& shell = session.shell;
    if (key == KeyEscape)
        shell.quitRequested = 1;
    else if (key == KeyF1)
        openHelp(session, session.passTime);
    else if (isTallyKey(key))
        return false;
    else if (key == letterKey('l'))
        openAchievementsList(shell);
    else if (key == letterKey('s'))
        openStatistics(session);
    else if (key == letterKey('c'))
        resumeMatch(session);  // when an unfinished match is offered
    else
        handleTitleKey(session, key);
    return true;
}

}  // namespace

// "Jugar" with a match kept: whether to give it up for a new one. "Sí", Return (the key
// that asked) or S gives it up; any other key or touch keeps it, and so does Start.
extern const Question NewMatch = {
    LeaveYesButton,
    LeaveNoButton,
    true,
    {KeyReturn, KeyKeypadEnter, letterKey('s'), KeyNone},
    {KeyNone, KeyNone, KeyNone, KeyNone},
    true,
    Question::StartAnswersNo,
    drawNewMatchQuestion,
    nullptr,
    answer,
};

// The console's Start button does nothing on the title (Escape leaves the program).
const Screen TitleScreen = {drawTitle, titleKey, handleTitleTouch, nullptr, nullptr, nullptr, nullptr, false};

void handleTitleKey(Session& session, int key)
{
    ShellState& shell = session.shell;
    // The first key only shows where the marker stands (the players row) unless it changes that row.
    bool chosen = shell.titleRow >= 0;
    int row = chosen ? shell.titleRow : 0;
    switch (key) {
    case KeyUp:
        shell.titleRow = chosen ? (row + TitleRows - 1) % TitleRows : 0;
        break;
    case KeyDown:
        shell.titleRow = chosen ? (row + 1) % TitleRows : 0;
        break;
    case KeyLeft:
    case KeyRight:
    case KeySpace:
        shell.titleRow = row;
        changeRow(session, row, key == KeyLeft);
        break;
    case KeyReturn:
    case KeyKeypadEnter:
        play(session);
        break;
    default:
        break;
    }
}

void handleTitleTouch(Session& session)
{
    ShellState& shell = session.shell;
    GameSettings& settings = session.game.settings;
    int x = shell.pointerX, y = shell.pointerY;
    if (contains(ExitTouchArea, x, y))
        shell.quitRequested = 1;
    if (contains(PlayTouchArea, x, y))
        play(session);
    if (contains(AchievementsTouchArea, x, y))
        openAchievementsList(shell);
    if (contains(StatisticsButtonArea, x, y))
        openStatistics(session);
    if (contains(ContinueButtonArea, x, y) && resumeMatch(session))
        shell.pointerX = shell.pointerY = -1;  // used up: the match's cards under it stay untouched
    if (inTitleRow(PlayersRowY, y))
        cyclePlayerCount(settings);
    if (inTitleRow(PointsRowY, y))
        cycleTargetScore(settings);
    if (inTitleRow(RulesRowY, y))
        cycleRules(settings);
    if (contains(SpeedTouchArea, x, y))
        cycleSpeed(session.presentation);
    if (contains(LevelTouchArea, x, y))
        cycleLevel(settings);
    if (contains(MotionTouchArea, x, y))
        session.presentation.motion = !session.presentation.motion;
    if (contains(CoachTouchArea, x, y))
        toggleCoach(session);
    if (contains(TitleHelpButton, x, y))
        openHelp(session, session.passTime);
    if (contains(LanguageTouchArea, x, y))
        chooseNextLanguage(session);
}
