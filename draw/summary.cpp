// The hand-end summary and the selection's sum.
#include "draw/summary.h"

#include <cstdio>

#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/layout.h"
#include "draw/messages.h"
#include "draw/text.h"
#include "draw/texts.h"
#include "game/human.h"
#include "game/scoring.h"

namespace {

const Text ColumnTitles[SummaryColumns] = {Text::SummaryCards,  Text::SummaryCoins, Text::SummarySevens, Text::SummaryVelo,
                                           Text::SummarySweeps, Text::SummaryHand,  Text::SummaryTotal};

constexpr SDL_Color Plain = {255, 255, 255, 0};
constexpr SDL_Color Count = {150, 170, 150, 0};  // the count behind a point, quieter
constexpr SDL_Color HandColour = {160, 255, 160, 0};
constexpr SDL_Color TotalColour = {255, 255, 0, 0};
constexpr SDL_Color Heading = {200, 230, 200, 0};

void draw(const char* text, int x, int y, SDL_Color colour)
{
    drawText(canvas.screen, text, x, y, colour.r, colour.g, colour.b);
}

void drawCentred(const char* text, int column, int y, SDL_Color colour)
{
    int x = SummaryColumnLeft[column] + (SummaryColumnWidth[column] - textWidth(text)) / 2;
    draw(text, x, y, colour);
}

// A point count: the points won, or "=" when the side shared the most with another (the
// point went to nobody), or "-" when it did not win the point.
void pointMark(int value, bool shared, char text[16])
{
    if (value > 0)
        std::snprintf(text, 16, "%d", value);
    else
        std::snprintf(text, 16, "%s", shared ? "=" : "-");
}

// A counted category's cell: the point's mark, then the count behind it in brackets.
void drawCountedCell(int column, int y, int value, bool shared, int count)
{
    char mark[16], behind[16];
    pointMark(value, shared, mark);
    std::snprintf(behind, sizeof behind, "(%d)", count);
    int space = textWidth(" ");
    int width = textWidth(mark) + space + textWidth(behind);
    int x = SummaryColumnLeft[column] + (SummaryColumnWidth[column] - width) / 2;
    draw(mark, x, y, Plain);
    draw(behind, x + textWidth(mark) + space, y, Count);
}

void drawSideRow(const GameState& state, const HandPoints& points, int side, int y)
{
    const SidePoints& p = points.side[side];
    draw(sideName(state.settings, side), SummaryNamesX, y, Plain);
    int32_t PlayerTally::*const counted[3] = {&PlayerTally::cards, &PlayerTally::coins, &PlayerTally::sevens};
    const int values[3] = {p.cards, p.coins, p.sevens};
    for (int column = 0; column < 3; ++column)
        drawCountedCell(column, y, values[column], sharesTheMost(state, side, counted[column]),
                        sideCounter(state, side, counted[column]));
    char mark[16];
    pointMark(p.sevenOfCoins, false, mark);
    drawCentred(mark, 3, y, Plain);
    pointMark(p.sweeps, false, mark);
    drawCentred(mark, 4, y, Plain);
    char line[16];
    std::snprintf(line, sizeof line, "%d", sidePointsTotal(p));
    drawCentred(line, 5, y, HandColour);
    // A side's total is its tally's: scoring put a pair's points in tally 0 or 1.
    std::snprintf(line, sizeof line, "%d", state.tallies[side].total);
    drawCentred(line, 6, y, TotalColour);
}

} // namespace

void drawHandSummary(const GameState& state, const HandPoints& points)
{
    drawDarkBox(makeRect(SummaryLeft, SummaryTop, SummaryWidth, summaryHeight(points.sides)));
    int y = SummaryTop + 4;
    draw(text(Text::SummaryHeading), SummaryNamesX, y, Heading);
    for (int column = 0; column < SummaryColumns; ++column)
        drawCentred(text(ColumnTitles[column]), column, y, Heading);
    for (int side = 0; side < points.sides; ++side)
        drawSideRow(state, points, side, y + SummaryRowHeight * (side + 1));
    int legendY = y + SummaryRowHeight * (points.sides + 1);
    const char* legend = text(Text::SummaryLegend);
    draw(legend, SummaryLeft + (SummaryWidth - textWidth(legend)) / 2, legendY, Count);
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
