// Reference frames: whole frames of the title, of matches with and without the tally
// lines, of a held message, of a computer move, of a hand's summary with the winner and
// of a banner mid-animation, hashed and compared with the hash of the same frame as the
// game drew it when it rendered every text line afresh. Each frame is drawn twice, the second time from the kept text lines:
// both must match pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "achievements/internal/notifier.h"
#include "app/session.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/frame.h"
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

// A freshly dealt match (the C library's rand seeded with 1) with two-digit counters.
void deal(int players, int detail)
{
    resetForTest();
    shell.screenMode = Playing;
    game.settings.playerCount = players;
    shell.showTallyDetail = detail;
    game.currentPlayer = 0;
    std::srand(1);
    newHand(game, gameRandom);
    for (int p = 0; p < players; ++p)
        game.tallies[p] = PlayerTally{12 + p, 3 + p, 1, p == 1, 2, 10 + p};
}

Uint32 fixedNow = 0;
Uint32 fixedClock() { return fixedNow; }

class FramesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openTestScreen();
        forgetRenderedText();
    }
    void TearDown() override
    {
        notifierSetClock(nullptr);
        notifierReset();
    }

    // Draws the frame with every line rendered afresh, then again from the kept lines.
    void expectFrame(const std::function<void()>& draw, const char* hash, const char* what)
    {
        forgetRenderedText();
        draw();
        EXPECT_EQ(screenHash(), hash) << what << ", rendered afresh";
        draw();
        EXPECT_EQ(screenHash(), hash) << what << ", from the kept lines";
    }
};

} // namespace

TEST_F(FramesTest, ReferenceFramesAreDrawnPixelForPixelAsBefore)
{
    auto compose = [] { composeFrame(game); };
    expectFrame(compose, "c0b21820e8506304", "title, with the Logros button");
    deal(2, 0);
    expectFrame(compose, "9815f08578017baa", "two players");
    deal(2, 1);
    expectFrame(compose, "261dfbb7d3cf0fb9", "two players with the tally lines");
    deal(3, 1);
    expectFrame(compose, "85602e87bfe043a6", "three players with the tally lines");
    deal(4, 1);
    expectFrame(compose, "f21594a990aa987b", "four players with the tally lines");
    deal(2, 0);
    expectFrame([] { showTimedMessage(game, Message::LastDeal, "Ultimas cartas.", 0); }, "3068fc24eade6294",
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
    HandPoints points = scoreHand(game, NullView);
    expectFrame(
        [&] {
            showHandSummary(game, points, nullptr, 0);
            writeMessage(Message::Winner, "Ha ganado el jugador de la derecha.");
        },
        "560a2d7ad53234c8", "the last hand's summary and the winner");
}

TEST_F(FramesTest, ABannerMidAnimationIsDrawnAsBefore)
{
    deal(2, 0);
    notifierInit(canvas.screen);
    notifierSetClock(fixedClock);
    fixedNow = 1000;
    composeFrame(game);
    notifierPush(11, 10, "100 por 100 legal.", "No has robado nada en una ronda.");
    struct Moment { Uint32 now; const char* hash; } moments[] = {
        {1100, "0c8b20bc00a788e4"}, {1300, "64f7a4438311bdc8"}, {4200, "2be78fa488afb901"}};
    for (const Moment& m : moments) {
        fixedNow = m.now;
        composeFrame(game);
        EXPECT_EQ(screenHash(), m.hash) << "at " << m.now << " ms";
        composeFrame(game);
        EXPECT_EQ(screenHash(), m.hash) << "at " << m.now << " ms, again";
    }
}
