// The hand-end summary, kept drawn over the table it stands on, and the selection's sum.
#include "draw/summary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "draw/blend.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/layout.h"
#include "draw/messages.h"
#include "draw/text.h"
#include "draw/texts.h"
#include "game/human.h"
#include "game/scoring.h"

namespace {

const Text ColumnTitles[SummaryColumns] = {Text::SummaryCards, Text::SummaryCoins,  Text::SummarySevens,
                                           Text::SummaryVelo,  Text::SummarySweeps, Text::SummaryHand,
                                           Text::SummaryTotal};

constexpr SDL_Color Plain = {255, 255, 255, 0};
constexpr SDL_Color Count = {150, 170, 150, 0};  // the count behind a point, quieter
constexpr SDL_Color HandColour = {160, 255, 160, 0};
constexpr SDL_Color TotalColour = {255, 255, 0, 0};
constexpr SDL_Color Heading = {200, 230, 200, 0};

// The summary's texts, placed, before any is drawn: they are what the box shows, and a
// box that shows the same texts over the same table is copied rather than drawn.
struct PlacedText {
    std::string text;
    int x, y;
    SDL_Color colour;
};
using PlacedTexts = std::vector<PlacedText>;

void place(PlacedTexts& texts, const char* text, int x, int y, SDL_Color colour)
{
    texts.push_back(PlacedText{text, x, y, colour});
}

void placeCentred(PlacedTexts& texts, const char* text, int column, int y, SDL_Color colour)
{
    int x = SummaryColumnLeft[column] + (SummaryColumnWidth[column] - textWidth(text)) / 2;
    place(texts, text, x, y, colour);
}

// A point count: the points won, or "=" when the side shared the most with another (the
// point went to nobody), or "-" when it did not win the point.
void pointMark(int value, bool shared, char text[16])
{
    // A won point is printed even if shared is true; the flag matters only at zero or below. So 1
    // gives "1", 0 gives "=" when shared and "-" otherwise.
    if (value > 0)
        std::snprintf(text, 16, "%d", value);
    else
        std::snprintf(text, 16, "%s", shared ? "=" : "-");
}

// A counted category's cell: the point's mark, then the count behind it in brackets.
void placeCountedCell(PlacedTexts& texts, int column, int y, int value, bool shared, int count)
{
    char mark[16], behind[16];
    pointMark(value, shared, mark);
    std::snprintf(behind, sizeof behind, "(%d)", count);
    int space = textWidth(" ");
    int width = textWidth(mark) + space + textWidth(behind);
    int x = SummaryColumnLeft[column] + (SummaryColumnWidth[column] - width) / 2;
    place(texts, mark, x, y, Plain);
    place(texts, behind, x + textWidth(mark) + space, y, Count);
}

void placeSideRow(PlacedTexts& texts, const GameState& state, const HandPoints& points, int side, int y)
{
    const SidePoints& p = points.side[side];
    place(texts, sideName(state.settings, side), SummaryNamesX, y, Plain);
    int32_t PlayerTally::*const counted[3] = {&PlayerTally::cards, &PlayerTally::coins, &PlayerTally::sevens};
    const int values[3] = {p.cards, p.coins, p.sevens};
    for (int column = 0; column < 3; ++column)
        placeCountedCell(texts, column, y, values[column], sharesTheMost(state, side, counted[column]),
                         sideCounter(state, side, counted[column]));
    char mark[16];
    pointMark(p.sevenOfCoins, false, mark);
    placeCentred(texts, mark, 3, y, Plain);
    pointMark(p.sweeps, false, mark);
    placeCentred(texts, mark, 4, y, Plain);
    char line[16];
    std::snprintf(line, sizeof line, "%d", sidePointsTotal(p));
    placeCentred(texts, line, 5, y, HandColour);
    // A side's total is its tally's: scoring put a pair's points in tally 0 or 1.
    std::snprintf(line, sizeof line, "%d", state.tallies[side].total);
    placeCentred(texts, line, 6, y, TotalColour);
}

PlacedTexts summaryTexts(const GameState& state, const HandPoints& points)
{
    PlacedTexts texts;
    int y = SummaryTop + 4;
    place(texts, text(Text::SummaryHeading), SummaryNamesX, y, Heading);
    for (int column = 0; column < SummaryColumns; ++column)
        placeCentred(texts, text(ColumnTitles[column]), column, y, Heading);
    for (int side = 0; side < points.sides; ++side)
        placeSideRow(texts, state, points, side, y + SummaryRowHeight * (side + 1));
    int legendY = y + SummaryRowHeight * (points.sides + 1);
    const char* legend = text(Text::SummaryLegend);
    place(texts, legend, SummaryLeft + (SummaryWidth - textWidth(legend)) / 2, legendY, Count);
    return texts;
}

// The box and its texts, with the pixels under them, as drawn lately (a summary shows
// over one table while it is held, and again when the window needs it).
struct KeptSummary {
    int sides;
    std::string what;
    std::vector<KeptBlend> blends;
};
std::vector<KeptSummary> keptSummaries;
constexpr size_t KeptSummaryCapacity = 2;

std::string whatTextsShow(const PlacedTexts& texts)
{
    std::string what;
    for (const PlacedText& t : texts) {
        what.append(t.text);
        what.push_back('\0');
        const int figures[] = {t.x, t.y, t.colour.r, t.colour.g, t.colour.b};
        what.append(reinterpret_cast<const char*>(figures), sizeof figures);
    }
    return what;
}

KeptSummary& keptSummary(int sides, const std::string& what)
{
    for (KeptSummary& kept : keptSummaries)
        if (kept.sides == sides && kept.what == what)
            return kept;
    if (keptSummaries.size() >= KeptSummaryCapacity)
        keptSummaries.erase(keptSummaries.begin());
    keptSummaries.push_back(KeptSummary{sides, what, {}});
    return keptSummaries.back();
}

// The pixels the box and its texts cover: the box, and every text with its shadow.
SDL_Rect summaryBounds(const PlacedTexts& texts, int sides)
{
    int left = SummaryLeft, top = SummaryTop;
    int right = SummaryLeft + SummaryWidth, bottom = SummaryTop + summaryHeight(sides);
    int height = canvas.font ? TTF_FontHeight(canvas.font) + 1 : 0;
    for (const PlacedText& t : texts) {
        left = std::min(left, t.x);
        top = std::min(top, t.y);
        right = std::max(right, t.x + textWidth(t.text.c_str()) + 1);
        bottom = std::max(bottom, t.y + height);
    }
    return makeRect(left, top, right - left, bottom - top);
}

void drawSummary(const PlacedTexts& texts, int sides)
{
    drawDarkBox(makeRect(SummaryLeft, SummaryTop, SummaryWidth, summaryHeight(sides)));
    for (const PlacedText& t : texts)
        drawText(canvas.screen, t.text.c_str(), t.x, t.y, t.colour.r, t.colour.g, t.colour.b);
}

// The texts of the last summary drawn, and what they were placed from (the game, its
// points, the font and the screen's pixel format): a summary held on the screen is drawn
// again from the same, and its texts need not be placed again.
struct LastSummary {
    bool valid = false;
    GameState state;
    HandPoints points;
    void* font = nullptr;
    Uint32 format[5] = {};
    PlacedTexts texts;
    std::string what;
    SDL_Rect bounds;
};
LastSummary lastSummary;

const LastSummary& summaryOf(const GameState& state, const HandPoints& points)
{
    LastSummary& last = lastSummary;
    const SDL_PixelFormat* f = canvas.screen->format;
    const Uint32 format[5] = {f->BytesPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask};
    if (last.valid && last.font == canvas.font && std::memcmp(last.format, format, sizeof format) == 0 &&
        std::memcmp(&last.state, &state, sizeof state) == 0 && std::memcmp(&last.points, &points, sizeof points) == 0)
        return last;
    last.valid = true;
    last.state = state;
    last.points = points;
    last.font = canvas.font;
    std::memcpy(last.format, format, sizeof format);
    last.texts = summaryTexts(state, points);
    // Kept in the screen's pixel format: another format is another summary.
    last.what = whatTextsShow(last.texts);
    last.what.append(reinterpret_cast<const char*>(format), sizeof format);
    last.bounds = summaryBounds(last.texts, points.sides);
    return last;
}

}  // namespace

void drawHandSummary(const GameState& state, const HandPoints& points)
{
    const LastSummary& summary = summaryOf(state, points);
    KeptSummary& kept = keptSummary(points.sides, summary.what);
    drawKeptOver(canvas.screen, summary.bounds, kept.blends, 1, [&] { drawSummary(summary.texts, points.sides); });
}

void forgetKeptSummaries()
{
    keptSummaries.clear();
    lastSummary.valid = false;
}

void drawSelectionSum(const GameState& state)
{
    int sum = selectionSum(state);
    if (state.currentPlayer != 0 || state.handStart != 0 || sum == 0)
        return;
    char line[48];
    std::snprintf(line, sizeof line, text(Text::SelectionSum), sum);
    drawText(canvas.screen, line, SelectionSumPosition.x, SelectionSumPosition.y, 255, 255, 255);
}
