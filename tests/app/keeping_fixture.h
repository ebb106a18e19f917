// A fixture for the kept files' tests: a temporary profile (in memory where the machine
// has a RAM-backed directory), runs of the program signed in to it (or to none), and a
// player who plays matches by touches through the program's own path.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "achievements/internal/notifier.h"
#include "achievements/internal/service.h"
#include "app/presenter.h"
#include "app/saves/keeping.h"
#include "app/screens/confirm.h"
#include "app/screens/match.h"
#include "app/screens/results.h"
#include "app/shell.h"
#include "draw/layout.h"
#include "game/computer.h"
#include "tests/app/match_play.h"
#include "tests/support/test_screen.h"

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline bool exists(const std::string& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

class KeepingTest : public ScreenTest {
protected:
    std::string root;  // the test's own directory
    std::string base;  // the profile's base directory the runs sign in to
    SeededRandom random{7};
    uint32_t now = 0;

    void SetUp() override
    {
        ScreenTest::SetUp();
        // Thousands of stores, each synced: in memory where the machine has a RAM-backed
        // directory, so that the syncs cost nothing.
        char inMemory[] = "/dev/shm/morlavia-keeping-XXXXXX";
        char onDisk[] = "/tmp/morlavia-keeping-XXXXXX";
        const char* made = mkdtemp(inMemory);
        root = std::string(made ? made : mkdtemp(onDisk)) + "/";
        useProfile(root);
        start();
    }

    // A profile for the user "ana" at `dir`, the base of the runs from now on.
    void useProfile(const std::string& dir)
    {
        base = dir;
        mkdir(base.c_str(), 0777);
        writeFile(base + "activeexp", "ana\n");
        mkdir((base + "ana").c_str(), 0777);
        writeFile(base + "ana/exp.cfg", "lang=Spanish\nname=Ana\n");
    }

    void TearDown() override
    {
        closeKeeping(session.keeping);
        expResetState();
        notifierReset();
        std::system(("rm -rf '" + root + "'").c_str());
    }

    // A new run of the program: signed in (or not, without a profile), the kept files read.
    void start(bool profile = true)
    {
        closeKeeping(session.keeping);
        resetForTest();
        session.random = random.source();
        expResetState();
        notifierReset();
        expSetBaseDir(profile ? base : base + "none/");
        expSignIn("Velmor", "Morlavia");  // the game's sign-in, without its declarations
        openKeeping(session);
    }

    std::string saves()
    {
        return base + "ana/velmor_morlavia/saves/";
    }

    void press(SDLKey key)
    {
        dispatchSdl(session, keyDown(key));
    }
    void touch(int x, int y)
    {
        dispatchSdl(session, touchRelease(x, y));
    }
    void touch(const Area& area)
    {
        touch(area.left + area.width / 2, area.top + area.height / 2);
    }
    // Escape in a match asks first; the second leaves it for the title.
    void leaveWithEscape()
    {
        press(SDLK_ESCAPE);
        press(SDLK_ESCAPE);
    }

    // Plays the held screens out and the rules on (going on from a screen that waits for
    // the player once it lets him), until the player is to move or the match is over.
    void settle(Session& s)
    {
        for (int pass = 0; pass < 100000; ++pass) {
            if (s.shell.screenMode != Playing)
                return;
            if (!presenting(s) && inputToPlay(s) && handCardCount(s.game, 0) > 0 && !s.matchOver)
                return;
            goOnFromWaiting(s);
            advanceMatch(s, ++now);
        }
        FAIL() << "the match never came back to the player";
    }

    // The player's move by touches, as a player would make it: the best capture whose
    // cards can be touched, else the card the lay rules choose.
    void playerMoves(Session& s)
    {
        Observation seen = observe(s.game, 0);
        Capture best = findBestCapture(seen.state, 0);
        Move move{chooseCardToLay(seen, s.random), 0};
        if (best.handSlot >= 0 && (best.taken >> TouchableTableSlots) == 0)
            move = Move{best.handSlot, best.taken};
        for (int slot = 0; slot < TableSlots; ++slot)
            if ((move.taken >> slot) & 1u) {
                Area a = tableTouchArea(slot);
                dispatchSdl(s, touchRelease(a.left + a.width / 2, a.top + 10));
            }
        Area hand = handTouchArea(move.handSlot);
        dispatchSdl(s, touchRelease(hand.left + hand.width / 2, hand.top + hand.height - 8));
        settle(s);
    }

    void playToTheEnd(Session& s)
    {
        settle(s);
        for (int move = 0; move < 2000 && s.shell.screenMode == Playing; ++move)
            playerMoves(s);
        ASSERT_NE(s.shell.screenMode, Playing) << "the match never ended";
        if (s.shell.screenMode == Results)
            leaveResults(s);  // back to the title, as Escape on the results
    }

    // "Jugar" with these options; a match kept is given up ("Sí" to the question first).
    void beginWith(int players, int rules, int target)
    {
        applyOptions(PlayOptions{players, target, rules, NormalSpeed, game.settings.level}, game.settings);
        touch(PlayTouchArea);
        if (shell.screenMode == Title && shell.question == GiveUpKeptMatchQuestion)
            touch(LeaveYesButton);
        settle(session);
    }

    Figures figures(int players, int rules)
    {
        return shownStatistics(session.keeping).tables[figureTableOf(players, rules)];
    }
};
