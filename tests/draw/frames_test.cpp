// Reference frames: whole frames of the title, of matches with and without the tally
// lines, of a held message and of a computer move, each hashed and compared with the
// hash of the same frame as the game has always drawn it. Any pixel that moves fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/shell.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "game/deal.h"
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

class FramesTest : public ::testing::Test {
protected:
    void SetUp() override { openTestScreen(); }
};

} // namespace

TEST_F(FramesTest, ReferenceFramesAreDrawnPixelForPixelAsBefore)
{
    composeFrame(game);
    EXPECT_EQ(screenHash(), "111bebcc38da901d") << "title";
    deal(2, 0);
    composeFrame(game);
    EXPECT_EQ(screenHash(), "9815f08578017baa") << "two players";
    deal(3, 1);
    composeFrame(game);
    EXPECT_EQ(screenHash(), "85602e87bfe043a6") << "three players with the tally lines";
    deal(4, 1);
    composeFrame(game);
    EXPECT_EQ(screenHash(), "f21594a990aa987b") << "four players with the tally lines";
    deal(2, 0);
    showTimedMessage(game, Message::LastDeal, "Ultimas cartas.", 0);
    EXPECT_EQ(screenHash(), "56038b5850cf96e3") << "a held message";
    deal(3, 0);
    game.currentPlayer = 1;
    game.table.slots[0].selected = 1;
    game.table.slots[2].selected = 1;
    game.hands[1].slots[1].selected = 1;
    composeFrame(game);
    EXPECT_EQ(screenHash(), "ef3eb6d316180c02") << "a computer move shown";
}
