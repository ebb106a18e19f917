// Reference frames: whole frames of the title, of matches with and without the tally
// lines, of a held message, of a computer move, of a hand's summary with the winner and
// of a banner mid-animation, hashed and compared with the hash of the same frame as the
// game drew it when it rendered every text line afresh. Each frame is drawn twice, the
// second time from the kept text lines: both must match pixel for pixel. A frame that
// does not match is written as a picture (the failure names the file).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "achievements/internal/notifier.h"
#include "app/session.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/frame.h"
#include "draw/scene.h"
#include "draw/text.h"
#include "game/deal.h"
#include "game/scoring.h"
#include "tests/support/test_screen.h"

namespace {

// FNV-1a over the screen's rows of pixels.
std::string screenHash()
{
    uint64_t h = 1469598103934665603ull;
    SDL_Surface* s = canvas.screen;
    for (int y = 0; y < s->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w * 2; ++x) {
            h ^= row[x];
            h *= 1099511628211ull;
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

Uint32 fixedNow = 0;
Uint32 fixedClock() { return fixedNow; }

// Where a frame that does not match its reference is written, to be looked at.
std::string failedFramePath(const std::string& what)
{
    std::string name;
    for (char c : what)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return std::string(MORLAVIA_FAILED_FRAMES_DIR) + "/" + name + ".bmp";
}

class FramesTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        forgetRenderedText();
    }
    void TearDown() override
    {
        notifierSetClock(nullptr);
        notifierReset();
    }

    // A freshly dealt match (the C library's rand seeded with 1) with two-digit counters.
    void deal(int players, int detail)
    {
        resetForTest();
        shell.screenMode = Playing;
        game.settings.playerCount = players;
        shell.showTallyDetail = detail;
        game.currentPlayer = 0;
        std::srand(1);
        newHand(game, session.random);
        for (int p = 0; p < players; ++p)
            game.tallies[p] = PlayerTally{12 + p, 3 + p, 1, p == 1, 2, 10 + p};
    }

    // The frame on the screen against its reference hash; a frame that differs is
    // written out as a picture, and the failure says where.
    void expectHash(const char* hash, const std::string& what)
    {
        std::string drawn = screenHash();
        if (drawn == hash)
            return;
        std::string path = failedFramePath(what);
        mkdir(MORLAVIA_FAILED_FRAMES_DIR, 0755);
        bool written = SDL_SaveBMP(canvas.screen, path.c_str()) == 0;
        ADD_FAILURE() << what << ": the frame's hash is " << drawn << ", not " << hash << "; "
                      << (written ? "the frame drawn is in " + path : "it could not be written to " + path);
    }

    // Draws the frame with every line rendered afresh, then again from the kept lines.
    void expectFrame(const std::function<void()>& draw, const char* hash, const char* what)
    {
        forgetRenderedText();
        draw();
        expectHash(hash, std::string(what) + ", rendered afresh");
        draw();
        expectHash(hash, std::string(what) + ", from the kept lines");
    }

    // A held screen as the program shows it.
    void showHeld(Scene scene) { showScene(session, scene); }
};

} // namespace

TEST_F(FramesTest, ReferenceFramesAreDrawnPixelForPixelAsBefore)
{
    auto compose = [this] { composeFrame(session); };
    expectFrame(compose, "1f34b544aabe68e9", "title, with the Logros button and the level");
    deal(2, 0);
    expectFrame(compose, "9815f08578017baa", "two players");
    deal(2, 1);
    expectFrame(compose, "261dfbb7d3cf0fb9", "two players with the tally lines");
    deal(3, 1);
    expectFrame(compose, "85602e87bfe043a6", "three players with the tally lines");
    deal(4, 1);
    expectFrame(compose, "f21594a990aa987b", "four players with the tally lines");
    deal(2, 0);
    expectFrame(
        [this] {
            Scene scene = sceneOf(game);
            addLine(scene, Message::LastDeal, messageText(Message::LastDeal));
            showHeld(scene);
        },
        "3068fc24eade6294",
                "a held message, on its dark box");
    deal(3, 0);
    game.currentPlayer = 1;
    game.table.slots[0].selected = 1;
    game.table.slots[2].selected = 1;
    game.hands[1].slots[1].selected = 1;
    expectFrame(compose, "ef3eb6d316180c02", "a computer move shown");
    deal(3, 0);
    for (Hand& hand : game.hands)
        for (Card& c : hand.slots)
            emptySlot(c);
    for (Card& c : game.table.slots)
        emptySlot(c);
    Earned earned{};
    HandPoints points = scoreHand(game, earned);
    expectFrame(
        [&] {
            Scene scene = sceneOf(game);
            scene.summary = true;
            scene.points = points;
            addLine(scene, Message::Winner, winnerText(game.settings, 1));
            showHeld(scene);
        },
        "560a2d7ad53234c8", "the last hand's summary and the winner");
}

TEST_F(FramesTest, ABannerMidAnimationIsDrawnAsBefore)
{
    deal(2, 0);
    notifierInit(canvas.screen);
    notifierSetClock(fixedClock);
    fixedNow = 1000;
    composeFrame(session);
    notifierPush(11, 10, "100 por 100 legal.", "No has robado nada en una ronda.");
    struct Moment { Uint32 now; const char* hash; } moments[] = {
        {1100, "0c8b20bc00a788e4"}, {1300, "64f7a4438311bdc8"}, {4200, "2be78fa488afb901"}};
    for (const Moment& m : moments) {
        fixedNow = m.now;
        composeFrame(session);
        expectHash(m.hash, "banner at " + std::to_string(m.now) + " ms");
        composeFrame(session);
        expectHash(m.hash, "banner at " + std::to_string(m.now) + " ms, again");
    }
}
