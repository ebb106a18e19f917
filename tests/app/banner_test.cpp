// The achievement banner over frames that do not change: over a held frame it moves
// without a trail (the frame under it is put back at every step and once it has gone);
// over a match, pass after pass, only its rows are drawn again, and they are those a
// whole new frame would show; and nothing written over a shown frame reaches its rows.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "achievements/internal/notifier.h"
#include "app/presenter.h"
#include "app/session.h"
#include "app/view.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/layout.h"
#include "draw/scene.h"
#include "draw/text.h"
#include "game/deal.h"
#include "tests/support/test_screen.h"

namespace {

std::vector<Uint8> rowsOf(int top, int bottom)
{
    SDL_Surface* s = canvas.screen;
    size_t rowBytes = size_t(s->w) * s->format->BytesPerPixel;
    std::vector<Uint8> rows;
    for (int y = top; y < bottom; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        rows.insert(rows.end(), row, row + rowBytes);
    }
    return rows;
}

std::vector<Uint8> wholeCanvas()
{
    return rowsOf(0, canvas.screen->h);
}

Uint32 now = 0;
Uint32 fixedClock()
{
    return now;
}

// A clock that checks, whenever the banner is about to be drawn, that the banner's rows
// show the held frame as it was, then moves on 48 ms.
const std::vector<Uint8>* heldRows = nullptr;
int drawsOverATrail = 0, draws = 0;
Uint32 checkingClock()
{
    ++draws;
    if (heldRows && rowsOf(notifierTopRow(), 240) != *heldRows)
        ++drawsOverATrail;
    return now += 48;
}

class BannerTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        shell.screenMode = Playing;
        game.settings.playerCount = 2;
        session.random = seededRandom(1);
        newHand(game, shuffledDeck(session.random));
        notifierInit(canvas.screen);
        now = 1000;
        notifierSetClock(fixedClock);
    }
    void TearDown() override
    {
        heldRows = nullptr;
        notifierSetClock(nullptr);
        notifierReset();
        clearPresentations(session);
    }

    // Holds "Ultimas cartas." over the table, as a match does after the last deal, and
    // runs passes' frames over it: the held screen stays, only the banner may move.
    void holdTheLastDeal(int passes)
    {
        Scene scene = sceneOf(game);
        addLine(scene, Message::LastDeal, messageText(Message::LastDeal));
        clearPresentations(session);
        session.holdStepMs = 10;  // held for a second of the presenter's clock, which stands still
        queueScene(session, scene, Hold::LastDeal);
        ASSERT_TRUE(playPresentations(session, 0));
        for (int pass = 0; pass < passes; ++pass)
            refreshFrame(session);
    }
};

}  // namespace

TEST_F(BannerTest, OverAHeldFrameTheBannerLeavesNoTrail)
{
    holdTheLastDeal(1);
    const std::vector<Uint8> held = wholeCanvas();
    const std::vector<Uint8> heldBannerRows = rowsOf(notifierTopRow(), 240);
    notifierPush(11, 10, "100 por 100 legal.", "No has robado nada en una ronda.");
    heldRows = &heldBannerRows;
    draws = drawsOverATrail = 0;
    notifierSetClock(checkingClock);
    // 120 passes of 48 ms: the banner rises, grows, shows both texts, sinks and goes.
    holdTheLastDeal(120);
    EXPECT_GT(draws, 100);
    EXPECT_EQ(drawsOverATrail, 0) << "each step draws the banner over the held frame as it was";
    EXPECT_FALSE(notifierBusy());
    EXPECT_TRUE(wholeCanvas() == held) << "the banner gone, the held frame is whole again";
}

TEST_F(BannerTest, PassAfterPassOnlyTheBannersRowsAreDrawnAndAsANewFrameWouldShowThem)
{
    composeFrame(session);
    notifierPush(11, 10, "100 por 100 legal.", "No has robado nada en una ronda.");
    refreshFrame(session);
    const int top = notifierTopRow();
    Uint32 marker = screenColour(255, 0, 255);
    // Rising, growing, the title, the description, sinking, gone.
    for (Uint32 at : {1100u, 1200u, 1250u, 2000u, 4000u, 4700u, 4750u, 6000u}) {
        SDL_Rect dot = makeRect(5, top - 1, 1, 1);  // just above the banner's rows
        SDL_FillRect(canvas.screen, &dot, marker);
        now = at;
        refreshFrame(session);
        EXPECT_EQ(pixelAt(5, top - 1), marker) << "at " << at << ": the frame above the banner is not drawn again";
        std::vector<Uint8> stepped = rowsOf(top, 240);
        composeFrame(session);  // the same moment as a whole new frame
        EXPECT_TRUE(stepped == rowsOf(top, 240)) << "at " << at << ": the banner's rows as a new frame shows them";
    }
    EXPECT_FALSE(notifierBusy());
}

TEST(BannerRows, NothingWrittenOverAShownFrameReachesTheBannersRows)
{
    openTestScreen();
    const int top = notifierTopRow();
    const int boxHeight = TTF_FontHeight(canvas.font) + 2 * TextBoxPadY + 1;
    for (Message kind : {Message::DealerSweep, Message::LastDeal, Message::NewHand, Message::Winner, Message::Sweep,
                         Message::NoCapture})
        EXPECT_LE(messagePosition(kind).y - TextBoxPadY + boxHeight, top) << "message " << int(kind);
    const int summaryBottom = SummaryTop + 4 + 4 * SummaryRowHeight + 2;  // the heading and three sides
    EXPECT_LE(summaryBottom, top);
}
