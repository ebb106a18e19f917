// Pixel tests of the drawing: cut-corner boxes, the table and hands, the score lines.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "achievements/internal/notifier.h"
#include "app/presenter.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/advice.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/frame.h"
#include "draw/help.h"
#include "draw/images.h"
#include "draw/layout.h"
#include "draw/messages.h"
#include "draw/picturefile.h"
#include "draw/scene.h"
#include "draw/summary.h"
#include "draw/table.h"
#include "draw/text.h"
#include "draw/texts.h"
#include "game/scoring.h"
#include "tests/support/test_screen.h"

namespace {

// Gives each drawing test a black screen, so a pixel that differs from 0 was put there by the
// test. FrameTest builds on it for tests of whole match frames.
class DrawTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Runs after the base set-up because it paints canvas.screen. Later checks compare with 0
        // directly, for instance at the felt's cut corner.
        SDL_FillRect(canvas.screen, nullptr, 0);
    }
};

SDL_Surface* faceOf(const Card& c)
{
    return images.cardFaces[cardIndex(c)];
}

}  // namespace

// The counts prove the shape and the single pixels prove where the gaps are. The large cut takes
// three pixels from each corner, the small cut one, and a box below the smallest size is not drawn
// at all.
TEST_F(DrawTest, RoundedBoxesLeaveTheirCornersOut)
{
    Uint32 red = screenColour(255, 0, 0);
    fillRoundedRect(makeRect(10, 10, 6, 6), red);
    // 6 x 6 is 36 pixels, less 3 at each of the 4 corners: 24.
    EXPECT_EQ(countPixels(10, 10, 6, 6, red), 24);
    // Step 0 looks at the corner pixel itself and step 1 at the pixels next to it: (11,10),
    // (10,11) and (14,15).
    for (int corner : {0, 1}) {  // the corner pixel and its neighbours along both edges
        EXPECT_NE(pixelAt(10 + corner, 10), red);
        EXPECT_NE(pixelAt(10, 10 + corner), red);
        EXPECT_NE(pixelAt(15 - corner, 15), red);
    }
    // The pixel diagonally inside the corner is filled, and so is the third pixel of the top edge,
    // so the cut goes no deeper than three pixels.
    EXPECT_EQ(pixelAt(11, 11), red);
    EXPECT_EQ(pixelAt(12, 10), red);

    // Five pixels a side is one too few for the large cut, and nothing may be painted.
    fillRoundedRect(makeRect(30, 30, 5, 5), red);
    EXPECT_EQ(countPixels(30, 30, 5, 5, red), 0);

    fillSmallRoundedRect(makeRect(50, 50, 4, 4), red);
    // 4 x 4 is 16 pixels, less the 4 corner pixels: 12.
    EXPECT_EQ(countPixels(50, 50, 4, 4, red), 12);
    EXPECT_NE(pixelAt(50, 50), red);
    EXPECT_NE(pixelAt(53, 53), red);
    EXPECT_EQ(pixelAt(51, 50), red);
    EXPECT_EQ(pixelAt(50, 51), red);

    // Three pixels a side is the matching refusal for the small cut.
    fillSmallRoundedRect(makeRect(70, 70, 3, 3), red);
    EXPECT_EQ(countPixels(70, 70, 3, 3, red), 0);
}

TEST_F(DrawTest, TextHasItsShadowOnePixelDownAndRight)
{
    drawText(canvas.screen, "Total: 8", 245, 225, 255, 255, 255);
    Uint32 white = screenColour(255, 255, 255);
    int w = 0, h = 0;
    // The size comes from the same font that draws the line, so the counted area follows the font
    // instead of fixed numbers.
    TTF_SizeText(canvas.font, "Total: 8", &w, &h);
    int whites = countPixels(245, 225, w, h, white);
    EXPECT_GT(whites, 10);
    // Under every fully white pixel whose lower-right neighbour is not white, the
    // shadow shows: some glyph pixel must have a black one there.
    int shadowed = 0;
    for (int y = 225; y < 225 + h; ++y)
        for (int x = 245; x < 245 + w; ++x)
            if (pixelAt(x, y) == white && pixelAt(x + 1, y + 1) == 0)
                ++shadowed;
    EXPECT_GT(shadowed, 0);
    // The given position is the text's top left corner: no white may appear above row 225 or left
    // of column 245.
    EXPECT_EQ(countPixels(0, 0, 320, 225, white), 0);
    EXPECT_EQ(countPixels(0, 0, 245, 240, white), 0);
}

namespace {

// A background for the kept-blend tests: a plain colour, or (colour -1) noise.
void paintBackground(SDL_Surface* surface, int colour, unsigned seed)
{
    // A colour from 0 up is a pixel value already in the surface's own format, not an RGB triple.
    if (colour >= 0) {
        SDL_FillRect(surface, nullptr, static_cast<Uint32>(colour));
        return;
    }
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            // A linear congruential step with unsigned wrap-around, so the same seed repeats the
            // same noise on two surfaces of equal size. The low 8 bits are dropped below because
            // they vary least in such a generator.
            seed = seed * 1103515245u + 12345u;
            SDL_Rect dot = makeRect(x, y, 1, 1);
            SDL_FillRect(surface, &dot, seed >> 8);
        }
}

// The surface's pixels, packed row by row.
std::vector<Uint8> pixelsOf(SDL_Surface* surface)
{
    // Only the visible bytes of a row are copied. The pitch may be longer than the row, and its
    // padding could differ between two surfaces that show the same picture.
    size_t rowBytes = size_t(surface->w) * surface->format->BytesPerPixel;
    std::vector<Uint8> pixels(rowBytes * surface->h);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(pixels.data() + y * rowBytes, static_cast<Uint8*>(surface->pixels) + y * surface->pitch, rowBytes);
    return pixels;
}

// A text line blended straight onto the surface, as SDL_ttf renders it: the shadow, then the line.
void blendTextByHand(SDL_Surface* surface, const char* text, int x, int y, SDL_Color colour)
{
    // This is the reference the kept lines are measured against, so it must stay free of any
    // caching: both surfaces are rendered anew on every call.
    SDL_Color black = {0, 0, 0, 0};
    SDL_Surface* shadow = TTF_RenderText_Blended(canvas.font, text, black);
    SDL_Surface* line = TTF_RenderText_Blended(canvas.font, text, colour);
    // Each blit gets its own rectangle because SDL writes the clipped result back into the one it
    // is given. The shadow goes first so that the line covers it where they meet.
    SDL_Rect shadowAt = makeRect(x + 1, y + 1, 0, 0), lineAt = makeRect(x, y, 0, 0);
    SDL_BlitSurface(shadow, nullptr, surface, &shadowAt);
    SDL_BlitSurface(line, nullptr, surface, &lineAt);
    // TTF_RenderText_Blended hands its surface to the caller, so both are freed here.
    SDL_FreeSurface(shadow);
    SDL_FreeSurface(line);
}

}  // namespace

// A line drawn again and again over many backgrounds, in turn and back again (more than
// it keeps), partly off the screen, and on a screen of another format: every time the
// very pixels of blending it there afresh.
TEST_F(DrawTest, KeptTextLinesGiveThePixelsOfBlendingThemWhereTheyStand)
{
    forgetRenderedText();
    SDL_Surface* deep = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_Surface* expected16 = SDL_ConvertSurface(canvas.screen, canvas.screen->format, SDL_SWSURFACE);
    SDL_Surface* expected32 = SDL_ConvertSurface(deep, deep->format, SDL_SWSURFACE);
    ASSERT_TRUE(deep && expected16 && expected32);
    const int red = int(screenColour(128, 32, 32)), green = int(screenColour(32, 64, 32));
    struct Case {
        SDL_Surface *target, *expected;
        int background, x;
        const char* text;
    } cases[] = {
        {canvas.screen, expected16, red, 245, "Total: 8"},
        {canvas.screen, expected16, green, 245, "Total: 8"},
        {canvas.screen, expected16, red, 245, "Total: 8"},
        {canvas.screen, expected16, -1, 245, "Total: 8"},
        {canvas.screen, expected16, 0, 245, "Total: 8"},
        {canvas.screen, expected16, -2, 245, "Total: 8"},
        {canvas.screen, expected16, green, 245, "Total: 8"},
        {canvas.screen, expected16, red, 300, "Total: 8"},
        {canvas.screen, expected16, red, 12, "Sietes: 3"},
        {deep, expected32, 0x123456, 245, "Total: 8"},
        {deep, expected32, -1, 40, "Total: 8"},
        {canvas.screen, expected16, red, 245, "Total: 8"},
    };
    SDL_Color colours[] = {{255, 255, 255, 0}, {255, 255, 0, 0}};
    int i = 0;
    for (const Case& c : cases)
        for (SDL_Color colour : colours) {
            unsigned seed = c.background == -2 ? 99u : 7u;
            int background = c.background < 0 ? -1 : c.background;
            paintBackground(c.target, background, seed);
            paintBackground(c.expected, background, seed);
            drawText(c.target, c.text, c.x, 220, colour.r, colour.g, colour.b);
            blendTextByHand(c.expected, c.text, c.x, 220, colour);
            EXPECT_TRUE(pixelsOf(c.target) == pixelsOf(c.expected)) << "case " << i << ", colour " << int(colour.b);
            ++i;
        }
    SDL_FreeSurface(expected32);
    SDL_FreeSurface(expected16);
    SDL_FreeSurface(deep);
}

// A dimmed picture drawn over one background and another: each time the pixels of
// blending it there; and a picture of other pixels is not taken for it.
TEST_F(DrawTest, KeptDimmedPicturesGiveThePixelsOfBlendingThemWhereTheyStand)
{
    forgetRenderedText();
    SDL_Surface* expected = SDL_ConvertSurface(canvas.screen, canvas.screen->format, SDL_SWSURFACE);
    // A private copy of the card back, because it is repainted further down and images.cardBack
    // must keep its pixels.
    SDL_Surface* other = SDL_ConvertSurface(images.cardBack, images.cardBack->format, SDL_SWSURFACE);
    ASSERT_TRUE(expected && other);
    // The first and third entries are the same surface with another picture between them, so a
    // kept result is asked for again after a different one was drawn.
    SDL_Surface* pictures[] = {faceOf(card(Coins, 7)), other, faceOf(card(Coins, 7))};
    // Black comes three times with noise and green in between. With three pictures each, the cases
    // run from 0 to 14.
    int backgrounds[] = {0, -1, 0, int(screenColour(32, 64, 32)), 0};
    int i = 0;
    for (int background : backgrounds)
        for (SDL_Surface* picture : pictures) {
            paintBackground(canvas.screen, background, 5);
            paintBackground(expected, background, 5);
            blitDimmedPicture(picture, 90, 40, 60);
            // The expected picture is blended by SDL with the same alpha, 90, at the same place,
            // (40, 60).
            SDL_SetAlpha(picture, SDL_SRCALPHA, 90);
            SDL_Rect at = makeRect(40, 60, 0, 0);
            SDL_BlitSurface(picture, nullptr, expected, &at);
            // Alpha is switched off again because two of the three entries are shared card faces.
            // Left on, it would carry over into the next blitDimmedPicture call and into later
            // tests.
            SDL_SetAlpha(picture, 0, SDL_ALPHA_OPAQUE);
            EXPECT_TRUE(pixelsOf(canvas.screen) == pixelsOf(expected)) << "case " << i;
            ++i;
        }
    // The same surface with other pixels is another picture.
    SDL_FillRect(other, nullptr, screenColour(200, 10, 10));
    // Ground, alpha, place and surface are those of case 13, and only the pixels of the picture
    // have changed. A result kept by the surface's address alone would still show the card back.
    paintBackground(canvas.screen, 0, 5);
    paintBackground(expected, 0, 5);
    blitDimmedPicture(other, 90, 40, 60);
    SDL_SetAlpha(other, SDL_SRCALPHA, 90);
    SDL_Rect at = makeRect(40, 60, 0, 0);
    SDL_BlitSurface(other, nullptr, expected, &at);
    EXPECT_TRUE(pixelsOf(canvas.screen) == pixelsOf(expected)) << "repainted picture";
    SDL_FreeSurface(other);
    SDL_FreeSurface(expected);
}

TEST_F(DrawTest, TableCardsLieInTwoRowsOfSixAndOnlySlotsZeroToElevenShow)
{
    resetForTest();
    setTable({card(Coins, 1), card(Cups, 2), card(Swords, 3), card(Clubs, 4), card(Coins, 5), card(Cups, 6),
              card(Swords, 7), card(Clubs, 8), card(Coins, 9), card(Cups, 10), card(Swords, 1), card(Clubs, 2),
              card(Coins, 3)});
    game.table.slots[3].selected = 1;
    drawTable(game);
    for (int slot = 0; slot < 12; ++slot) {
        int x = 62 + 33 * (slot % 6), y = 70 + 51 * (slot / 6);
        EXPECT_TRUE(showsPicture(faceOf(game.table.slots[slot]), x, y) || slot == 3) << "slot " << slot;
    }
    EXPECT_TRUE(showsPicture(faceOf(game.table.slots[5]), 227, 70));
    EXPECT_TRUE(showsPicture(images.selectionShade, 62 + 33 * 3, 70));
    EXPECT_FALSE(showsPicture(faceOf(game.table.slots[3]), 62 + 33 * 3, 70));
    // Slot 12 has no place on the felt: below the second row there is only felt.
    Uint32 felt = screenColour(0, 128, 0);
    EXPECT_EQ(countPixels(51, 172, 218, 7, felt), 218 * 7);
    EXPECT_EQ(pixelAt(50, 60), 0u);  // the felt's cut corner
    EXPECT_EQ(pixelAt(52, 60), felt);
}

TEST_F(DrawTest, HandsSitInTheirSeatsAndOnlyTheHumansShowTheirFaces)
{
    struct Seat {
        int player;
        int players;
        int x0, y0, dx, dy;
    } seats[] = {
        {1, 2, 123, 1, 34, 0},  {1, 3, 287, 20, 0, 52}, {2, 3, 123, 1, 34, 0},
        {1, 4, 287, 20, 0, 52}, {2, 4, 123, 1, 34, 0},  {3, 4, 1, 65, 0, 52},
    };
    for (const Seat& seat : seats) {
        resetForTest();
        SDL_FillRect(canvas.screen, nullptr, 0);
        game.settings.playerCount = seat.players;
        setHand(0, {card(Coins, 7), card(Cups, 1), card(Clubs, 10)});
        setHand(seat.player, {card(Swords, 2), card(Cups, 3), card(Coins, 4)});
        game.hands[0].slots[1].selected = 1;
        game.hands[seat.player].slots[2].selected = 1;  // the card being played shows
        drawHands(game);
        SCOPED_TRACE("player " + std::to_string(seat.player) + " of " + std::to_string(seat.players));
        EXPECT_TRUE(showsPicture(faceOf(game.hands[0].slots[0]), 123, 190));
        EXPECT_TRUE(showsPicture(images.selectionShade, 157, 190));
        EXPECT_TRUE(showsPicture(faceOf(game.hands[0].slots[2]), 191, 190));
        EXPECT_TRUE(showsPicture(images.cardBack, seat.x0, seat.y0));
        EXPECT_TRUE(showsPicture(images.cardBack, seat.x0 + seat.dx, seat.y0 + seat.dy));
        EXPECT_TRUE(
            showsPicture(faceOf(game.hands[seat.player].slots[2]), seat.x0 + 2 * seat.dx, seat.y0 + 2 * seat.dy));
    }
}

TEST_F(DrawTest, TheCurrentPlayersPanelIsRedAndTheOthersGreen)
{
    Uint32 red = screenColour(128, 32, 32), green = screenColour(32, 64, 32);
    // With four players every seat is taken, so all four panels can be probed.
    game.settings.playerCount = 4;
    setHand(0, {});
    // A point inside each panel that no card covers: human, right, top, left.
    const int probe[4][2] = {{60, 200}, {280, 170}, {10, 30}, {10, 230}};
    // The screen is not cleared between turns. When the turn passes from player 0 to player 1,
    // drawHands has to paint panel 0 green over its own red.
    for (int current = 0; current < 4; ++current) {
        game.currentPlayer = current;
        drawHands(game);
        for (int player = 0; player < 4; ++player)
            EXPECT_EQ(pixelAt(probe[player][0], probe[player][1]), player == current ? red : green)
                << "current " << current << ", panel of player " << player;
    }
}

namespace {

struct ExpectedText {
    std::string text;
    int x, y;
};

// Composes the match screen of an empty table and checks that white text pixels appear
// in every expected text's box and nowhere else. Every seat's label (the human's "TÃº",
// its hand being empty) is expected too, and the words on the human's two controls.
void expectTexts(Session& session, std::vector<ExpectedText> expected)
{
    const GameSettings& settings = session.game.settings;
    for (int seat = 0; seat < settings.playerCount; ++seat) {
        Point at = seatLabelPosition(settings, seat);
        expected.push_back({seatLabel(settings, seat, false), at.x, at.y});
    }
    composeFrame(session);
    Uint32 white = screenColour(255, 255, 255);
    std::vector<SDL_Rect> boxes;
    for (const Area& control : {HintControl, MatchHelpControl})
        boxes.push_back(makeRect(control.left, control.top, control.width, control.height));
    for (const ExpectedText& e : expected) {
        int w = 0, h = 0;
        TTF_SizeText(canvas.font, e.text.c_str(), &w, &h);
        boxes.push_back(makeRect(e.x, e.y, w, h));
        EXPECT_GT(countPixels(e.x, e.y, std::min(w, 320 - e.x), std::min(h, 240 - e.y), white), 0)
            << "no \"" << e.text << "\" at " << e.x << "," << e.y;
    }
    int stray = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            bool inBox = false;
            for (const SDL_Rect& b : boxes)
                inBox = inBox || (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h);
            stray += (!inBox && pixelAt(x, y) == white) ? 1 : 0;
        }
    EXPECT_EQ(stray, 0) << "white pixels outside every expected text";
}

// A match in progress with no cards on the table or in any hand, so the white text of the frame
// can be searched for on its own. Tests choose the player count themselves.
class FrameTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        shell.screenMode = Playing;
        setTable({});
        for (int player = 0; player < 4; ++player) {
            setHand(player, {});
            // Cards, oros and totals differ from player to player, so a line drawn on the wrong
            // side shows a wrong number: player 2 has 12 cards, 2 oros and a total of 6.
            game.tallies[player] = PlayerTally{10 + player, player, 0, 0, 1, 3 * player};
        }
    }
};

}  // namespace

namespace {

// A side's five counter lines with these values, at the side's places.
std::vector<ExpectedText> counters(ScoreSide side, std::vector<int> values)
{
    // The names stand in the order of counterLinePosition's line numbers, and values must follow
    // it too. It needs five entries, since the index is not checked.
    const char* names[5] = {"Cartas: ", "Oros: ", "Sietes: ", "Velos: ", "Escobas: "};
    std::vector<ExpectedText> lines;
    for (int line = 0; line < 5; ++line) {
        Point at = counterLinePosition(side, line);
        lines.push_back({names[line] + std::to_string(values[line]), at.x, at.y});
    }
    return lines;
}

// Takes the left list by value and appends to that copy, so a test can use its totals again after
// adding counters to them.
std::vector<ExpectedText> operator+(std::vector<ExpectedText> a, const std::vector<ExpectedText>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(FrameTest, TwoPlayersShowTwoTotalsAndTheirDetailLines)
{
    game.settings.playerCount = 2;
    std::vector<ExpectedText> totals = {{"Total: 0", 245, 225}, {"Total: 3", 51, 35}};
    expectTexts(session, totals);
    shell.showTallyDetail = 1;
    expectTexts(session,
                totals + counters(ScoreSide::Human, {10, 0, 0, 0, 1}) + counters(ScoreSide::Top, {11, 1, 0, 0, 1}));
}

TEST_F(FrameTest, ThreePlayersShowTheRightAndTopSides)
{
    game.settings.playerCount = 3;
    std::vector<ExpectedText> totals = {{"Total: 0", 245, 225}, {"Total: 3", 275, 2}, {"Total: 6", 51, 35}};
    expectTexts(session, totals);
    shell.showTallyDetail = 1;
    expectTexts(session, totals + counters(ScoreSide::Human, {10, 0, 0, 0, 1}) +
                             counters(ScoreSide::Right, {11, 1, 0, 0, 1}) + counters(ScoreSide::Top, {12, 2, 0, 0, 1}));
}

// With four players the totals are the pairs'; the human side's counters are its pair's
// summed, and each rival's own stand in its own panel.
TEST_F(FrameTest, FourPlayersShowPairSumsAndEachRivalsOwnCounters)
{
    game.settings.playerCount = 4;
    game.tallies[0].cards = 10;
    game.tallies[2].cards = 7;
    std::vector<ExpectedText> totals = {{"Total: 6", 245, 225}, {"Total: 12", 275, 2}};
    expectTexts(session, totals);
    shell.showTallyDetail = 1;
    expectTexts(session, totals + counters(ScoreSide::Human, {17, 2, 0, 0, 2}) +
                             counters(ScoreSide::RightPanel, {11, 1, 0, 0, 1}) +
                             counters(ScoreSide::LeftPanel, {13, 3, 0, 0, 1}));
}

namespace {

// Every score line of the match screen as drawn, and the box it takes with its shadow.
struct DrawnLine {
    ScoreLine line;
    SDL_Rect box;
};

std::vector<DrawnLine> drawnScoreLines(const GameState& game)
{
    // Both functions write into the caller's array and return how many lines they wrote. The
    // totals go in straight after the counters, and the three extra places are for up to one total
    // per side.
    ScoreLine lines[MaxCounterLines + 3];
    int count = counterLines(game, lines);
    count += totalLines(game, lines + count);
    std::vector<DrawnLine> drawn;
    for (int i = 0; i < count; ++i) {
        int w = 0, h = 0;
        TTF_SizeText(canvas.font, lines[i].text, &w, &h);
        // One pixel is added each way for the shadow, which lies one down and one to the right.
        drawn.push_back({lines[i], makeRect(lines[i].at.x, lines[i].at.y, w + 1, h + 1)});
    }
    return drawn;
}

// The text's fully inked pixels, rendered on its own, are white on the screen at its place.
bool shownWhole(const ScoreLine& line)
{
    SDL_Color white = {255, 255, 255, 0};
    // SDL_ttf renders blended text as 32-bit pixels with alpha, which is what allows the Uint32
    // access below. The pitch is in bytes, hence the division by 4.
    SDL_Surface* text = TTF_RenderText_Blended(canvas.font, line.text, white);
    if (!text)
        return false;
    int inked = 0, shown = 0;
    for (int y = 0; y < text->h; ++y)
        for (int x = 0; x < text->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(static_cast<Uint32*>(text->pixels)[y * text->pitch / 4 + x], text->format, &r, &g, &b, &a);
            int sx = line.at.x + x, sy = line.at.y + y;
            // Half-covered edge pixels mix with whatever lies behind them, so only fully opaque
            // ones are sure to come out pure white.
            if (a != 255)
                continue;
            ++inked;
            // The bounds are tested first, so pixelAt is not asked for a place off the screen.
            // Such a pixel counts as inked but not shown, which makes a cut line fail.
            shown += (sx < 320 && sy < 240 && pixelAt(sx, sy) == screenColour(255, 255, 255)) ? 1 : 0;
        }
    SDL_FreeSurface(text);
    // A text without any opaque pixel fails too, instead of passing with 0 equal to 0.
    return inked > 0 && shown == inked;
}

// Boxes that merely touch do not overlap: one ending at column 10 and one starting there share no
// pixel.
bool overlap(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST_F(FrameTest, TallyLinesAreWholeApartFromEachOtherAndInsideTheScreen)
{
    struct Case {
        int players;
        int base;
        size_t lines;
    } cases[] = {
        {2, 0, 12}, {2, 10, 12}, {3, 0, 18}, {3, 10, 18}, {4, 0, 17}, {4, 10, 17},
    };
    for (const Case& c : cases) {
        game.settings.playerCount = c.players;
        shell.showTallyDetail = 1;
        for (int p = 0; p < 4; ++p)  // 0, or two digits on every line (summed in pairs too)
            game.tallies[p] =
                c.base == 0 ? PlayerTally{0, 0, 0, 0, 0, 0}
                            : PlayerTally{c.base + 9 + p, c.base + p, c.base + 1, c.base + 2, c.base + 8, c.base + 9};
        composeFrame(session);
        std::vector<DrawnLine> drawn = drawnScoreLines(game);
        std::string where = std::to_string(c.players) + " players, counters from " + std::to_string(c.base);
        EXPECT_EQ(drawn.size(), c.lines) << where;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const DrawnLine& d = drawn[i];
            EXPECT_TRUE(d.box.x >= 0 && d.box.y >= 0 && d.box.x + d.box.w <= 320 && d.box.y + d.box.h <= 240)
                << where << ": \"" << d.line.text << "\" runs off the screen";
            EXPECT_TRUE(shownWhole(d.line)) << where << ": \"" << d.line.text << "\" is not shown whole";
            for (size_t j = i + 1; j < drawn.size(); ++j)
                EXPECT_FALSE(overlap(d.box, drawn[j].box))
                    << where << ": \"" << d.line.text << "\" and \"" << drawn[j].line.text << "\" overlap";
        }
    }
}

// Only the two selected cards count, 4 + 5 = 9; the 2 of Swords lies beside them unselected.
TEST_F(FrameTest, TheSelectionsSumShowsOnTheHumansTurnOnly)
{
    game.settings.playerCount = 2;
    game.handStart = 0;
    setTable({card(Coins, 4), card(Cups, 5), card(Swords, 2)});
    game.table.slots[0].selected = 1;
    game.table.slots[1].selected = 1;
    game.currentPlayer = 0;
    expectTexts(session, {{"Total: 0", 245, 225}, {"Total: 3", 51, 35}, {"Suma: 9", 60, 207}});
    game.currentPlayer = 1;  // the cards of a computer player's move are marked: no sum
    expectTexts(session, {{"Total: 0", 245, 225}, {"Total: 3", 51, 35}});
    // Back on the human's turn with nothing selected, the line has to disappear instead of reading
    // zero.
    game.currentPlayer = 0;
    game.table.slots[0].selected = 0;
    game.table.slots[1].selected = 0;
    expectTexts(session, {{"Total: 0", 245, 225}, {"Total: 3", 51, 35}});
}

TEST_F(FrameTest, AHeldMessageStandsOnADarkBoxOverWhiteCards)
{
    Uint32 white = screenColour(255, 255, 255);
    Uint32 body = screenColour(DarkBoxBody.r, DarkBoxBody.g, DarkBoxBody.b);
    Uint32 edge = screenColour(DarkBoxEdge.r, DarkBoxEdge.g, DarkBoxEdge.b);
    // White ground is the hardest case for white text: without the box the letters could not be
    // told from what is behind them.
    SDL_FillRect(canvas.screen, nullptr, white);
    writeMessage(Message::LastDeal, "Ultimas cartas.");  // at (120, 110)
    int w = textWidth("Ultimas cartas.");
    EXPECT_EQ(pixelAt(120 - 2, 112), body) << "left of the text";
    EXPECT_EQ(pixelAt(120 + w + 2, 112), body) << "right of the text";
    // Measured at the middle of the text, well away from the box's corners.
    EXPECT_EQ(pixelAt(120 + w / 2, 110 - TextBoxPadY), edge) << "the box's top edge";
    EXPECT_GT(countPixels(120, 110, w, 9, white), 20) << "the text itself, white on the box";
    // White alone would prove nothing on a white screen, so the box's body colour must show
    // between the letters too.
    EXPECT_GT(countPixels(120, 110, w, 9, body), 100);
    // One pixel beyond the padding the ground is untouched.
    EXPECT_EQ(pixelAt(120 - TextBoxPadX - 1, 112), white) << "the box ends close around the text";
}

TEST_F(FrameTest, TheHandSummaryFitsAboveTheMessageLinesForEveryPlayerCount)
{
    Uint32 white = screenColour(255, 255, 255), yellow = screenColour(255, 255, 0);
    Uint32 body = screenColour(DarkBoxBody.r, DarkBoxBody.g, DarkBoxBody.b);
    Uint32 edge = screenColour(DarkBoxEdge.r, DarkBoxEdge.g, DarkBoxEdge.b);
    for (int players : {2, 3, 4}) {
        SCOPED_TRACE(std::to_string(players) + " players");
        game.settings.playerCount = players;
        HandPoints points = scoreHandPoints(game);
        Scene scene = sceneOf(game);
        scene.summary = true;
        scene.points = points;
        addLine(scene, Message::NewHand, messageText(Message::NewHand));
        showScene(session, scene);
        int sides = players == 4 ? 2 : players;
        ASSERT_EQ(points.sides, sides);
        for (int side = 0; side < sides; ++side) {
            int y = SummaryTop + 4 + SummaryRowHeight * (side + 1);
            EXPECT_GT(countPixels(SummaryNamesX, y, 36, 9, white), 0) << "side " << side << "'s name";
            EXPECT_GT(countPixels(SummaryColumnLeft[6], y, SummaryColumnWidth[6], 9, yellow), 0)
                << "side " << side << "'s total";
        }
        int bottom = SummaryTop + summaryHeight(sides) - 1;
        EXPECT_GT(countPixels(SummaryLeft, bottom, SummaryWidth, 1, edge), 200) << "the box's bottom edge";
        Point line = messagePosition(Message::NewHand);
        for (int y = bottom + 1; y < line.y - TextBoxPadY; ++y)
            EXPECT_EQ(countPixels(0, y, 320, 1, body) + countPixels(0, y, 320, 1, edge), 0)
                << "no box between the summary and the new-hand line, row " << y;
        EXPECT_GT(countPixels(line.x, line.y, 90, 9, white), 20) << "the new-hand line";
    }
}

TEST_F(FrameTest, AHeldMessageShowsOverAFreshFrameOfTheGame)
{
    game.settings.playerCount = 2;
    Scene scene = sceneOf(game);
    addLine(scene, Message::LastDeal, messageText(Message::LastDeal));
    showScene(session, scene);
    Uint32 white = screenColour(255, 255, 255);
    EXPECT_GT(countPixels(120, 110, 80, 10, white), 0);
}

namespace {
Uint32 fakeNow = 0;
Uint32 fakeClock()
{
    return fakeNow += 10;
}  // every look at the clock is a 10 ms step
}  // namespace

// The main loop's passes go on while a message is held: the banner moves on over it.
TEST_F(FrameTest, ABannerKeepsMovingWhileAMessageIsHeld)
{
    notifierInit(canvas.screen);
    // The clock is set before the banner is pushed, so the banner never sees real time.
    notifierSetClock(fakeClock);
    game.settings.playerCount = 2;
    composeFrame(session);  // the overlay's first frame
    notifierPush(11, 10, "100 por 100 legal.", "No has robado nada en una ronda.");
    session.holdStepMs = 1000;  // a hold that outlasts the test
    Scene scene = sceneOf(game);
    addLine(scene, Message::LastDeal, messageText(Message::LastDeal));
    // The hold is queued, and after that the test calls nothing but runPass, so the banner has to
    // be moved by the ordinary passes.
    queueScene(session, scene, Hold::LastDeal);
    for (int pass = 0; pass < 100; ++pass)
        runPass(session);
    // Later the box stands at the bottom, though nothing but the banner was redrawn since
    // the message's frame, which still shows.
    Uint32 box = screenColour(101, 143, 101);
    EXPECT_GT(countPixels(60, 231, 220, 1, box), 150);
    EXPECT_TRUE(session.presenter.showing);
    EXPECT_GT(countPixels(120, 110, 80, 10, screenColour(255, 255, 255)), 0) << "the message is still there";
    // The notifier's functions take no session: its state outlives the test, so the fake clock and
    // the banner are removed here. The checks above are EXPECTs, which carry on after a failure,
    // so this is reached.
    notifierSetClock(nullptr);
    notifierReset();
}

// The winner's line names the winning side as the player sees the table.
TEST(Messages, TheWinnerIsNamedAsItsSeatIsEverywhere)
{
    struct Case {
        int players;
        int side;
        const char* line;
    } cases[] = {
        {2, 0, "Has ganado la partida."},
        {2, 1, "Ha ganado tu rival."},
        {3, 1, "Ha ganado el jugador de la derecha."},
        {3, 2, "Ha ganado el jugador de arriba."},
        {4, 0, "Has ganado la partida."},
        {4, 1, "Ha ganado la pareja rival."},
    };
    for (const Case& c : cases) {
        GameSettings settings = startingGameState().settings;
        settings.playerCount = c.players;
        EXPECT_STREQ(winnerText(settings, c.side), c.line) << c.players << " players, side " << c.side;
    }
}

// Every letter beyond ASCII in the game's texts (accents, "ñ", "¿") is one the font
// draws, as wide as any other letter: none is missing, none drawn at the wrong width (the
// font's capitals with an acute accent on A and U are twice as wide, so no text uses them).
TEST(Texts, EveryAccentedLetterIsInTheFontAtTheFontsWidth)
{
    openTestScreen();
    int plainAdvance = 0;
    TTF_GlyphMetrics(canvas.font, 'a', nullptr, nullptr, nullptr, nullptr, &plainAdvance);
    int accented = 0;
    for (Language language : {Language::Spanish, Language::English, Language::Pseudo})
        for (int id = 0; id < TextCount; ++id) {
            std::string text = textIn(language, Text(id));
            for (unsigned char c : text) {
                if (c < 0x80)
                    continue;
                ++accented;
                EXPECT_TRUE(TTF_GlyphIsProvided(canvas.font, c)) << "byte " << int(c) << " of \"" << text << "\"";
                int advance = 0;
                TTF_GlyphMetrics(canvas.font, c, nullptr, nullptr, nullptr, nullptr, &advance);
                EXPECT_EQ(advance, plainAdvance) << "byte " << int(c) << " of \"" << text << "\"";
            }
        }
    EXPECT_GT(accented, 20) << "the texts are proper Spanish";
}

// The coach's and the hint's lines fit their box with the longest card names, whatever
// the reason, with two players and with more, in each language.
TEST(Texts, TheCoachsWordsFitTheirBox)
{
    openTestScreen();
    for (Language language : {Language::Spanish, Language::English})
        for (int players : {2, 3}) {
            setTextLanguage(language);
            GameState state = startingGameState();
            state.settings.playerCount = players;
            setTable(state, {card(Cups, 6), card(Coins, 7)});
            setHand(state, 0, {card(Swords, 9), card(Clubs, 9), card(Clubs, 8)});
            Judgement j;
            j.judged = true;
            j.count = 2;
            j.moves[0] = JudgedMove{Move{1, 0}, 0.0};
            j.moves[1] = JudgedMove{Move{0, 0b01}, 1.0};  // the caballo of swords takes the 6
            j.best = 1;
            std::vector<std::string> lines = {hintReason(state, Move{0, 0b01}), hintReason(state, Move{2, 0})};
            for (int reason = 1; reason < LossReasonCount; ++reason) {
                j.reason = static_cast<LossReason>(reason);
                for (const std::string& line : adviceLines(state, j))
                    lines.push_back(line);
            }
            for (const std::string& line : lines)
                EXPECT_LE(textWidth(line.c_str()), AdviceBox.width - 8) << line;
        }
    setTextLanguage(Language::Spanish);
}

// With three players and the counters shown, the right side's counter lines stand in the
// right seat's own panel (its tab over the top strip), not in the top seat's; the top
// seat's panel stops short of them. With four, the top strip is the partner's, whole: each
// rival's lines stand in its own panel's box, its card that shows its face over them.
TEST_F(FrameTest, EachRivalsCountersStandInItsOwnPanel)
{
    Uint32 green = screenColour(32, 64, 32), red = screenColour(128, 32, 32);
    game.settings.playerCount = 3;
    shell.showTallyDetail = 1;
    game.currentPlayer = 1;  // the right seat's turn: its panel, tab and all, red
    composeFrame(session);
    ScoreLine lines[MaxCounterLines];
    int count = counterLines(game, lines);
    int right = 0;
    for (int i = 0; i < count; ++i)
        if (lines[i].at.x >= RightSeatTab.left && lines[i].at.y < RightSeatTab.height) {
            ++right;
            EXPECT_TRUE(contains(RightSeatTab, lines[i].at.x, lines[i].at.y)) << lines[i].text;
        }
    EXPECT_EQ(right, 5);
    EXPECT_EQ(pixelAt(RightSeatTab.left + 2, 52), red) << "the tab is the right seat's panel";
    EXPECT_EQ(pixelAt(272, 52), red) << "joined to the right seat's panel";
    EXPECT_EQ(pixelAt(TopPanelBesideTab.left + TopPanelBesideTab.width - 3, 52), green) << "the top seat's";
    shell.showTallyDetail = 0;
    composeFrame(session);
    EXPECT_EQ(pixelAt(RightSeatTab.left + 2, 52), green) << "without the counters the top panel is whole";
    EXPECT_EQ(pixelAt(272, 52), 0u) << "black between the panels";

    game.settings.playerCount = 4;
    shell.showTallyDetail = 1;
    setHand(1, {card(Coins, 2), card(Cups, 3), card(Clubs, 4)});
    game.hands[1].slots[0].selected = 1;  // the right rival plays the card under its box
    composeFrame(session);
    EXPECT_EQ(pixelAt(RightSeatTab.left + 2, 52), green) << "no tab: the partner's strip is whole";
    count = counterLines(game, lines);
    int own[2] = {0, 0};
    for (int i = 0; i < count; ++i) {
        const ScoreLine& l = lines[i];
        own[0] += contains(RightRivalCounterBox, l.at.x, l.at.y) && contains(RightSeat.panel, l.at.x, l.at.y);
        own[1] += contains(LeftRivalCounterBox, l.at.x, l.at.y) && contains(LeftSeat.panel, l.at.x, l.at.y);
    }
    EXPECT_EQ(own[0], 5) << "the right rival's lines in its box";
    EXPECT_EQ(own[1], 5) << "the left rival's lines in its box";
    EXPECT_TRUE(showsPicture(faceOf(game.hands[1].slots[0]), RightSeat.firstCard.x, RightSeat.firstCard.y))
        << "the card it plays shows its face over the box";
}

namespace {

SDL_Rect rectOfArea(const Area& a)
{
    return makeRect(a.left, a.top, a.width, a.height);
}

// What a seat's piles may not cover: every card place of every seat and of the drawn
// table, every seat's label, the score lines as drawn, the human's controls.
std::vector<std::pair<std::string, SDL_Rect>> occupied(const GameState& game)
{
    std::vector<std::pair<std::string, SDL_Rect>> taken;
    for (int slot = 0; slot < DrawnTableSlots; ++slot) {
        Point at = tableCardPosition(slot);
        taken.push_back({"table slot " + std::to_string(slot), makeRect(at.x, at.y, CardWidth, CardHeight)});
    }
    const Seat* seats[] = {&HumanSeat, &TopSeat, &RightSeat, &LeftSeat};
    for (const Seat* seat : seats)
        for (int slot = 0; slot < HandSlots; ++slot)
            taken.push_back({"a hand card", makeRect(seat->firstCard.x + seat->stepX * slot,
                                                     seat->firstCard.y + seat->stepY * slot, CardWidth, CardHeight)});
    for (int seat = 0; seat < game.settings.playerCount; ++seat) {
        Point at = seatLabelPosition(game.settings, seat);
        taken.push_back({"a label", makeRect(at.x, at.y, textWidth(seatLabel(game.settings, seat, true)) + 1, 10)});
    }
    taken.push_back({"the selection's sum",
                     makeRect(SelectionSumPosition.x, SelectionSumPosition.y, textWidth("Suma: 15") + 1, 10)});
    for (const DrawnLine& line : drawnScoreLines(game))
        taken.push_back({line.line.text, line.box});
    taken.push_back({"the hint's control", rectOfArea(HintControl)});
    taken.push_back({"the help's control", rectOfArea(MatchHelpControl)});
    return taken;
}

}  // namespace

// Every seat's taken pile with its count, and by the dealer the deck with its count and
// the mark, lie in the seat's own panel clear of every card, label, score line and
// control, with the counters shown or not; a seat that has taken nothing shows no pile,
// and only the dealer the deck.
TEST_F(FrameTest, TakenPilesAndTheDealersDeckStandInTheirPanelsClearOfTheRest)
{
    Uint32 pileFace = screenColour(246, 240, 222), deckBack = screenColour(170, 30, 36);
    Uint32 gold = screenColour(255, 212, 56);
    game.deck.nextCard = 22;  // 18 left
    for (int players : {2, 3, 4})
        for (int detail : {0, 1})
            for (int dealer = 0; dealer < players; ++dealer) {
                std::string where = std::to_string(players) + " players, dealer " + std::to_string(dealer) +
                                    (detail ? ", counters shown" : "");
                game.settings.playerCount = players;
                shell.showTallyDetail = detail;
                for (int seat = 0; seat < 4; ++seat)
                    game.tallies[seat].cards = seat == 1 ? 0 : 10 + seat;  // player 1 has taken nothing
                game.tallies[0].cards = 7;  // a one-digit count
                MatchLook look;
                look.tallyDetail = detail == 1;
                look.dealer = dealer;
                drawMatchScreen(game, look);
                std::vector<std::pair<std::string, SDL_Rect>> others = occupied(game);
                const Seat* seatOf[] = {&HumanSeat, players == 2 ? &TopSeat : &RightSeat, &TopSeat, &LeftSeat};
                for (int seat = 0; seat < players; ++seat) {
                    PilePlaces at = pilePlaces(seatPlace(players, seat));
                    int w = textWidth("40") + 1;  // the widest count, with its shadow
                    std::vector<std::pair<std::string, SDL_Rect>> piles = {
                        {"taken pile", makeRect(at.taken.x, at.taken.y, PileWidth, PileHeight)},
                        {"taken count", makeRect(at.takenCount.x - w / 2, at.takenCount.y, w, 10)},
                        {"deck", makeRect(at.deck.x, at.deck.y, PileWidth, PileHeight)},
                        {"deck count", makeRect(at.deckCount.x - w / 2, at.deckCount.y, w, 10)},
                        {"dealer's mark", makeRect(at.dealerMark.x, at.dealerMark.y, DealerMarkSize, DealerMarkSize)}};
                    for (const auto& pile : piles) {
                        const SDL_Rect& r = pile.second;
                        EXPECT_TRUE(contains(seatOf[seat]->panel, r.x, r.y) &&
                                    contains(seatOf[seat]->panel, r.x + r.w - 1, r.y + r.h - 1))
                            << where << ": seat " << seat << "'s " << pile.first << " is off its panel";
                        for (const auto& other : others)
                            EXPECT_FALSE(overlap(r, other.second))
                                << where << ": seat " << seat << "'s " << pile.first << " covers " << other.first;
                    }
                    Point inPile = {at.taken.x + 4, at.taken.y + 5};
                    EXPECT_EQ(pixelAt(inPile.x, inPile.y) == pileFace, seat != 1) << where << ", seat " << seat;
                    Point inDeck = {at.deck.x + 4, at.deck.y + 5};
                    EXPECT_EQ(pixelAt(inDeck.x, inDeck.y) == deckBack, seat == dealer) << where << ", seat " << seat;
                    EXPECT_EQ(pixelAt(at.dealerMark.x + 3, at.dealerMark.y + 3) == gold, seat == dealer)
                        << where << ", seat " << seat;
                }
            }
}

// The deck's count is what is left to deal: none once the last deal is out, the mark
// alone by the dealer then.
TEST_F(FrameTest, TheDecksCountIsWhatIsLeftToDeal)
{
    game.settings.playerCount = 2;
    MatchLook look;
    look.dealer = 0;
    PilePlaces at = pilePlaces(SeatPlace::Human);
    Uint32 ink = screenColour(236, 220, 150);
    auto countInk = [&] { return countPixels(at.deckCount.x - 6, at.deckCount.y, 13, 10, ink); };
    game.deck.nextCard = 30;  // "10"
    drawMatchScreen(game, look);
    int ten = countInk();
    game.deck.nextCard = 39;  // "1"
    drawMatchScreen(game, look);
    int one = countInk();
    EXPECT_GT(ten, one) << "two digits, then one";
    EXPECT_GT(one, 0);
    game.deck.nextCard = DeckSize;
    drawMatchScreen(game, look);
    EXPECT_EQ(countInk(), 0);
    EXPECT_NE(pixelAt(at.deck.x + 4, at.deck.y + 5), screenColour(170, 30, 36)) << "no deck";
    EXPECT_EQ(pixelAt(at.dealerMark.x + 3, at.dealerMark.y + 3), screenColour(255, 212, 56)) << "the mark stays";
}

// Every picture of the game converted by convertPicture is, pixel for pixel, what
// SDL_ConvertSurface makes of it, into 16-bit pixels of either layout and into 32-bit
// ones; a picture with a colour key is left to SDL and keeps it.
TEST(PictureConversion, EveryPictureComesOutAsSdlConvertsIt)
{
    struct Target {
        const char* name;
        int bits;
        Uint32 r, g, b;
    } targets[] = {
        {"RGB565", 16, 0xF800, 0x07E0, 0x001F},
        {"RGB555", 16, 0x7C00, 0x03E0, 0x001F},
        {"BGR565", 16, 0x001F, 0x07E0, 0xF800},
        {"XRGB8888", 32, 0xFF0000, 0xFF00, 0xFF},
    };
    std::vector<std::string> paths;
    // bmps/ and its folders (the English pictures in bmps/en/).
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(MORLAVIA_RESOURCES_DIR) + "/bmps"))
        if (entry.is_regular_file())
            paths.push_back(entry.path().string());
    ASSERT_GT(paths.size(), 40u);
    for (const Target& t : targets) {
        SDL_Surface* like = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, t.bits, t.r, t.g, t.b, 0);
        ASSERT_NE(like, nullptr);
        for (const std::string& path : paths) {
            SDL_Surface* picture = SDL_LoadBMP(path.c_str());
            ASSERT_NE(picture, nullptr) << path;
            SDL_Surface* ours = convertPicture(picture, like->format);
            SDL_Surface* sdls = SDL_ConvertSurface(picture, like->format, SDL_SWSURFACE);
            ASSERT_TRUE(ours && sdls) << path;
            ASSERT_EQ(ours->w, sdls->w);
            ASSERT_EQ(ours->h, sdls->h);
            size_t rowBytes = size_t(ours->w) * ours->format->BytesPerPixel;
            int differing = 0;
            for (int y = 0; y < ours->h; ++y)
                differing += std::memcmp(static_cast<Uint8*>(ours->pixels) + y * ours->pitch,
                                         static_cast<Uint8*>(sdls->pixels) + y * sdls->pitch, rowBytes) != 0;
            EXPECT_EQ(differing, 0) << path << " into " << t.name << ": rows that differ";
            SDL_FreeSurface(ours);
            SDL_FreeSurface(sdls);
            SDL_FreeSurface(picture);
        }
        SDL_FreeSurface(like);
    }
    SDL_Surface* keyed = SDL_LoadBMP(paths.front().c_str());
    ASSERT_NE(keyed, nullptr);
    SDL_SetColorKey(keyed, SDL_SRCCOLORKEY, 0);
    SDL_Surface* like = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_Surface* converted = convertPicture(keyed, like->format);
    ASSERT_NE(converted, nullptr);
    EXPECT_TRUE(converted->flags & SDL_SRCCOLORKEY);
    SDL_FreeSurface(converted);
    SDL_FreeSurface(like);
    SDL_FreeSurface(keyed);
}
