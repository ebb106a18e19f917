// The hand-end summary and the selection's sum.
#include "draw/summary.h"

#include <cstdio>

#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/layout.h"
#include "draw/text.h"
#include "game/human.h"

namespace {

const char* const ColumnTitles[] = {"Cartas", "Oros", "Sietes", "Velo", "Escobas", "Mano", "Total"};
constexpr int ColumnCount = 7;

int columnCentre(int column)
{
    return SummaryFirstColumnX + SummaryColumnWidth * column + SummaryColumnWidth / 2;
}

void drawCentred(const char* text, int column, int y, SDL_Color colour)
{
    int x = columnCentre(column) - textWidth(text) / 2;
    drawText(canvas.screen, text, x, y, colour.r, colour.g, colour.b);
}

// A side as the summary names it: by seat, or with four players by pair.
const char* sideName(const GameState& state, int side)
{
    bool ours = side == sideOf(state.settings, 0);
    if (playsInPairs(state.settings))
        return ours ? "Tu pareja" : "Rivales";
    if (ours)
        return "Tu";
    return state.settings.playerCount == 3 && side == 1 ? "Derecha" : "Arriba";
}

// A point count; a category the side did not win shows as "-".
void drawPoints(int value, int column, int y, SDL_Color colour)
{
    char text[16];
    if (value == 0)
        std::snprintf(text, sizeof text, "-");
    else
        std::snprintf(text, sizeof text, "%d", value);
    drawCentred(text, column, y, colour);
}

void drawSideRow(const GameState& state, const HandPoints& points, int side, int y)
{
    const SDL_Color plain = {255, 255, 255, 0}, hand = {160, 255, 160, 0}, total = {255, 255, 0, 0};
    const SidePoints& p = points.side[side];
    drawText(canvas.screen, sideName(state, side), SummaryNamesX, y, 255, 255, 255);
    const int values[] = {p.cards, p.coins, p.sevens, p.sevenOfCoins, p.sweeps};
    for (int column = 0; column < 5; ++column)
        drawPoints(values[column], column, y, plain);
    drawPoints(sidePointsTotal(p), 5, y, hand);
    char line[16];
    // A side's total is its tally's: scoring put a pair's points in tally 0 or 1.
    std::snprintf(line, sizeof line, "%d", state.tallies[side].total);
    drawCentred(line, 6, y, total);
}

} // namespace

void drawHandSummary(const GameState& state, const HandPoints& points)
{
    int rows = 1 + points.sides;
    drawDarkBox(makeRect(SummaryLeft, SummaryTop, SummaryWidth, 4 + rows * SummaryRowHeight + 2));
    const SDL_Color heading = {200, 230, 200, 0};
    int y = SummaryTop + 4;
    drawText(canvas.screen, "Puntos", SummaryNamesX, y, heading.r, heading.g, heading.b);
    for (int column = 0; column < ColumnCount; ++column)
        drawCentred(ColumnTitles[column], column, y, heading);
    for (int side = 0; side < points.sides; ++side)
        drawSideRow(state, points, side, y + SummaryRowHeight * (side + 1));
}

void drawSelectionSum(const GameState& state)
{
    int sum = selectionSum(state);
    if (state.currentPlayer != 0 || state.handStart != 0 || sum == 0)
        return;
    char line[16];
    std::snprintf(line, sizeof line, "Suma: %d", sum);
    drawText(canvas.screen, line, SelectionSumPosition.x, SelectionSumPosition.y, 255, 255, 255);
}
