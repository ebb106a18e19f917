// The display: the handheld-or-desktop decision, the window's scale, the whole-factor
// copy of the canvas, pointer positions mapped back, full screen and resizing, the
// pointer shown or hidden, the title's key marker, and holds cut short by a close request.
// Each test opens the display itself on SDL's dummy screen.
#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "achievements/internal/notifier.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/images.h"
#include "platform/sdl_display.h"
#include "tests/support/test_screen.h"

namespace {

// Writes a placement as scale@left,top, so that one comparison covers all three: {3, 160, 40}
// gives "3@160,40".
std::string placementText(const Placement& p)
{
    return std::to_string(p.scale) + "@" + std::to_string(p.left) + "," + std::to_string(p.top);
}

// A 16-bit surface of the canvas's kind whose every pixel tells where it is.
SDL_Surface* patternedCanvas()
{
    // The pitch is in bytes and a pixel takes two, hence the halving when a row is addressed.
    // Neighbours differ by 7 across and 331 down, so a copy shifted by a pixel shows up; the
    // values pass 65535 near the bottom and wrap. The caller frees the surface.
    SDL_Surface* canvas = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            static_cast<Uint16*>(canvas->pixels)[y * canvas->pitch / 2 + x] = static_cast<Uint16>(x * 7 + y * 331);
    return canvas;
}

// Works on 16-bit surfaces only, since it steps through the pixels two bytes at a time.
Uint16 pixelOf(SDL_Surface* surface, int x, int y)
{
    return static_cast<Uint16*>(surface->pixels)[y * surface->pitch / 2 + x];
}

}  // namespace

TEST(DisplayRules, TheWindowScaleIsTheLargestThatFitsWithin90PercentOfTheScreen)
{
    // At 1280x800, 90 percent is 1152x720, and 960x720 just fits: scale 3. At 1366x768 the height
    // allows 691 rows, short of 720, so 2. A screen of 320x240 has no room even for one but still
    // gets 1, and the largest screen would take 32 but is held at 16.
    struct Case {
        int w, h, scale;
    } cases[] = {
        {1280, 800, 3}, {1920, 1080, 4}, {1366, 768, 2},  {1024, 768, 2},   {640, 480, 1},     {800, 600, 2},
        {320, 240, 1},  {0, 0, 1},       {3840, 2160, 8}, {7680, 4320, 16}, {15360, 8640, 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowScaleFor(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(DisplayRules, AHandheldIsA320x240ScreenOrWhatTheSettingSaysOrTheConsolesCardWhenTheSizeIsUnknown)
{
    // The setting comes first, then the screen's size if it is known; the card counts only at 0x0.
    // An empty setting is the same as none, and both sides must match: 640x240 and 320x480 are not
    // handhelds.
    struct Case {
        int w, h;
        const char* setting;
        bool card;
        bool handheld;
    } cases[] = {
        {320, 240, nullptr, false, true},  {1280, 800, nullptr, false, false},   {1280, 800, nullptr, true, false},
        {640, 240, nullptr, false, false}, {320, 480, nullptr, false, false},    {0, 0, nullptr, false, false},
        {0, 0, nullptr, true, true},       {1280, 800, "handheld", false, true}, {320, 240, "desktop", true, false},
        {0, 0, "desktop", true, false},    {320, 240, "", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isHandheld(c.w, c.h, c.setting, c.card), c.handheld)
            << c.w << "x" << c.h << " " << (c.setting ? c.setting : "-") << (c.card ? " with the SD card" : "");
}

TEST(DisplayRules, TheScaleSettingIsAWholeNumberFrom1To16)
{
    struct Case {
        const char* text;
        bool valid;
        int scale;
    } cases[] = {
        {"1", true, 1},   {"3", true, 3},    {"16", true, 16}, {"0", false, 0}, {"17", false, 0},
        {"-2", false, 0}, {"abc", false, 0}, {"3x", false, 0}, {"", false, 0},  {"2.5", false, 0},
    };
    for (const Case& c : cases) {
        // Starts from a value no case expects, so a refused text can be seen to leave the caller's
        // number as it was.
        int scale = -1;
        EXPECT_EQ(readScaleSetting(c.text, scale), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(scale, c.valid ? c.scale : -1) << '"' << c.text << '"';
    }
}

TEST(DisplayRules, TheFrameIsCentredAndPointerPositionsMappedBack)
{
    // The margins are half of what is left over: 1000x800 holds 960x720, leaving 40 across and 80
    // down, so 20 and 40. 639x479 is one pixel short of scale 2 each way; at 1 the odd leftovers
    // of 319 and 239 round down to 159 and 119.
    struct Fit {
        int w, h;
        const char* placement;
    } fits[] = {
        {960, 720, "3@0,0"}, {1280, 800, "3@160,40"},  {1000, 800, "3@20,40"},
        {320, 240, "1@0,0"}, {1920, 1080, "4@320,60"}, {639, 479, "1@159,119"},
    };
    for (const Fit& f : fits)
        EXPECT_EQ(placementText(fitCanvas(f.w, f.h)), f.placement) << f.w << "x" << f.h;

    // The frame covers x from 160 to 1119 and y from 40 to 759. (610, 295) maps to (450 / 3, 255 /
    // 3) = (150, 85). The point one pixel to the left matters because -1 / 3 is 0 in whole
    // numbers: it has to be turned away before dividing. One coordinate outside makes both
    // OffCanvas.
    Placement full = {3, 160, 40};
    struct Point {
        int x, y, cx, cy;
    } points[] = {
        {160, 40, 0, 0},
        {162, 42, 0, 0},
        {163, 43, 1, 1},
        {610, 295, 150, 85},
        {1119, 759, 319, 239},
        {159, 40, OffCanvas, OffCanvas},
        {160, 39, OffCanvas, OffCanvas},
        {1120, 300, OffCanvas, OffCanvas},
        {500, 760, OffCanvas, OffCanvas},
        {0, 0, OffCanvas, OffCanvas},
    };
    for (const Point& p : points) {
        int x = p.x, y = p.y;
        toCanvasPoint(full, x, y);
        EXPECT_EQ(x, p.cx) << p.x << "," << p.y;
        EXPECT_EQ(y, p.cy) << p.x << "," << p.y;
    }
}

TEST(DisplayRules, TheScaledCopyRepeatsEveryPixelAndStaysInsideItsTarget)
{
    SDL_Surface* canvas = patternedCanvas();
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 800, 16, 0xF800, 0x07E0, 0x001F, 0);
    // A background other than black shows whether the copy writes outside its frame.
    SDL_FillRect(screen, nullptr, 0xABCD);
    std::vector<Uint32> colours;
    makeColourTable(canvas->format, screen, colours);
    EXPECT_TRUE(colours.empty()) << "alike formats need no table";
    scaleCanvas(canvas, screen, Placement{3, 160, 40}, colours);
    int wrong = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1280; ++x) {
            // Every screen pixel is checked: those in the frame against the canvas pixel they
            // repeat, a block of 3 by 3 for each, and those around it against the background.
            bool inFrame = x >= 160 && x < 1120 && y >= 40 && y < 760;
            Uint16 expected = inFrame ? pixelOf(canvas, (x - 160) / 3, (y - 40) / 3) : 0xABCD;
            wrong += pixelOf(screen, x, y) != expected ? 1 : 0;
        }
    EXPECT_EQ(wrong, 0);

    // A frame larger than its target: only whole canvas pixels inside the target are copied.
    SDL_Surface* small = SDL_CreateRGBSurface(SDL_SWSURFACE, 500, 400, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_FillRect(small, nullptr, 0xABCD);
    // Column 17 is the first that lies wholly inside, starting at -50 + 51 = 1, and row 11 starts
    // at -31 + 33 = 2. At the other side column 182 ends at 498 and row 142 at 397. The strips of
    // one or two pixels left at the edges keep the background.
    scaleCanvas(canvas, small, Placement{3, -50, -31}, colours);
    EXPECT_EQ(pixelOf(small, 0, 0), 0xABCD) << "a canvas pixel cut by the edge is left out";
    EXPECT_EQ(pixelOf(small, 1, 2), pixelOf(canvas, 17, 11));
    EXPECT_EQ(pixelOf(small, 498, 397), pixelOf(canvas, 182, 142));
    EXPECT_EQ(pixelOf(small, 499, 399), 0xABCD);
    SDL_FreeSurface(small);

    // A 32-bit screen: the colours SDL itself gives the 16-bit frame, pixel for pixel.
    SDL_Surface* deep = SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 800, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_Surface* bySdl = SDL_CreateRGBSurface(SDL_SWSURFACE, 1280, 800, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    // The depths differ now, so the table has an entry for each of the 65536 values a canvas pixel
    // can have.
    makeColourTable(canvas->format, deep, colours);
    ASSERT_EQ(colours.size(), 65536u);
    SDL_FillRect(deep, nullptr, 0);
    // The background from the first part has to go: SDL would convert it along with the frame,
    // while the border of the other surface is black.
    SDL_FillRect(screen, nullptr, 0);
    scaleCanvas(canvas, deep, Placement{3, 160, 40}, colours);
    // Two ways to the same picture: one converts through the table while scaling, the other scales
    // in 16 bits and leaves the conversion to SDL. The bytes must agree over the whole surface.
    scaleCanvas(canvas, screen, Placement{3, 160, 40}, {});
    SDL_BlitSurface(screen, nullptr, bySdl, nullptr);
    EXPECT_EQ(std::memcmp(deep->pixels, bySdl->pixels, static_cast<size_t>(deep->pitch) * deep->h), 0);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(deep);
    SDL_FreeSurface(screen);
    SDL_FreeSurface(canvas);
}

// The colour table, made from SDL's conversion of each channel's values, against SDL's
// conversion of every 16-bit pixel value, for the depths and layouts of X screens.
TEST(DisplayRules, TheColourTableHoldsTheColoursSdlItselfGivesEveryCanvasPixel)
{
    // 256 by 256 gives every 16-bit value a pixel of its own: value v stands at row v / 256 and
    // column v % 256, so 4660 is at row 18, column 52. One blit then has SDL convert them all.
    SDL_Surface* every = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, 16, 0xF800, 0x07E0, 0x001F, 0);
    for (int value = 0; value < 65536; ++value)
        static_cast<Uint16*>(every->pixels)[(value / 256) * every->pitch / 2 + value % 256] =
            static_cast<Uint16>(value);
    // The layouts vary the order of the channels, add alpha bits, and give channels five or ten
    // bits. Those of 16 bits need a table too, because their masks differ from the canvas's
    // although the depth is the same.
    struct Format {
        int bits;
        Uint32 r, g, b, a;
    } formats[] = {{32, 0xFF0000, 0xFF00, 0xFF, 0},          {32, 0xFF, 0xFF00, 0xFF0000, 0},
                   {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {16, 0x7C00, 0x03E0, 0x001F, 0},
                   {16, 0x001F, 0x07E0, 0xF800, 0},          {32, 0x3FF00000, 0xFFC00, 0x3FF, 0}};
    for (const Format& f : formats) {
        SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, f.bits, f.r, f.g, f.b, f.a);
        ASSERT_NE(target, nullptr);
        std::vector<Uint32> colours;
        makeColourTable(every->format, target, colours);
        ASSERT_EQ(colours.size(), 65536u) << f.bits << " bits, red " << f.r;
        SDL_BlitSurface(every, nullptr, target, nullptr);
        int wrong = 0;
        for (int value = 0; value < 65536; ++value) {
            const Uint8* at = static_cast<const Uint8*>(target->pixels) + (value / 256) * target->pitch +
                              (value % 256) * target->format->BytesPerPixel;
            // A pixel is read at its own width; taking four bytes from a 16-bit target would mix
            // in its neighbour.
            Uint32 bySdl = f.bits == 32 ? *reinterpret_cast<const Uint32*>(at) : *reinterpret_cast<const Uint16*>(at);
            wrong += colours[value] != bySdl ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0) << f.bits << " bits, red " << f.r;
        SDL_FreeSurface(target);
    }
    SDL_FreeSurface(every);
}

namespace {

// The base's SetUp is replaced by an empty one, so a test has no display until it calls open().
// TearDown undoes what open() did, and may run twice in a test that opens several displays in
// turn.
class DisplayTest : public ScreenTest {
protected:
    void SetUp() override {}  // each test opens the display its own way
    // Opens the display as the program does (device and scale settings as given, null
    // for unset), then the font and the pictures, and resets the game and the shell.
    void open(const char* device, const char* scale)
    {
        // SDL chooses its video driver when video starts, so the variable must be set before the
        // display is opened.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ScreenRequest request;
        request.device = device ? device : "";
        request.scale = scale ? scale : "";
        // The font is opened by a relative path, which works only from the resources directory.
        ASSERT_EQ(chdir(MORLAVIA_RESOURCES_DIR), 0);
        ASSERT_TRUE(openDisplay(request));
        TTF_Init();
        canvas.font = TTF_OpenFont("data/pixelberry.ttf", 8);
        ASSERT_NE(canvas.font, nullptr);
        // Null is success here.
        ASSERT_EQ(loadImages(), nullptr);
        resetForTest();
    }

    // The font may be null if open() stopped early. Clearing the pointer after closing keeps a
    // second run from closing it again.
    void TearDown() override
    {
        releaseImages();
        if (canvas.font)
            TTF_CloseFont(canvas.font);
        canvas.font = nullptr;
        closeDisplay();
    }

    // The video surface shows the canvas at the display's placement, black around it.
    static bool showsCanvas()
    {
        // Goes through the window and maps each pixel back to the canvas, so it checks the scaled
        // frame and the border in one pass. A pixel that maps nowhere must be 0. The video surface
        // has to be 16-bit, as pixelOf reads it.
        const Placement& at = display.placement;
        SDL_Surface* video = display.video;
        for (int y = 0; y < video->h; ++y)
            for (int x = 0; x < video->w; ++x) {
                int cx = x, cy = y;
                toCanvasPoint(at, cx, cy);
                Uint16 expected = cx == OffCanvas ? 0 : pixelOf(canvas.screen, cx, cy);
                if (pixelOf(video, x, y) != expected)
                    return false;
            }
        return true;
    }

    // The event is zeroed first, so only the type, the key and its modifiers are set.
    static SDL_Event key(SDLKey sym, SDLMod mod = KMOD_NONE)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = sym;
        event.key.keysym.mod = mod;
        return event;
    }
};

}  // namespace

TEST_F(DisplayTest, ADesktopWindowShowsTheCanvasScaledWithAPointer)
{
    open("desktop", "3");
    EXPECT_FALSE(display.handheld);
    ASSERT_NE(display.video, nullptr);
    EXPECT_EQ(display.video->w, 960);
    EXPECT_EQ(display.video->h, 720);
    ASSERT_NE(canvas.screen, display.video) << "the game draws into its own canvas";
    EXPECT_EQ(canvas.screen->w, 320);
    EXPECT_EQ(canvas.screen->h, 240);
    EXPECT_EQ(canvas.screen->format->BitsPerPixel, 16);
    // Matching green masks mean the canvas took the window's pixel layout.
    EXPECT_EQ(canvas.screen->format->Gmask, display.video->format->Gmask);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    composeFrame(session);
    EXPECT_TRUE(showsCanvas());

    // The position is in window pixels: 3 * 150 + 2 = 452 is the last column of the block that
    // shows canvas column 150, so it must still map to 150.
    SDL_Event touch = eventOnCanvas(touchRelease(3 * 150 + 2, 3 * 85));
    EXPECT_EQ(touch.button.x, 150);
    EXPECT_EQ(touch.button.y, 85);
    // dispatchSdl is given the window's position unconverted and has to map it itself; a position
    // already mapped would be divided twice.
    dispatchSdl(session, touchRelease(3 * 150 + 2, 3 * 85 + 1));
    EXPECT_EQ(game.settings.playerCount, 3) << "a touch on the players row, three times as far";
}

TEST_F(DisplayTest, TheFullScreenCentresTheFrameOnBlackAndTouchesFollow)
{
    open("desktop", "3");
    display.desktopWidth = 1280;  // the dummy screen cannot tell its size
    display.desktopHeight = 800;
    dispatchSdl(session, key(SDLK_F11));
    EXPECT_TRUE(display.fullscreen);
    EXPECT_EQ(display.video->w, 1280);
    EXPECT_EQ(display.video->h, 800);
    // 1280x800 has room for 3 times the canvas, leaving 320 columns and 80 rows to split between
    // the two sides.
    EXPECT_EQ(placementText(display.placement), "3@160,40");
    composeFrame(session);
    EXPECT_TRUE(showsCanvas());
    // x = 100 lies 60 pixels left of the frame while y = 295 is level with the row at canvas
    // height 85. The touch must be ignored and not moved to the nearest edge, so the count stays
    // at 2.
    dispatchSdl(session, touchRelease(100, 40 + 3 * 85));  // on the border, at the players row's height
    EXPECT_EQ(game.settings.playerCount, 2);
    dispatchSdl(session, touchRelease(160 + 3 * 150, 40 + 3 * 85));
    EXPECT_EQ(game.settings.playerCount, 3);

    // The same key goes back to the window, at the size it had before.
    dispatchSdl(session, key(SDLK_F11));
    EXPECT_FALSE(display.fullscreen);
    EXPECT_EQ(display.video->w, 960);
    EXPECT_EQ(placementText(display.placement), "3@0,0");

    // Both Alt keys are tried, the left one to enter full screen and the right one to leave it.
    dispatchSdl(session, key(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(display.fullscreen);
    EXPECT_EQ(shell.screenMode, Title) << "Alt+Enter is not Return: no match starts";
    dispatchSdl(session, key(SDLK_RETURN, KMOD_RALT));
    EXPECT_FALSE(display.fullscreen);
    EXPECT_EQ(display.video->w, 960);
}

TEST_F(DisplayTest, AResizedWindowCentresTheFrameAtTheScaleThatFits)
{
    open("desktop", "2");
    // The scale asked for at the start does not bind a resized window: 1000x800 has room for 3, so
    // 2 gives way to it and the rest becomes a border.
    SDL_Event resize{};
    resize.type = SDL_VIDEORESIZE;
    resize.resize.w = 1000;
    resize.resize.h = 800;
    dispatchSdl(session, resize);
    EXPECT_EQ(display.video->w, 1000);
    EXPECT_EQ(display.video->h, 800);
    EXPECT_EQ(placementText(display.placement), "3@20,40");
    composeFrame(session);
    EXPECT_TRUE(showsCanvas());
    resizeWindow(100, 50);
    EXPECT_EQ(display.video->w, 320) << "never smaller than the frame";
    EXPECT_EQ(display.video->h, 240);
    EXPECT_EQ(placementText(display.placement), "1@0,0");
}

TEST_F(DisplayTest, TheHandheldDrawsStraightOnItsScreenWithoutAPointer)
{
    // The scale given here has no effect on a handheld, whose screen stays at 320x240.
    open("handheld", "3");
    EXPECT_TRUE(display.handheld);
    EXPECT_EQ(canvas.screen, display.video) << "no copy: the canvas is the screen";
    EXPECT_EQ(canvas.screen->w, 320);
    EXPECT_EQ(canvas.screen->h, 240);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    SDL_keysym f11{};
    f11.sym = SDLK_F11;
    // False tells the caller that the key was not taken as a display key; sent through the usual
    // path it changes nothing either.
    EXPECT_FALSE(handleDisplayKey(f11));
    dispatchSdl(session, key(SDLK_F11));
    EXPECT_FALSE(display.fullscreen);
    // 400 lies beyond the canvas's 320 columns, so any mapping or limiting would show in the
    // result.
    SDL_Event touch = eventOnCanvas(touchRelease(400, 100));
    EXPECT_EQ(touch.button.x, 400) << "the touch screen's positions are left as they come";
}

TEST_F(DisplayTest, TheKeysRowMarkerShowsOnADesktopOnly)
{
    for (const char* device : {"desktop", "handheld"}) {
        open(device, "1");
        composeFrame(session);
        // The title as drawn with no row marked, kept as the reference for counting what the
        // marker changes.
        std::vector<Uint16> unmarked(320 * 240);
        for (int i = 0; i < 320 * 240; ++i)
            unmarked[i] = pixelOf(canvas.screen, i % 320, i / 320);
        shell.titleRow = 1;
        composeFrame(session);
        int changed = 0, outsidePointsRow = 0;
        for (int i = 0; i < 320 * 240; ++i)
            if (pixelOf(canvas.screen, i % 320, i / 320) != unmarked[i]) {
                // The points row's marker belongs at x below 100 and y from 100 to 120. Changes
                // are counted both in all and outside that box, so a marker that is missing and
                // one drawn elsewhere fail separately.
                ++changed;
                int x = i % 320, y = i / 320;
                outsidePointsRow += (x >= 100 || y < 100 || y > 120) ? 1 : 0;
            }
        if (std::string(device) == "desktop")
            EXPECT_GT(changed, 10) << "a marker beside the points row";
        else
            EXPECT_EQ(changed, 0) << "the handheld's title looks as it always has";
        EXPECT_EQ(outsidePointsRow, 0) << device;
        // Closes this display before the next round opens another. The fixture's own call at the
        // end of the test then finds things already released.
        TearDown();
    }
}

namespace {
// The time the notifier sees, in milliseconds; the test moves it by hand, so the banner's stages
// do not depend on how fast the test runs.
Uint32 bannerNow = 0;
Uint32 bannerClock()
{
    return bannerNow;
}
}  // namespace

// A banner moving over a frame that does not change, in a desktop window: only its rows
// are scaled into the window, not again while it stands still, and once it has gone the
// frame under it is shown there again.
TEST_F(DisplayTest, OnADesktopOnlyTheBannersRowsAreScaledAndOnlyWhenTheyChange)
{
    open("desktop", "2");
    // The banner is drawn into the canvas and not into the window, which is why its rows then have
    // to be scaled. The clock is set before the push so that the banner is timed by it.
    notifierInit(canvas.screen);
    notifierSetClock(bannerClock);
    bannerNow = 1000;
    composeFrame(session);
    notifierPush(11, 10, "100 por 100 legal.", "No has robado nada en una ronda.");
    // The notifier counts rows of the canvas; the window shows each of them twice.
    const int top = notifierTopRow() * 2;  // in the window
    Uint16 marker = 0xF81F;
    // Writes a marker straight into the window, at column 7, without touching the canvas. Scaling
    // that row again would overwrite it, so a marker that survives proves the row was left alone.
    // top - 1 is the row just above the banner, and top + 30 lies 15 canvas rows below its top.
    auto mark = [&](int y) { static_cast<Uint16*>(display.video->pixels)[y * display.video->pitch / 2 + 7] = marker; };
    auto marked = [&](int y) { return pixelOf(display.video, 7, y) == marker; };

    bannerNow = 2000;  // the title shows
    refreshFrame(session);
    EXPECT_TRUE(showsCanvas());
    mark(top - 1);
    mark(top + 30);
    bannerNow = 2100;  // the title still shows, standing still
    refreshFrame(session);
    EXPECT_TRUE(marked(top - 1)) << "the rows above the banner are not scaled again";
    EXPECT_TRUE(marked(top + 30)) << "rows that look as they did are not scaled again";
    bannerNow = 4000;  // the description
    refreshFrame(session);
    EXPECT_TRUE(marked(top - 1));
    EXPECT_FALSE(marked(top + 30)) << "the banner's rows changed: scaled into the window";
    // Renewed so that the check after the banner has gone rests on a marker of this stage.
    mark(top - 1);
    bannerNow = 7000;  // gone
    refreshFrame(session);
    EXPECT_TRUE(marked(top - 1));
    // The last marker is replaced by the colour the canvas has there: window column 7 shows canvas
    // column 3. Otherwise the comparison of the whole window would stumble over the test's own
    // mark.
    static_cast<Uint16*>(display.video->pixels)[(top - 1) * display.video->pitch / 2 + 7] =
        pixelOf(canvas.screen, 3, (top - 1) / 2);
    EXPECT_TRUE(showsCanvas()) << "the banner's rows shown once more without it";
    // The canvas after the banner left is compared with one drawn afresh, which shows that the
    // picture under the banner was put back in the canvas too, not only in the window.
    std::vector<Uint16> withoutBanner(320 * 240);
    for (int i = 0; i < 320 * 240; ++i)
        withoutBanner[i] = pixelOf(canvas.screen, i % 320, i / 320);
    composeFrame(session);
    int differ = 0;
    for (int i = 0; i < 320 * 240; ++i)
        differ += withoutBanner[i] != pixelOf(canvas.screen, i % 320, i / 320) ? 1 : 0;
    EXPECT_EQ(differ, 0) << "the frame under the banner, as it was";
    EXPECT_TRUE(showsCanvas());
    // The clock and the notifier's state are shared by the whole program, so they are put back for
    // the tests that follow.
    notifierSetClock(nullptr);
    notifierReset();
}
