// The notification overlay: phase times, the queue, splitting descriptions, and the
// banner's pixels on a dummy-driver screen at every phase boundary, with a fake clock.
#include "support.h"

namespace {

// Shared by all tests in this file, so SetUp puts it back to 0. The notifier reads it through
// fakeClock, and time moves when a test assigns it.
uint32_t fakeNow = 0;
uint32_t fakeClock()
{
    return fakeNow;
}

struct Rgb {
    int r, g, b;
};
const Rgb Background{0, 0, 255};
const Rgb BoxColour{101, 143, 101};
const Rgb BadgeLight{127, 165, 127};
const Rgb EdgeDark{81, 113, 81};

// Covers the queue and its timing without a screen; Overlay adds one for the pixel tests.
class Notifier : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        fakeNow = 0;
        notifierSetClock(fakeClock);
    }

    // The queue must not be empty, since front() on an empty container is undefined. Callers push
    // first or assert the size.
    const Notification& head()
    {
        return notifierState().queue.front();
    }
};

// The ends are offsets from start, not clock values, so a push at 777 does not shift them. Rising
// and growing take 150 each, a heading adds 2150, a description line another 2150, and sinking
// 200: 300 + 2150 + 2150 + 200 = 4800. A null text counts as an empty one.
TEST_F(Notifier, PhaseEndsDependOnWhichTextsArePresent)
{
    const struct {
        const char* title;
        const char* description;
        uint32_t titleEnd, textEnd, sinkEnd;
    } cases[] = {
        {"Title", "Text", 2450, 4600, 4800}, {"Login... Ann", "", 2450, 2450, 2650}, {nullptr, nullptr, 300, 300, 500},
        {"", "Text", 300, 2450, 2650},       {"Title", nullptr, 2450, 2450, 2650},
    };
    for (const auto& c : cases) {
        // Leaves the new notification at the head, where head() reads it.
        notifierState().queue.clear();
        fakeNow = 777;
        notifierPush(1, 10, c.title, c.description);
        ASSERT_EQ(notifierState().queue.size(), 1u);
        EXPECT_EQ(head().start, 777u);
        EXPECT_EQ(head().riseEnd, 150u);
        EXPECT_EQ(head().growEnd, 300u);
        EXPECT_EQ(head().titleEnd, c.titleEnd);
        EXPECT_EQ(head().textEnd, c.textEnd);
        EXPECT_EQ(head().sinkEnd, c.sinkEnd);
    }
}

TEST(SplitDescription, AtTheLastBlankFromPosition48Down)
{
    const std::string noBlank(60, 'x');
    const struct {
        std::string text, line1, line2;
    } cases[] = {
        {"Has ganado dejando a tus rivales con 5 puntos o menos.", "Has ganado dejando a tus rivales con 5 puntos o",
         "menos."},
        {std::string(48, 'a'), std::string(48, 'a'), ""},
        {"", "", ""},
        {std::string(48, 'a') + " tail", std::string(48, 'a'), "tail"},  // blank at 48
        {std::string(47, 'a') + "  tail", std::string(47, 'a') + " ", "tail"},
        {" " + noBlank, "", ""},  // position 0 is not examined
        {noBlank, "", ""},
        {"a " + std::string(100, 'b') + " c", "a", std::string(100, 'b') + " c"},  // line 2 not wrapped
    };
    for (const auto& c : cases) {
        // Preset so that a result left unassigned would show, above all in the rows that expect
        // empty lines.
        std::string line1 = "old", line2 = "old";
        splitDescription(c.text.c_str(), line1, line2);
        EXPECT_EQ(line1, c.line1) << c.text;
        EXPECT_EQ(line2, c.line2) << c.text;
    }
}

TEST_F(Notifier, LoginGreetingStartsWithTheFirstDrawnFrame)
{
    expState().userName = "Ann Lee";
    fakeNow = 100;
    // Installing the notifier pushes the greeting at once, so the user name has to be set before
    // this call.
    expSetNotifier(notifierPush);
    ASSERT_EQ(notifierState().queue.size(), 1u);
    EXPECT_EQ(head().heading, "Login... Ann Lee");
    EXPECT_EQ(head().line1, "");
    EXPECT_EQ(head().sinkEnd, 2650u);
    // The greeting was pushed at 100 and lasts 2650. Without the restart it would have run out by
    // 5000, before anyone saw it.
    fakeNow = 5000;
    notifierDraw();
    EXPECT_EQ(head().start, 5000u);
    fakeNow = 6000;  // a later first push no longer restarts anything
    notifierDraw();
    EXPECT_EQ(head().start, 5000u);
}

TEST_F(Notifier, QueueShowsOneAtATimeAndRestartsTheNextClock)
{
    notifierPush(1, 0, "A", "");
    notifierPush(2, 0, "B", "");
    notifierPush(3, 0, "C", "");
    notifierDraw();  // first frame at 0
    fakeNow = 2649;
    notifierDraw();
    EXPECT_EQ(head().heading, "A");
    // A heading without a description lasts 2650. The draw that removes A also sets B's start to
    // the current time, so waiting in the queue costs B nothing.
    fakeNow = 2650;
    notifierDraw();
    ASSERT_EQ(notifierState().queue.size(), 2u);
    EXPECT_EQ(head().heading, "B");
    EXPECT_EQ(head().start, 2650u);
    // One draw removes at most one notification: B is 7350 old and goes, while C gets its full
    // time from 10000.
    fakeNow = 10000;  // a long pause: B finishes at once, C starts now
    notifierDraw();
    EXPECT_EQ(head().heading, "C");
    EXPECT_EQ(head().start, 10000u);
}

TEST_F(Notifier, InvisibleOverlayDiscardsOneNotificationPerDraw)
{
    notifierPush(1, 0, "A", "a");
    notifierPush(2, 0, "B", "b");
    notifierSetVisible(0);
    // The clock stands still at 0, so it is the hidden state and not elapsed time that removes the
    // head.
    notifierDraw();
    EXPECT_EQ(notifierState().queue.size(), 1u);
    notifierDraw();
    EXPECT_TRUE(notifierState().queue.empty());
}

// A dummy-driver 320x240 16-bit screen filled with a blue background before each draw.
class Overlay : public Notifier {
protected:
    void SetUp() override
    {
        Notifier::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        screen = SDL_SetVideoMode(320, 240, 16, 0);
        ASSERT_NE(screen, nullptr);
        notifierInit(screen);
    }

    // The overlay lets go of its surfaces while SDL is still running. The screen belongs to SDL,
    // which frees it in SDL_Quit, so it is not freed here.
    void TearDown() override
    {
        notifierReset();
        SDL_Quit();
        Notifier::TearDown();
    }

    // Clears the screen before drawing, so that each check sees this frame alone and nothing left
    // from an earlier one.
    void drawAt(uint32_t tick)
    {
        SDL_FillRect(screen, nullptr, mapped(Background));
        fakeNow = tick;
        notifierDraw();
    }

    // Uses the screen's own format, so a colour loses the same low bits here as on the 16-bit
    // screen and can be compared exactly.
    Uint32 mapped(Rgb c)
    {
        return SDL_MapRGB(screen->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b));
    }

    // The pitch counts bytes and a pixel takes two, hence the division. There is no bounds check:
    // x must be in 0-319 and y in 0-239.
    Uint32 pixel(int x, int y)
    {
        return static_cast<const Uint16*>(screen->pixels)[y * screen->pitch / 2 + x];
    }

    bool is(int x, int y, Rgb c)
    {
        return pixel(x, y) == mapped(c);
    }

    // A range instead of an exact match, which allows for rounding to 16 bits. The background, box
    // and badge colours all have red below 180, so none of them passes for text.
    bool yellowish(int x, int y)
    {
        Uint8 r, g, b;
        SDL_GetRGB(pixel(x, y), screen->format, &r, &g, &b);
        return r > 180 && g > 180 && b < 120;
    }

    // Whether any text pixel lies in rows top..bottom (inclusive) of the text column.
    bool textInRows(int top, int bottom)
    {
        // Columns 50-289 lie inside the steady box, which spans 24 to 295.
        for (int y = top; y <= bottom; ++y)
            for (int x = 50; x < 290; ++x)
                if (yellowish(x, y))
                    return true;
        return false;
    }

    bool untouched()
    {
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                if (!is(x, y, Background))
                    return false;
        return true;
    }

    SDL_Surface* screen = nullptr;
};

TEST_F(Overlay, EveryPhaseBoundaryDrawsItsBanner)
{
    // Pushed at 1 but first drawn at 1000, so the start checked below can come from the first
    // frame alone.
    fakeNow = 1;
    notifierPush(3, 40, "Lider.", "Gana una partida jugando en pareja con el companero de siempre.");
    ASSERT_EQ(head().line2, "companero de siempre.");
    const uint32_t t0 = 1000;

    drawAt(t0);  // e = 0: the clock restarts at the first frame; the badge is below the screen
    EXPECT_EQ(head().start, t0);
    EXPECT_TRUE(untouched());

    // The badge climbs 30 rows in 150 ticks, from 240 to 210. After 149 ticks it has climbed 29,
    // one row short of its final place.
    drawAt(t0 + 149);  // badge at (148, 211)
    EXPECT_TRUE(is(158, 211, BadgeLight));
    EXPECT_TRUE(is(148, 211, Background));  // a magenta corner is transparent
    EXPECT_TRUE(is(158, 234, EdgeDark));
    EXPECT_TRUE(is(158, 210, Background));

    // The cap sits 22 columns right of the badge's left edge, 148 + 22 = 170, so there is no room
    // for a box between them yet.
    drawAt(t0 + 150);  // growth starts: bx = 148, no box yet, cap at 170
    EXPECT_TRUE(is(158, 210, BadgeLight));
    EXPECT_TRUE(is(170, 211, BoxColour));
    EXPECT_TRUE(is(171, 211, Background));
    EXPECT_TRUE(is(171, 212, EdgeDark));

    // In 150 ticks the badge moves 124 columns left, from 148 to 24: 149 * 124 / 150 gives 123 in
    // whole numbers. The cap moves as far to the right, from 170 to 293, and the box fills the
    // gap.
    drawAt(t0 + 299);  // d = 123, bx = 25: the box spans 47 to 292, the cap 293-294
    EXPECT_TRUE(is(35, 210, BadgeLight));
    EXPECT_TRUE(is(47, 210, BoxColour));  // the box's exact ends, seen through keyed corners
    EXPECT_TRUE(is(292, 210, BoxColour));
    EXPECT_TRUE(is(293, 210, Background));
    EXPECT_TRUE(is(49, 215, BoxColour));
    EXPECT_TRUE(is(292, 215, BoxColour));
    EXPECT_TRUE(is(294, 215, EdgeDark));
    EXPECT_TRUE(is(295, 215, Background));
    EXPECT_TRUE(is(100, 209, Background));
    EXPECT_TRUE(is(100, 234, Background));

    drawAt(t0 + 300);  // title phase: steady box 24-295, heading only
    EXPECT_TRUE(is(34, 210, BadgeLight));
    EXPECT_TRUE(is(24, 210, Background));
    EXPECT_TRUE(is(295, 215, EdgeDark));
    EXPECT_TRUE(is(296, 215, Background));
    EXPECT_TRUE(is(280, 230, BoxColour));
    EXPECT_TRUE(textInRows(208, 217));
    EXPECT_FALSE(textInRows(219, 233));

    // The last tick of the title phase; the description must not appear early.
    drawAt(t0 + 2449);
    EXPECT_FALSE(textInRows(219, 233));

    drawAt(t0 + 2450);  // text phase: two lines
    EXPECT_TRUE(textInRows(208, 217));
    EXPECT_TRUE(textInRows(219, 233));

    drawAt(t0 + 4599);
    EXPECT_TRUE(textInRows(219, 233));

    drawAt(t0 + 4600);  // sinking from y = 210
    EXPECT_TRUE(is(280, 210, BoxColour));
    EXPECT_TRUE(is(280, 209, Background));

    // Sinking covers 30 rows in 200 ticks: 199 * 30 / 200 gives 29, and 210 + 29 = 239.
    drawAt(t0 + 4799);  // y = 239: one row left
    EXPECT_TRUE(is(280, 239, BoxColour));
    EXPECT_TRUE(is(280, 238, Background));

    drawAt(t0 + 4800);  // finished: removed, nothing drawn
    EXPECT_TRUE(untouched());
    EXPECT_TRUE(notifierState().queue.empty());
    // Drawing with an empty queue must work too and leave the screen alone.
    drawAt(t0 + 5000);
    EXPECT_TRUE(untouched());
}

TEST_F(Overlay, NextNotificationRisesOnlyAfterTheFirstIsRemoved)
{
    notifierPush(1, 0, "A", "");
    notifierPush(2, 0, "B", "");
    drawAt(0);
    // B's clock starts in this call although nothing of it is drawn, so 149 ticks later its badge
    // is at row 211.
    drawAt(2650);  // A removed in this call: nothing drawn
    EXPECT_TRUE(untouched());
    drawAt(2650 + 149);
    EXPECT_TRUE(is(158, 211, BadgeLight));
}

TEST_F(Overlay, SinkShowsTheHeadingWhenTheDescriptionHasNoLine)
{
    notifierPush(1, 0, "Head", std::string(60, 'x').c_str());
    // Sixty characters without a blank give no line, so the text phase has no length and ends with
    // the title phase at 2450.
    ASSERT_EQ(head().textEnd, 2450u);
    drawAt(0);
    drawAt(2450);  // no text phase: sinking at y = 210 with the heading
    EXPECT_TRUE(is(280, 210, BoxColour));
    EXPECT_TRUE(textInRows(208, 222));
}

TEST_F(Overlay, EmptyHeadingSkipsTheTitlePhase)
{
    notifierPush(1, 0, "", "Only a description");
    drawAt(0);
    // Both title and growth end at 300. At 299 no text may show yet, and one tick later the
    // description takes the heading's rows.
    drawAt(299);
    EXPECT_FALSE(textInRows(200, 239));
    drawAt(300);
    EXPECT_TRUE(textInRows(208, 217));
}

TEST_F(Overlay, ReleasedOverlayDrawsNothing)
{
    notifierPush(1, 0, "A", "a");
    // The queue keeps its entry, so the draws below run with a notification but without images.
    // TearDown then resets an overlay that has already been released.
    notifierRelease();
    EXPECT_EQ(notifierState().badge, nullptr);
    EXPECT_EQ(notifierState().cap, nullptr);
    drawAt(0);
    drawAt(1000);
    EXPECT_TRUE(untouched());
}

TEST_F(Overlay, TextHelperSkipsNullEmptyAndFontlessTexts)
{
    SDL_FillRect(screen, nullptr, mapped(Background));
    TTF_Font* font = notifierState().font;
    ASSERT_NE(font, nullptr);
    drawNotifierText(screen, nullptr, 10, 10, 255, 255, 0, font);
    drawNotifierText(screen, "", 10, 10, 255, 255, 0, font);
    drawNotifierText(screen, "Exp", 10, 10, 255, 255, 0, nullptr);
    drawNotifierText(nullptr, "Exp", 10, 10, 255, 255, 0, font);
    EXPECT_TRUE(untouched());
    // The same call with nothing missing does draw, which shows that the four above were skipped
    // and not merely invisible.
    drawNotifierText(screen, "Exp", 50, 100, 255, 255, 0, font);
    EXPECT_TRUE(textInRows(100, 112));
}

// Derives from Notifier because the SetUp of Overlay would call notifierInit.
class OverlayBeforeInit : public Notifier {};

TEST_F(OverlayBeforeInit, DrawsNothingWithoutATarget)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 16, 0);
    ASSERT_NE(screen, nullptr);
    SDL_FillRect(screen, nullptr, 0);
    notifierPush(1, 10, "Title", "Text");
    // One or more ticks from the rise, title, text and sink phases, so each of these drawing paths
    // meets the missing target.
    for (uint32_t tick : {0u, 149u, 300u, 2500u, 4700u}) {
        fakeNow = tick;
        notifierDraw();
    }
    const Uint16* pixels = static_cast<const Uint16*>(screen->pixels);
    EXPECT_TRUE(std::all_of(pixels, pixels + screen->pitch / 2 * 240, [](Uint16 p) { return p == 0; }));
    // The first draw at 0 fixed the start, so a notification with both texts ends at 4800.
    fakeNow = 4800;  // the queue still runs on
    notifierDraw();
    EXPECT_TRUE(notifierState().queue.empty());
    // SDL was started in the test body and this fixture has no TearDown for it, so it is shut down
    // here.
    SDL_Quit();
}

}  // namespace
