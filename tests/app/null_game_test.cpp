// The game's logic end to end, as the program plays it, on the null platform in this
// process: the help from the title and over a held move, a whole match's summaries and
// results, the match screen's controls and the pace, the title, whole matches of 2, 3 and
// 4 players, what the profile keeps between runs (a close request, a killed run), and a
// flood of keys. The scripts are the null platform's input lines; the clock is theirs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/loop_counts.h"
#include "app/screens/confirm.h"
#include "draw/canvas.h"
#include "draw/images.h"
#include "tests/support/null_game.h"
#include "tests/support/test_screen.h"

namespace {

std::string freshDirectory(const char* name)
{
    std::string path = std::string("/tmp/morlavia-null-") + name + "-" + std::to_string(getpid());
    std::system(("rm -rf '" + path + "'").c_str());
    return path;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Pixels of a rectangle in one colour (the drawn colour, in the canvas's format).
int countOf(int x, int y, int w, int h, int r, int g, int b)
{
    return countPixels(x, y, w, h, screenColour(r, g, b));
}

bool titleShown()
{
    return showsPicture(images.words[0].play, 225, 175);
}

// The screen's places (draw/layout.h) and colours, as a player sees them.
bool summaryShown()
{
    return countOf(30, 45, 200, 1, 101, 143, 101) > 150;
}
bool footShown()
{
    return countOf(123, 137, 3, 3, 16, 36, 16) >= 8 && countOf(126, 136, 68, 9, 255, 255, 255) > 20;
}
bool winnerLineShown()
{
    return countOf(97, 121, 3, 3, 16, 36, 16) >= 8 && countOf(100, 120, 80, 9, 255, 255, 255) > 20;
}
bool newHandLineAbsent()
{
    return countOf(97, 110, 3, 3, 0, 128, 0) >= 8;
}
bool resultsShown()
{
    return showsPicture(images.menuTitle, 26, 6) && countOf(40, 56, 240, 1, 101, 143, 101) > 200;
}
bool yourTurnShown()
{
    return countOf(54, 189, 32, 8, 255, 230, 80) > 20;
}
bool framed(int slot)
{
    int x = 123 + 34 * slot;
    return countOf(x - 2, 190, 2, 50, 246, 200, 56) >= 90 && countOf(x + 32, 190, 2, 50, 246, 200, 56) >= 90;
}
bool noFrame()
{
    return !framed(0) && !framed(1) && !framed(2);
}
bool questionShown()
{
    return countOf(64, 92, 190, 40, 16, 36, 16) > 3000;
}

// Pixels that differ between two frames within a rectangle.
int differing(const std::vector<Uint16>& a, const std::vector<Uint16>& b, int x, int y, int w, int h)
{
    int count = 0;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            count += a[size_t(row) * 320 + size_t(col)] != b[size_t(row) * 320 + size_t(col)] ? 1 : 0;
    return count;
}

// The human's cards laid, one touch a card (a touch also goes on from a summary).
const char LayARound[] = "touch 139 232\nwait\ntouch 172 232\nwait\ntouch 205 232\nwait\n";

}  // namespace

// The help, opened from the title by its button and by F1, turned by touch and by keys,
// closed by a touch outside its controls and by Escape; opened from a match by F1 and by
// the Ayuda control while a move is held: the match stands still under it, and once the
// help is closed the same move shows again and its hold goes on.
TEST(NullPlatform, TheHelpFromTheTitleAndOverAHeldMove)
{
    NullGame g("", 4, 20);  // held steps of 20 ms at the pace Lenta: a computer move stands 4.5 s
    ASSERT_TRUE(g.started());
    g.play("wait");
    const auto title = g.frame();
    g.play("touch 50 195");  // Ayuda
    EXPECT_EQ(g.shell.screenMode, Help) << "the Ayuda button opens the help";
    const auto page1 = g.frame();
    g.play("touch 290 228");  // ">"
    const auto page2 = g.frame();
    EXPECT_EQ(g.shell.helpPage, 1);
    EXPECT_FALSE(sameFrame(page2, page1)) << "\">\" turns the page";
    g.play("key Right");
    EXPECT_FALSE(sameFrame(g.frame(), page2)) << "the Right key turns the page";
    g.play("key Left");
    EXPECT_TRUE(sameFrame(g.frame(), page2)) << "the Left key turns it back";
    g.play("touch 25 228");  // "<"
    EXPECT_TRUE(sameFrame(g.frame(), page1)) << "\"<\" turns it back again";
    g.play("touch 160 120");  // outside the controls
    EXPECT_TRUE(sameFrame(g.frame(), title)) << "a touch outside the controls goes back to the title";
    g.play("key F1");
    EXPECT_EQ(g.shell.screenMode, Help) << "F1 opens the help on the title";
    g.play("key Escape");
    EXPECT_TRUE(sameFrame(g.frame(), title)) << "Escape closes it";
    EXPECT_TRUE(g.running());

    // From a match: four players, the pace Lenta (two touches: Normal, Rápida, Lenta).
    g.play("touch 160 80\ntouch 160 80\ntouch 60 160\ntouch 60 160\ntouch 260 180\nwait");
    const auto match = g.frame();
    g.play("key F1");
    EXPECT_EQ(g.shell.screenMode, Help) << "F1 opens the help in a match";
    g.play("key Escape");
    EXPECT_TRUE(sameFrame(g.frame(), match)) << "Escape goes back to the match as it was";

    g.play("touch 139 232");  // the human lays a card; three computer moves follow
    ASSERT_TRUE(holdRunning(g.session)) << "a move is held";
    const auto held = g.frame();
    const uint32_t due = g.session.presenter.due;
    g.play("touch 104 231");  // the Ayuda control, during the hold
    EXPECT_EQ(g.shell.screenMode, Help) << "the Ayuda control opens the help while a move is held";
    const unsigned long heldSteps = loopCounts().heldSteps;
    g.play("ticks 6000");  // longer than the move's whole hold
    EXPECT_EQ(loopCounts().heldSteps, heldSteps) << "under the help the match stands still";
    EXPECT_EQ(g.session.presenter.due, due);
    g.play("touch 160 120");  // outside the controls: back to the match
    EXPECT_TRUE(sameFrame(g.frame(), held)) << "back in the match, the move held when the help opened shows again";
    EXPECT_TRUE(holdRunning(g.session)) << "and its hold goes on";
    g.play("wait");
    EXPECT_TRUE(yourTurnShown()) << "then the human's turn comes";
    g.play("key Escape\nkey Escape\nkey Escape");
    EXPECT_FALSE(g.running()) << "Escape three times leaves the match and the program";
    EXPECT_EQ(g.end(), 0);
}

// A whole two-player match to 11 points, its hands' summaries and its end: a summary
// waits for the player (still there five seconds later, its foot saying so) and a touch
// goes on; the last hand's summary names the winner, without the new hand's line, and
// waits too; then the results wait for a choice, and "Volver al título" goes back to the
// title with the options as chosen.
TEST(NullPlatform, AMatchsSummariesWaitAndItsResultsLeadBackToTheTitle)
{
    NullGame g("", 5, 3);
    ASSERT_TRUE(g.started());
    g.play("touch 150 110\ntouch 260 180\nwait");  // points: 11; play
    bool waited = false, final = false;
    for (int round = 0; round < 300 && !final; ++round)
        for (int x : {139, 172, 205}) {
            g.play("touch " + std::to_string(x) + " 232\nwait");
            if (!summaryShown())
                continue;
            if (winnerLineShown()) {
                final = true;
                break;
            }
            if (!waited) {
                waited = true;
                const unsigned long passes = loopCounts().passes;
                g.play("ticks 5000");
                EXPECT_TRUE(summaryShown()) << "a hand's summary is still there 5 s later";
                EXPECT_TRUE(footShown()) << "its foot says \"Toca para seguir.\"";
                EXPECT_GT(loopCounts().passes, passes) << "the game ran meanwhile";
                g.play("touch 300 20");
                EXPECT_FALSE(summaryShown()) << "a touch goes on from it";
            }
        }
    EXPECT_TRUE(waited) << "a hand's summary showed before the last";
    ASSERT_TRUE(final) << "the last hand's summary shows with the winner's line on it";
    EXPECT_TRUE(newHandLineAbsent()) << "no \"Nueva mano\" line on the match's last hand";
    EXPECT_TRUE(footShown()) << "it waits, its foot saying so";
    g.play("touch 300 20");
    EXPECT_TRUE(resultsShown()) << "then the results show";
    EXPECT_GT(countOf(40, 78, 240, 9, 255, 255, 255), 40) << "with the winner's line";
    g.play("touch 160 120");  // on neither choice
    EXPECT_EQ(g.shell.screenMode, Results) << "and wait for a choice";
    g.play("touch 89 193");  // Volver al título
    EXPECT_TRUE(titleShown()) << "\"Volver al título\" goes back to the title";
    EXPECT_TRUE(showsPicture(images.menuTargetScores[0], 200, 100)) << "with the options as chosen (11 points)";
    g.play("key Escape");
    EXPECT_FALSE(g.running());
}

// The pace: with "Rápida" the deal and a computer player's move take half as long as with
// "Normal", and so do the human's move and the answer after it, in fewer held steps.
TEST(NullPlatform, RapidaHoldsEveryMoveHalfAsLongAsNormal)
{
    struct Counts {
        unsigned long start, round, steps;
    };
    auto holdCounts = [](int speedTouches) {
        NullGame g("", 4, 10);
        std::string script;
        for (int i = 0; i < speedTouches; ++i)
            script += "touch 60 160\n";  // the speed's half row
        g.play(script + "touch 260 180\nwait");
        LoopCounts before = loopCounts();
        g.play("touch 139 232\nticks 10000");  // the first hand card, low: laid; passes at the native pace
        LoopCounts after = loopCounts();
        g.crash();
        return Counts{before.heldMilliseconds, after.heldMilliseconds - before.heldMilliseconds,
                      after.heldSteps - before.heldSteps};
    };
    const unsigned long counted = loopCounts().heldMilliseconds;
    Counts normal = holdCounts(0);
    const unsigned long between = loopCounts().heldMilliseconds;
    Counts fast = holdCounts(1);  // one touch: Normal becomes Rápida
    EXPECT_EQ(normal.start - counted, 3000u) << "Normal: the deal's 1500 ms, and the computer's opening move's";
    EXPECT_EQ(2 * (fast.start - between), normal.start - counted) << "Rápida: half as long";
    EXPECT_GT(normal.round, 0u);
    EXPECT_EQ(2 * fast.round, normal.round) << "the human's move and the answer held half as long";
    EXPECT_LT(fast.steps, normal.steps) << "and the loop ran fewer held steps";
}

// The match screen's controls: "Tu turno", the hint (the capture's table cards shaded,
// its hand card framed, then played), a capture that does not make fifteen (the message,
// the selection kept), Escape then a touch elsewhere (the match as it was), Escape twice.
TEST(NullPlatform, TheMatchControlsTheHintAndTheQuestion)
{
    // A seed whose match the computer opens, leaving the human a capture of the 2 of
    // cups with the three 3s and the 4 on the table; a 3 and a king make 13.
    NullGame g("", 4, 30);
    g.play("touch 260 180\nwait");
    const auto turn = g.frame();
    EXPECT_TRUE(yourTurnShown()) << "the human's panel says \"Tu turno\"";
    EXPECT_TRUE(noFrame()) << "no hand card framed before the hint";
    g.play("touch 68 231");  // Pista
    EXPECT_TRUE(framed(1)) << "the hint frames the hand card to play (the 2, in the middle)";
    EXPECT_GT(differing(g.frame(), turn, 62, 70, 200, 50), 400) << "and shades the table cards";
    g.play("touch 172 232\nwait");  // the framed card: the capture
    EXPECT_GT(countOf(160, 195, 26, 40, 128, 32, 32), 900) << "the capture played the framed card";
    EXPECT_TRUE(noFrame()) << "the frame went with the card played";

    g.play("touch 78 80");  // table slot 0
    const auto selected = g.frame();
    g.play("touch 139 232");  // hand card 0: no fifteen
    ASSERT_TRUE(holdRunning(g.session));
    EXPECT_TRUE(countOf(125, 111, 2, 3, 16, 36, 16) >= 5 && countOf(128, 110, 60, 9, 255, 255, 255) > 20)
        << "\"No suman quince.\" shows on its box";
    g.play("wait");
    EXPECT_TRUE(sameFrame(g.frame(), selected)) << "the card is back in the hand and the selection stays";

    g.play("key Escape");
    EXPECT_TRUE(questionShown()) << "Escape asks \"¿Abandonar la partida?\"";
    EXPECT_EQ(g.shell.question, LeaveMatchQuestion);
    g.play("touch 160 30");  // not on "Sí"
    EXPECT_TRUE(sameFrame(g.frame(), selected)) << "a touch elsewhere goes back to the match as it was";
    g.play("key Escape\nkey Escape");
    EXPECT_TRUE(titleShown()) << "Escape twice leaves the match for the title";
    g.play("key Escape");
    EXPECT_FALSE(g.running());
    EXPECT_EQ(g.end(), 0);
}

// The title: its pictures in place, "Logros" (and L) opening the achievements list that
// any touch (and Escape) closes, the players row changed by a touch, "Jugar" dealing on
// the felt, Escape asking first and then leaving for the title, Escape there ending.
TEST(NullPlatform, TheTitleItsListAndAMatchStarted)
{
    NullGame g("");
    g.play("wait");
    EXPECT_TRUE(titleShown());
    EXPECT_TRUE(showsPicture(images.words[0].playersLabel, 100, 75));
    EXPECT_TRUE(showsPicture(images.menuPlayerCounts[0], 200, 75)) << "2 players";
    EXPECT_TRUE(showsPicture(images.menuTargetScores[2], 200, 100)) << "31 points";
    EXPECT_TRUE(showsPicture(images.words[0].rules[0], 200, 125)) << "simple rules";
    EXPECT_TRUE(showsPicture(images.words[0].exit, 25, 175));
    EXPECT_TRUE(showsPicture(images.words[0].achievements, 127, 175));
    auto listShown = [] {
        return countOf(4, 3, 30, 9, 255, 255, 0) > 10 && countOf(20, 60, 200, 60, 255, 255, 255) > 100 && !titleShown();
    };
    g.play("touch 160 180");
    EXPECT_TRUE(listShown()) << "touching Logros opens the achievements list";
    g.play("touch 250 30");
    EXPECT_TRUE(titleShown()) << "any touch on the list returns to the title";
    EXPECT_TRUE(showsPicture(images.menuPlayerCounts[0], 200, 75)) << "and changes no option";
    g.play("key l");
    EXPECT_TRUE(listShown()) << "the L key opens the list";
    g.play("key Escape");
    EXPECT_TRUE(titleShown()) << "Escape closes it without ending the program";
    g.play("touch 150 85");
    EXPECT_TRUE(showsPicture(images.menuPlayerCounts[1], 200, 75)) << "touching the players row shows 3";
    g.play("touch 260 180\nwait");
    EXPECT_EQ(pixelAt(55, 65), screenColour(0, 128, 0)) << "a started match shows the felt";
    g.play("key Escape");
    EXPECT_TRUE(questionShown()) << "Escape in a match asks first";
    g.play("key Escape");
    EXPECT_TRUE(showsPicture(images.menuPlayerCounts[1], 200, 75)) << "Escape again returns to the title";
    g.play("key Escape");
    EXPECT_FALSE(g.running()) << "Escape on the title ends the program";
    EXPECT_EQ(g.end(), 0);
}

// Whole matches to 11 points against one, two or three computer players, the human's cards
// laid by touches until the results; with two players "Jugar otra vez" first, its match
// played to its end as well; then back to the title with the options as chosen.
TEST(NullPlatform, WholeMatchesOfTwoThreeAndFourPlayersToTheirResults)
{
    for (int players = 2; players <= 4; ++players) {
        NullGame g("", 1, 1);
        std::string script;
        for (int n = 3; n <= players; ++n)
            script += "touch 150 85\n";  // players: 3, then 4
        g.play(script + "touch 150 110\ntouch 260 180\nwait");
        // The right seat's panel with three or four, the left's with four: the panels'
        // green or red at their free corners.
        auto panelAt = [](int x, int y) {
            Uint8 r, gr, b;
            SDL_GetRGB(pixelAt(x, y), canvas.screen->format, &r, &gr, &b);
            return gr > 25 || r > 76;
        };
        auto seatsShown = [&] { return panelAt(316, 175) == (players >= 3) && panelAt(3, 236) == (players == 4); };
        EXPECT_TRUE(seatsShown()) << players << " players: the seats' panels";
        auto playToTheResults = [&] {
            for (int round = 0; round < 200; ++round) {
                g.play(LayARound);
                if (resultsShown())
                    return true;
            }
            return false;
        };
        ASSERT_TRUE(playToTheResults()) << players << " players: the match ended and its results show";
        if (players == 2) {
            g.play("touch 231 193\nwait");  // Jugar otra vez
            EXPECT_GT(countOf(55, 65, 200, 100, 0, 128, 0), 5000) << "\"Jugar otra vez\" starts a match";
            EXPECT_TRUE(seatsShown()) << "with the same seats";
            ASSERT_TRUE(playToTheResults());
        }
        g.play("touch 89 193");  // Volver al título
        EXPECT_TRUE(titleShown()) << players;
        EXPECT_TRUE(showsPicture(images.menuTargetScores[0], 200, 100)) << "the options as chosen";
        EXPECT_TRUE(showsPicture(images.menuPlayerCounts[players - 2], 200, 75)) << "the players as chosen";
        g.play("key Escape");
        EXPECT_FALSE(g.running());
    }
}

// What the profile keeps between runs: the options shown at the next start, the match in
// play offered ("Continuar", its button or C) after a close request and after a killed
// run, and coming back as the very screen it was left on; "Jugar" asking first whether to
// give it up (No keeps it); the statistics (S) counting a match given up for a new one as
// abandoned, "Borrar" asking first and clearing them.
TEST(NullPlatform, OptionsTheMatchAndTheStatisticsAreKeptBetweenRuns)
{
    const std::string profile = freshDirectory("keeping");
    makeProfile(profile);
    const std::string saves = profile + "/ana/velmor_morlavia/saves/";
    auto continueOffered = [] { return countOf(225, 191, 76, 11, 255, 255, 255) > 10; };
    auto statisticsShown = [] { return countOf(4, 3, 60, 10, 255, 255, 0) > 10 && !titleShown(); };
    auto figures = [](const std::vector<Uint16>& frame) {
        return std::vector<Uint16>(frame.begin() + 40 * 320, frame.begin() + 190 * 320);
    };
    std::vector<Uint16> noFigures, beforeClose, beforeKill;
    {
        NullGame g(profile, 11, 3);
        g.play("ticks 6000");  // the sign-in's banner comes and goes
        EXPECT_FALSE(continueOffered()) << "a new profile's title offers no match to continue";
        g.play("key s");
        EXPECT_TRUE(statisticsShown()) << "the S key opens the statistics screen";
        noFigures = figures(g.frame());
        g.play("key Escape\ntouch 150 85\ntouch 150 110\ntouch 150 135\ntouch 260 180\nwait");
        EXPECT_NE(readFile(saves + "options").find("players 3\ntarget 11\nrules 1\n"), std::string::npos)
            << "the options are stored as the match starts";
        g.play("touch 139 232\nwait");
        EXPECT_FALSE(readFile(saves + "match").empty()) << "the match in play is stored";
        g.play("ticks 6000");  // no banner left over the table
        beforeClose = g.frame();
        g.play("quit");
        EXPECT_FALSE(g.running());
        EXPECT_EQ(g.end(), 0) << "the close request during the match ends the program";
    }
    {
        NullGame g(profile, 11, 3);
        g.play("wait");
        EXPECT_TRUE(showsPicture(images.menuPlayerCounts[1], 200, 75)) << "3 players at the next start";
        EXPECT_TRUE(showsPicture(images.menuTargetScores[0], 200, 100)) << "11 points";
        EXPECT_TRUE(showsPicture(images.words[0].rules[1], 200, 125)) << "complete rules";
        EXPECT_TRUE(continueOffered()) << "the match left by a close request is offered";
        g.play("ticks 6000\nkey c\nwait\nticks 6000");
        EXPECT_TRUE(sameFrame(g.frame(), beforeClose)) << "the C key brings back the very screen it was left on";
        g.play("touch 172 232\nwait\nticks 6000");
        beforeKill = g.frame();
        g.crash();
    }
    {
        NullGame g(profile, 11, 3);
        g.play("wait");
        EXPECT_TRUE(continueOffered()) << "the match of a killed run is offered";
        g.play("ticks 6000\ntouch 260 196\nwait\nticks 6000");  // Continuar
        EXPECT_TRUE(sameFrame(g.frame(), beforeKill)) << "Continuar brings back the screen of the killed run";
        g.play("key Escape\nkey Escape");
        EXPECT_TRUE(continueOffered()) << "a match left by Escape is offered on the title";
        const auto left = g.frame();
        g.play("touch 260 180");  // Jugar: asks first whether to give the kept match up
        EXPECT_FALSE(sameFrame(g.frame(), left)) << "Jugar with a match kept asks first";
        g.play("touch 202 123");  // No: the match stays kept
        EXPECT_TRUE(continueOffered()) << "and No keeps it offered";
        EXPECT_EQ(readFile(saves + "statistics"), "") << "with nothing counted";
        g.play("touch 260 180\ntouch 118 123\nwait");  // Jugar again, and Sí: a new match
        EXPECT_EQ(g.shell.screenMode, Playing);
        g.play("key Escape\nkey Escape\ntouch 160 196");  // Estadísticas
        EXPECT_TRUE(statisticsShown()) << "the Estadísticas button opens the statistics screen";
        EXPECT_NE(figures(g.frame()), noFigures) << "the match given up shows in the figures";
        EXPECT_NE(readFile(saves + "statistics").find("\n3 complete 1 0 1 "), std::string::npos)
            << "counted as played and abandoned for 3 players, complete rules";
        const auto shown = g.frame();
        g.play("key b");
        EXPECT_FALSE(sameFrame(g.frame(), shown)) << "Borrar asks first";
        EXPECT_EQ(g.shell.question, ClearStatisticsQuestion);
        EXPECT_NE(readFile(saves + "statistics").find("\n3 complete 1 0 1 "), std::string::npos)
            << "nothing cleared yet";
        g.play("key Return");
        EXPECT_EQ(figures(g.frame()), noFigures) << "yes clears the figures back to a new profile's";
        EXPECT_NE(readFile(saves + "statistics").find("\n3 complete 0 0 0 "), std::string::npos) << "in the file too";
        g.play("key Escape\nkey Escape");
        EXPECT_FALSE(g.running());
        EXPECT_EQ(g.end(), 0);
    }
    std::system(("rm -rf '" + profile + "'").c_str());
}

// A flood of keys the match screen gives no meaning while a computer player's move is
// held (cards that do not move: "Animaciones: No"; a key would end a motion), then the
// close request: the move stays held, and the run ends at the request.
TEST(NullPlatform, AFloodOfKeysDuringAHeldMoveThenTheCloseRequest)
{
    NullGame g("");
    g.play("touch 60 225\ntouch 160 80\ntouch 160 80\ntouch 260 180\nwait\ntouch 139 232");
    ASSERT_TRUE(holdRunning(g.session));
    std::string flood;
    for (int i = 0; i < 160; ++i)
        flood += "key a\n";
    g.play(flood);
    EXPECT_TRUE(g.session.presenter.showing) << "the move still shows";
    g.play("quit");
    EXPECT_FALSE(g.running()) << "the close request ends the run";
    EXPECT_EQ(g.end(), 0);
}
