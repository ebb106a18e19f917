// The title screen: what it shows where, its touch areas, and the events that reach it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/coach.h"
#include "app/screens/confirm.h"
#include "app/screens/match.h"
#include "app/screens/title.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/images.h"
#include "draw/layout.h"
#include "draw/texts.h"
#include "draw/title.h"
#include "tests/support/test_screen.h"

namespace {

// The fixture offers two ways in. touchAt calls the title's touch handler directly, whatever
// screen is current, while dispatchSdl takes a whole SDL event through the shell, which picks the
// screen to act on it. Tests of areas use the first; tests of routing, keys and buttons need the
// second.
class TitleTest : public ScreenTest {
protected:
    // The handler receives only the session, so the position has to be in the shell before the
    // call. It stays there afterwards until another touch or release overwrites it.
    void touchAt(int x, int y)
    {
        shell.pointerX = x;
        shell.pointerY = y;
        handleTitleTouch(session);
    }
    // The options and the quit flag, as one comparable text.
    std::string optionsState()
    {
        // The order is players/target/choice/rules/quit/screen/level. After a reset it reads
        // 2/31/2/0/0/0/1: two players, target 31 as choice 2, rules 0, no quit, the title as
        // screen 0, level 1. Pace, motion, coach and language are not part of it, so a test that
        // cares about those has to check them separately.
        const GameSettings& s = game.settings;
        return std::to_string(s.playerCount) + "/" + std::to_string(s.targetScore) + "/" +
               std::to_string(s.targetChoice) + "/" + std::to_string(s.rules) + "/" +
               std::to_string(shell.quitRequested) + "/" + std::to_string(shell.screenMode) + "/" +
               std::to_string(s.level);
    }
};

}  // namespace

TEST_F(TitleTest, DrawsEveryPictureInItsPlace)
{
    // These options decide which pictures are expected below. The player counts start at two, so
    // three players means index 1 of menuPlayerCounts; the target choice is itself the index, 0;
    // Complete means index 1 of the rules pictures.
    game.settings.playerCount = 3;
    game.settings.targetChoice = 0;
    game.settings.rules = Complete;
    drawTitleScreen(game.settings, session.presentation.speed);
    // The title picture is centred on x 160, the middle of the 320-wide screen, so its left edge
    // follows from its own width and a picture of another width still passes.
    EXPECT_TRUE(showsPicture(images.menuTitle, 160 - images.menuTitle->w / 2, 25));
    EXPECT_TRUE(showsPicture(images.words[0].playersLabel, 100, 75));
    EXPECT_TRUE(showsPicture(images.menuPlayerCounts[1], 200, 75));
    EXPECT_TRUE(showsPicture(images.words[0].pointsLabel, 100, 100));
    EXPECT_TRUE(showsPicture(images.menuTargetScores[0], 200, 100));
    EXPECT_TRUE(showsPicture(images.words[0].rulesLabel, 100, 125));
    EXPECT_TRUE(showsPicture(images.words[0].rules[1], 200, 125));
    EXPECT_TRUE(showsPicture(images.words[0].exit, 25, 175));
    EXPECT_TRUE(showsPicture(images.words[0].play, 225, 175));
    // Text has no picture to compare with, so the test counts pixels of the text's colour in a
    // rectangle. This one starts at x 150 and is 170 wide, which takes it to the right edge at
    // 320.
    EXPECT_GT(countPixels(150, 220, 170, 12, screenColour(255, 255, 255)), 0) << "credit line";
    // The level's half of the option row: "Nivel" and its value, drawn large like the pace.
    EXPECT_GT(countPixels(LevelLabelX, SpeedRowY, LevelValueX - LevelLabelX, 20, screenColour(236, 228, 208)), 0)
        << "the level's label";
    // The count runs from LevelValueX to the right edge, so the label to the left cannot satisfy
    // it. It proves only that something is drawn in the value's colour; the wording is checked
    // separately through levelName below.
    for (int level = EasyLevel; level <= HardLevel; ++level) {
        game.settings.level = level;
        drawTitleScreen(game.settings, NormalSpeed);
        EXPECT_GT(countPixels(LevelValueX, SpeedRowY, 320 - LevelValueX, 20, screenColour(255, 212, 56)), 0)
            << levelName(level);
    }
    // The literal is split because a hex escape takes in every hex digit that follows, and the c
    // of "cil" is one. Ending the string after E1 ends the escape there; the compiler then joins
    // the two halves. The names are single-byte Latin-1 text, where E1 is the accented a.
    EXPECT_STREQ(levelName(EasyLevel), "F\xE1"
                                       "cil");
    EXPECT_STREQ(levelName(HardLevel), "Dif\xED"
                                       "cil");
}

TEST_F(TitleTest, RowsCycleTheirOptions)
{
    std::string players, targets, rules, levels;
    // Four rounds are one more than the three values of the longest cycles, so each row is seen to
    // wrap. The rows are touched in turn within a round, which also shows that they keep their
    // places independently.
    for (int i = 0; i < 4; ++i) {
        touchAt(5, 80);
        players += std::to_string(game.settings.playerCount) + " ";
        touchAt(300, 100);
        // Score and choice are recorded together because they must move as a pair. From 31:2 the
        // first touch wraps to 11:0, then come 21:1 and 31:2, and the fourth wraps again.
        targets += std::to_string(game.settings.targetScore) + ":" + std::to_string(game.settings.targetChoice) + " ";
        touchAt(160, 145);
        rules += std::to_string(game.settings.rules) + " ";
        // This touch is in the right half of the option row; the left half belongs to the pace.
        // The level starts at 1, so the four touches give 2, 0, 1, 2.
        touchAt(250, 160);
        levels += std::to_string(game.settings.level) + " ";
    }
    EXPECT_EQ(players, "3 4 2 3 ");
    EXPECT_EQ(targets, "11:0 21:1 31:2 11:0 ");
    EXPECT_EQ(rules, "1 0 1 0 ");
    EXPECT_EQ(levels, "2 0 1 2 ") << "Normal, then Difícil, Fácil, Normal, Difícil";
}

TEST_F(TitleTest, TouchAreasHaveInclusiveBounds)
{
    // The cases set points on an edge against points just past it. Rows are 21 lines high and
    // start 25 apart, so four lines between them, such as y 96 to 99, belong to no row and must
    // leave everything as it was.
    struct Case {
        int x, y;
        const char* expected;
    } cases[] = {
        // players row y 75-95, points 100-120, rules 125-145, any x
        {0, 75, "3/31/2/0/0/0/1"},
        {319, 95, "3/31/2/0/0/0/1"},
        {160, 74, "2/31/2/0/0/0/1"},
        {160, 96, "2/31/2/0/0/0/1"},
        {160, 99, "2/31/2/0/0/0/1"},
        {160, 100, "2/11/0/0/0/0/1"},
        {160, 120, "2/11/0/0/0/0/1"},
        {160, 121, "2/31/2/0/0/0/1"},
        {160, 124, "2/31/2/0/0/0/1"},
        {160, 125, "2/31/2/1/0/0/1"},
        {160, 145, "2/31/2/1/0/0/1"},
        {160, 146, "2/31/2/0/0/0/1"},
        {160, 174, "2/31/2/0/0/0/1"},
        {160, 186, "2/31/2/0/0/0/1"},
        // the level: the right half of the option row, x 160-319, y 148-170
        {160, 148, "2/31/2/0/0/0/2"},
        {319, 170, "2/31/2/0/0/0/2"},
        {159, 160, "2/31/2/0/0/0/1"},
        {240, 147, "2/31/2/0/0/0/1"},
        {240, 171, "2/31/2/0/0/0/1"},
        // exit x 25-90, y 175-185
        {25, 175, "2/31/2/0/1/0/1"},
        {90, 185, "2/31/2/0/1/0/1"},
        {24, 180, "2/31/2/0/0/0/1"},
        {91, 180, "2/31/2/0/0/0/1"},
        {50, 186, "2/31/2/0/0/0/1"},
        // play x 225-300, y 175-185
        {224, 180, "2/31/2/0/0/0/1"},
        {301, 180, "2/31/2/0/0/0/1"},
        {225, 175, "2/31/2/0/0/1/1"},
        {300, 185, "2/31/2/0/0/1/1"},
    };
    for (const Case& c : cases) {
        // Each case needs fresh options, since a hit changes them. At (160, 100), for instance,
        // the target goes from 31 to 11 and the choice from 2 to 0, which the next case must not
        // inherit.
        resetForTest();
        touchAt(c.x, c.y);
        // Comparing the whole text also catches a touch that changes the right option and another
        // one with it. A hit on exit shows as 1 in the fifth place, a hit on play as 1 in the
        // sixth.
        EXPECT_EQ(optionsState(), c.expected) << "touch at " << c.x << "," << c.y;
    }
}

// The language's row, the strip over the title picture (y 0-22, any x), switches between
// Spanish and English, as its key row does (Up twice, then Right, Left or Space); the next
// frame shows the title in the other language, its pictures too, nothing else changed.
TEST_F(TitleTest, TheLanguageRowSwitchesTheLanguageAtOnce)
{
    struct Case {
        int x, y;
        Language language;
    } cases[] = {
        {0, 0, Language::English},
        {319, 22, Language::English},
        {160, 23, Language::Spanish},
        {160, 30, Language::Spanish},
    };
    for (const Case& c : cases) {
        resetForTest();
        touchAt(c.x, c.y);
        EXPECT_EQ(currentLanguage(), c.language) << "touch at " << c.x << "," << c.y;
        // The language is not in the options text, so the same default text is expected whether or
        // not the touch switched it.
        EXPECT_EQ(optionsState(), "2/31/2/0/0/0/1") << "touch at " << c.x << "," << c.y;
    }
    resetForTest();
    // A Spanish frame is composed first so that the English check below covers a switch between
    // two frames. Pictures kept over from the earlier frame would fail it.
    composeFrame(session);
    EXPECT_TRUE(showsPicture(images.words[int(Language::Spanish)].play, 225, 175));
    touchAt(100, 10);
    composeFrame(session);
    EXPECT_TRUE(showsPicture(images.words[int(Language::English)].play, 225, 175)) << "the English picture at once";
    EXPECT_TRUE(showsPicture(images.words[int(Language::English)].playersLabel, 100, 75));
    touchAt(100, 10);
    EXPECT_EQ(currentLanguage(), Language::Spanish) << "and back";
    // With two languages, Right and Left come to the same thing, and two Spaces return to Spanish.
    // The first Up only shows the mark on row 0; the second wraps it to row 7.
    struct KeyCase {
        std::vector<SDLKey> keys;
        Language language;
    } keys[] = {
        {{SDLK_UP, SDLK_UP, SDLK_RIGHT}, Language::English},
        {{SDLK_UP, SDLK_UP, SDLK_LEFT}, Language::English},
        {{SDLK_UP, SDLK_UP, SDLK_SPACE, SDLK_SPACE}, Language::Spanish},
    };
    for (const KeyCase& c : keys) {
        resetForTest();
        for (SDLKey key : c.keys)
            dispatchSdl(session, keyDown(key));
        EXPECT_EQ(currentLanguage(), c.language);
        // The mark must stay on the language row after the change, or a second Space would act on
        // some other row.
        EXPECT_EQ(shell.titleRow, 7);
        EXPECT_EQ(optionsState(), "2/31/2/0/0/0/1");
    }
}

// The pace's half row (x 0-159, y 148-170) cycles slow, normal, fast; the other half is
// not its; the help's button under Salir (x 25-90, y 191-201) opens the help, which a
// touch outside its controls closes again.
TEST_F(TitleTest, TheSpeedHalfRowAndTheHelpButton)
{
    // A hit moves the pace one step from Normal to Fast. At y 160, x 159 is still the pace's while
    // x 160 is the level's, so there the pace must stay Normal.
    struct Case {
        int x, y;
        int speed;
        int screen;
    } cases[] = {
        {0, 148, FastSpeed, Title},    {159, 170, FastSpeed, Title},  {160, 160, NormalSpeed, Title},
        {80, 147, NormalSpeed, Title}, {80, 171, NormalSpeed, Title}, {25, 191, NormalSpeed, Help},
        {90, 201, NormalSpeed, Help},  {24, 195, NormalSpeed, Title}, {91, 195, NormalSpeed, Title},
        {50, 190, NormalSpeed, Title}, {50, 202, NormalSpeed, Title},
    };
    for (const Case& c : cases) {
        resetForTest();
        touchAt(c.x, c.y);
        EXPECT_EQ(session.presentation.speed, c.speed) << "touch at " << c.x << "," << c.y;
        EXPECT_EQ(shell.screenMode, c.screen) << "touch at " << c.x << "," << c.y;
        // Only the first nine characters are compared: players, target, choice and rules. The rest
        // is left out because the help button changes the screen and the touch at (160, 160)
        // changes the level.
        EXPECT_EQ(optionsState().substr(0, 9), "2/31/2/0/") << "no other option moves";
    }
    resetForTest();
    std::string speeds;
    // Starting from Normal, 1, the four touches give 2, 0, 1, 2: on to Fast, round to Slow, and
    // through the cycle again.
    for (int i = 0; i < 4; ++i) {
        touchAt(60, 160);
        speeds += std::to_string(session.presentation.speed);
    }
    EXPECT_EQ(speeds, "2012");
    touchAt(50, 195);
    // An ASSERT, because the release below tests the help's own handling and means nothing if the
    // help did not open.
    ASSERT_EQ(shell.screenMode, Help);
    // The release goes through dispatchSdl because touchAt would call the title's handler even
    // while the help is open.
    dispatchSdl(session, touchRelease(160, 100));
    EXPECT_EQ(shell.screenMode, Title) << "a touch outside the help's controls goes back";
}

// "Animaciones" turns the cards' motion on and off from its own row left of the credit
// line; the row is the only thing the title gains: every other pixel is the title's
// as it was.
TEST_F(TitleTest, TheMotionRowTurnsMotionOnAndOffAndMovesNothingElse)
{
    struct Case {
        int x, y;
        bool turns;
    } cases[] = {
        {0, 216, true},   {139, 239, true},  {60, 225, true},  {140, 225, false},
        {60, 215, false}, {200, 225, false}, {50, 205, false},
    };
    for (const Case& c : cases) {
        resetForTest();
        // Tests start with motion off, so it is turned on here. A touch that hits then leaves it
        // false and a miss leaves it true, which is why the expectation is the opposite of turns.
        session.presentation.motion = true;
        touchAt(c.x, c.y);
        EXPECT_EQ(session.presentation.motion, !c.turns) << "touch at " << c.x << "," << c.y;
        EXPECT_EQ(optionsState(), "2/31/2/0/0/0/1") << "no other option moves";
    }
    resetForTest();
    // Returns a copy of the screen's pixels, line by line from the top, so a later drawing on the
    // same canvas cannot alter a frame already taken. The small buttons are drawn the same way
    // each time, which leaves the row argument as the only difference.
    auto frame = [&](int row) {  // -1 without the row, else the row of motion off (0) or on (1)
        drawTitleScreen(game.settings, session.presentation.speed, row);
        drawTitleSmallButtons(false);
        SDL_Surface* screen = canvas.screen;
        std::vector<Uint32> pixels;
        for (int y = 0; y < screen->h; ++y)
            for (int x = 0; x < screen->w; ++x)
                pixels.push_back(pixelAt(x, y));
        return pixels;
    };
    std::vector<Uint32> without = frame(-1), with = frame(1), off = frame(0);
    int changed = 0, outside = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            // Pixel (x, y) sits at y * 320 + x, which holds only because the canvas is 320 wide
            // and the frames were stored line by line.
            bool differs = without[size_t(y) * 320 + x] != with[size_t(y) * 320 + x];
            changed += differs;
            // The booleans add as 0 or 1. A pixel counts as outside when it changed and the row's
            // touch area does not contain it, so the row's drawing must fit within the area that
            // can be touched.
            outside += differs && !contains(MotionTouchArea, x, y);
        }
    EXPECT_GT(changed, 100) << "the row is drawn";
    EXPECT_EQ(outside, 0) << "and nothing outside it changed";
    EXPECT_NE(off, with) << "S\xed and No differ";
}

TEST_F(TitleTest, PlayStartsAMatchWithTheChosenOptions)
{
    game.settings.playerCount = 4;
    // The totals and the sweeps below are given values other than zero so that the later checks
    // for zero prove that starting a match clears them.
    for (PlayerTally& t : game.tallies)
        t.total = 9;
    game.humanMatchSweeps = 3;
    session.random = seededRandom(7);
    touchAt(260, 180);
    EXPECT_EQ(shell.screenMode, Playing);
    EXPECT_EQ(game.humanMatchSweeps, 0);
    EXPECT_EQ(game.deck.nextCard, 16);
    for (const PlayerTally& t : game.tallies)
        EXPECT_EQ(t.total, 0);
    // The opener comes from the random source, so only the range is checked: any of the four
    // players, 0 to 3.
    EXPECT_GE(game.currentPlayer, 0);
    EXPECT_LT(game.currentPlayer, 4);
    EXPECT_EQ(game.settings.playerCount, 4) << "the options survive the match start";
}

TEST_F(TitleTest, AnyPlayerCanOpenAndTheComputersBeforeTheHumanPlayOneAtATime)
{
    bool opened[3] = {};
    // Many seeds are tried so that each of the three players opens at least once; the last check
    // of the test fails if one of them never does.
    for (unsigned seed = 1; seed < 60; ++seed) {
        resetForTest();
        game.settings.playerCount = 3;
        // The seed has to be set after the reset and before beginMatch, which chooses the opener.
        session.random = seededRandom(seed);
        beginMatch(session);
        // Opened by the human: no computer moves first. By player 1 or 2: that player has
        // played before beginMatch returns and its move waits to be shown; each computer
        // after it thinks once the move before has been shown, up to the human's turn.
        ASSERT_EQ(session.record.hands.size(), 1u);
        int opener = session.record.hands[0].opener;
        opened[opener] = true;
        // Counts afresh from the hand's record on each call, so the same function serves before
        // and after the passes. Other kinds of event in the record are skipped.
        auto movesPlayed = [this] {
            int moves = 0;
            for (const GameEvent& e : session.record.hands[0].events)
                moves += e.kind == EventKind::MovePlayed ? 1 : 0;
            return moves;
        };
        EXPECT_EQ(movesPlayed(), opener == 0 ? 0 : 1);
        session.holdStepMs = 0;
        // The limit of ten passes turns a game that never reaches the human's turn into a failed
        // check instead of an endless loop.
        for (int pass = 0; pass < 10 && !inputToPlay(session); ++pass)
            runPass(session);
        // Play runs from the opener up to player 2 and then reaches the human, player 0. Opener 1
        // gives 3 - 1 = 2 moves, opener 2 gives 3 - 2 = 1, and a human opener none.
        EXPECT_EQ(movesPlayed(), opener == 0 ? 0 : 3 - opener);
        EXPECT_EQ(game.currentPlayer, 0);
        // The human still holds all three cards, so none of the passes played for them.
        EXPECT_EQ(handCardCount(game, 0), 3);
    }
    EXPECT_TRUE(opened[0] && opened[1] && opened[2]);
}

TEST_F(TitleTest, AReleaseActsWhereItWasReleasedNotWhereThePassSampledThePointer)
{
    // The pass sampled the pointer on the players row, but the finger left the screen
    // on the points row: the points option changes, the players option does not.
    shell.pointerX = 160;
    shell.pointerY = 80;
    dispatchSdl(session, touchRelease(160, 110));
    EXPECT_EQ(game.settings.playerCount, 2);
    EXPECT_EQ(game.settings.targetScore, 11);
    EXPECT_EQ(shell.pointerY, 110);
}

TEST_F(TitleTest, KeysButtonsAndWindowCloseOnEachScreen)
{
    // mode is the screen before the event; quit, mode2 and detail are the quit flag, the screen
    // and the tally detail expected after it. The right and middle button releases are aimed at
    // play and exit, so they show that the position alone is not enough to act.
    struct Case {
        const char* name;
        SDL_Event event;
        int mode;
        int quit;
        int mode2;
        int detail;
    } cases[] = {
        {"escape on title", keyDown(SDLK_ESCAPE), Title, 1, Title, 0},
        {"escape in match: asks first", keyDown(SDLK_ESCAPE), Playing, 0, Playing, 0},
        {"escape on the list", keyDown(SDLK_ESCAPE), AchievementsList, 0, Title, 0},
        {"escape on the results", keyDown(SDLK_ESCAPE), Results, 0, Title, 0},
        {"F1 on title", keyDown(SDLK_F1), Title, 0, Help, 0},
        {"F1 in match", keyDown(SDLK_F1), Playing, 0, Help, 0},
        {"F1 on the list does nothing", keyDown(SDLK_F1), AchievementsList, 0, AchievementsList, 0},
        {"keypad plus", keyDown(SDLK_KP_PLUS), Title, 0, Title, 1},
        {"plus", keyDown(SDLK_PLUS), Playing, 0, Playing, 1},
        {"equals, on the plus key", keyDown(SDLK_EQUALS), Title, 0, Title, 1},
        {"tab", keyDown(SDLK_TAB), Playing, 0, Playing, 1},
        {"other key", keyDown(SDLK_a), Playing, 0, Playing, 0},
        {"right-button release on play", touchRelease(260, 180, SDL_BUTTON_RIGHT), Title, 0, Title, 0},
        {"middle-button release on exit", touchRelease(50, 180, SDL_BUTTON_MIDDLE), Title, 0, Title, 0},
    };
    for (Case& c : cases) {
        resetForTest();
        shell.screenMode = c.mode;
        dispatchSdl(session, c.event);
        EXPECT_EQ(shell.quitRequested, c.quit) << c.name;
        EXPECT_EQ(shell.screenMode, c.mode2) << c.name;
        EXPECT_EQ(shell.showTallyDetail, c.detail) << c.name;
    }
    // The braces zero the whole event, so the fields not set here have a known value.
    SDL_Event start{};
    start.type = SDL_JOYBUTTONDOWN;
    start.jbutton.button = 8;
    // Start brings the list and the results back to the title but does nothing on the title
    // itself. Escape differs there: it asks to quit.
    for (int mode : {Title, AchievementsList, Results}) {
        resetForTest();
        shell.screenMode = mode;
        dispatchSdl(session, start);
        EXPECT_EQ(shell.screenMode, Title);
        EXPECT_EQ(shell.quitRequested, 0);
    }
    // In a match the Start button asks first, as Escape does, and leaves at the second.
    resetForTest();
    shell.screenMode = Playing;
    dispatchSdl(session, start);
    EXPECT_EQ(shell.screenMode, Playing);
    EXPECT_EQ(shell.question, LeaveMatchQuestion);
    dispatchSdl(session, start);
    EXPECT_EQ(shell.screenMode, Title);
    EXPECT_EQ(shell.quitRequested, 0);
    SDL_Event close{};
    close.type = SDL_QUIT;
    resetForTest();
    shell.screenMode = Playing;
    // Closing the window sets the quit flag at once, even in a match, where Escape and Start ask
    // first.
    dispatchSdl(session, close);
    EXPECT_EQ(shell.quitRequested, 1);
    // The value 5 shows that the key switches between zero and non-zero and does not count up:
    // anything non-zero becomes 0, and 0 becomes 1, as in the cases above.
    shell.showTallyDetail = 5;
    dispatchSdl(session, keyDown(SDLK_KP_PLUS));
    EXPECT_EQ(shell.showTallyDetail, 0);
}

TEST_F(TitleTest, KeysChooseARowChangeItAndPlay)
{
    // Rows run 0 players, 1 points, 2 rules, 3 pace, 4 level, 5 motion, 6 coach, 7 language. The
    // first Up or Down only shows the mark on row 0, so n presses of Up, from two to nine, end on
    // row 9 - n: five reach the level at 4. A change key pressed with no mark acts on the players
    // row and marks it.
    struct Case {
        const char* name;
        std::vector<SDLKey> keys;
        const char* options;
        int row;
    } cases[] = {
        // options: players/target/choice/rules/quit/screen; row: the marked row, -1 none
        {"nothing pressed", {}, "2/31/2/0/0/0/1", -1},
        {"down shows the players row first", {SDLK_DOWN}, "2/31/2/0/0/0/1", 0},
        {"then goes down", {SDLK_DOWN, SDLK_DOWN}, "2/31/2/0/0/0/1", 1},
        {"up shows the players row first", {SDLK_UP}, "2/31/2/0/0/0/1", 0},
        {"then wraps to the language row", {SDLK_UP, SDLK_UP}, "2/31/2/0/0/0/1", 7},
        {"and up to the coach's row", {SDLK_UP, SDLK_UP, SDLK_UP}, "2/31/2/0/0/0/1", 6},
        {"and up to the motion row", {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP}, "2/31/2/0/0/0/1", 5},
        {"and up to the level", {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP}, "2/31/2/0/0/0/1", 4},
        {"down wraps to the players",
         {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN},
         "2/31/2/0/0/0/1",
         0},
        {"right changes the players row at once", {SDLK_RIGHT}, "3/31/2/0/0/0/1", 0},
        {"space as right", {SDLK_SPACE, SDLK_SPACE}, "4/31/2/0/0/0/1", 0},
        {"left goes back, round to 4", {SDLK_LEFT}, "4/31/2/0/0/0/1", 0},
        {"left then right", {SDLK_LEFT, SDLK_LEFT, SDLK_RIGHT}, "4/31/2/0/0/0/1", 0},
        {"points back", {SDLK_DOWN, SDLK_DOWN, SDLK_LEFT}, "2/21/1/0/0/0/1", 1},
        {"points on, round to 11", {SDLK_DOWN, SDLK_DOWN, SDLK_RIGHT}, "2/11/0/0/0/0/1", 1},
        {"rules on", {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_SPACE}, "2/31/2/1/0/0/1", 2},
        {"rules back", {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_LEFT}, "2/31/2/1/0/0/1", 2},
        {"level on", {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RIGHT}, "2/31/2/0/0/0/2", 4},
        {"level back", {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_LEFT}, "2/31/2/0/0/0/0", 4},
        {"return plays", {SDLK_RIGHT, SDLK_RETURN}, "3/31/2/0/0/1/1", 0},
        {"keypad enter plays", {SDLK_KP_ENTER}, "2/31/2/0/0/1/1", -1},
        {"escape leaves", {SDLK_DOWN, SDLK_ESCAPE}, "2/31/2/0/1/0/1", 0},
    };
    for (const Case& c : cases) {
        resetForTest();
        for (SDLKey key : c.keys)
            dispatchSdl(session, keyDown(key));
        EXPECT_EQ(optionsState(), c.options) << c.name;
        EXPECT_EQ(shell.titleRow, c.row) << c.name;
        // The pace, the motion and the coach are missing from the options text, so each is checked
        // here.
        EXPECT_EQ(session.presentation.speed, NormalSpeed) << c.name << ": the pace stays";
        EXPECT_FALSE(session.presentation.motion) << c.name << ": the motion stays (off, as tests start)";
        EXPECT_EQ(session.presentation.coach, CoachByLevel) << c.name << ": the coach stays";
    }
    // The motion row, the sixth: Right, Left and Space each turn it over.
    for (SDLKey change : {SDLK_RIGHT, SDLK_LEFT, SDLK_SPACE}) {
        resetForTest();
        session.presentation.motion = true;
        for (SDLKey key : {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, change})
            dispatchSdl(session, keyDown(key));
        EXPECT_FALSE(session.presentation.motion);
        // The same key alone turns the motion back, because the mark is still on its row.
        dispatchSdl(session, keyDown(change));
        EXPECT_TRUE(session.presentation.motion);
        EXPECT_EQ(optionsState(), "2/31/2/0/0/0/1") << "no other option moves";
    }
    // The speed row, the fourth: Right and Space go slow, normal, fast, slow; Left back.
    struct SpeedCase {
        std::vector<SDLKey> keys;
        int speed;
    } speeds[] = {
        {{SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RIGHT}, FastSpeed},
        {{SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RIGHT, SDLK_SPACE}, SlowSpeed},
        {{SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_LEFT}, SlowSpeed},
        {{SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_LEFT, SDLK_LEFT}, FastSpeed},
    };
    for (const SpeedCase& c : speeds) {
        resetForTest();
        for (SDLKey key : c.keys)
            dispatchSdl(session, keyDown(key));
        EXPECT_EQ(session.presentation.speed, c.speed);
        EXPECT_EQ(optionsState(), "2/31/2/0/0/0/1") << "no other option moves";
    }
    // The coach's row, the seventh: each change turns it from what the title shows to the
    // other, as a touch on it does.
    struct CoachCase {
        std::vector<SDLKey> keys;
        int level;
        int coach;
    } coaches[] = {
        {{SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RIGHT}, NormalLevel, CoachOn},  // shown off at Normal
        {{SDLK_UP, SDLK_UP, SDLK_UP, SDLK_LEFT}, EasyLevel, CoachOff},  // shown on at Fácil
        {{SDLK_UP, SDLK_UP, SDLK_UP, SDLK_SPACE, SDLK_SPACE}, NormalLevel, CoachOff},
    };
    for (const CoachCase& c : coaches) {
        resetForTest();
        // The level is set after the reset, which would put it back to Normal, and before the
        // keys, since the first change depends on it.
        game.settings.level = c.level;
        for (SDLKey key : c.keys)
            dispatchSdl(session, keyDown(key));
        EXPECT_EQ(session.presentation.coach, c.coach);
    }
    resetForTest();
    touchAt(CoachTouchArea.left + 2, CoachTouchArea.top + 2);
    EXPECT_EQ(session.presentation.coach, CoachOn);
    // The last pixel inside the area is at left + width - 1 and top + height - 1. This second
    // touch turns the coach from on to off.
    touchAt(CoachTouchArea.left + CoachTouchArea.width - 1, CoachTouchArea.top + CoachTouchArea.height - 1);
    EXPECT_EQ(session.presentation.coach, CoachOff);
    // In a match the same keys leave the options alone.
    resetForTest();
    shell.screenMode = Playing;
    for (SDLKey key : {SDLK_DOWN, SDLK_RIGHT, SDLK_SPACE, SDLK_LEFT, SDLK_RETURN})
        dispatchSdl(session, keyDown(key));
    // The 1 in the sixth place is the Playing mode set above. The other values are the defaults,
    // and the mark stays at -1 because Down does not show it during a match.
    EXPECT_EQ(optionsState(), "2/31/2/0/0/1/1");
    EXPECT_EQ(shell.titleRow, -1);
}
