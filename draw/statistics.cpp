// Drawing the statistics screen: a heading, the six columns with their headers, a line
// per figure, the buttons, and the question before clearing in a dark box; kept drawn
// while the figures and the question stay as they are.
#include "draw/statistics.h"

#include <cstdio>

#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "draw/layout.h"
#include "draw/text.h"
#include "draw/texts.h"

namespace {

// Paints the statistics page as a grid: names down the left, values in columns either by player
// count and rules or by computer level. The byLevel flag picks the view, and headers and figures
// must both follow it, since each view has its own column width. drawStatisticsPage hands
// showStillScreen a string built from the page and a callback that paints it through drawPage.
// Everything is written straight to canvas.screen, so later steps cover earlier ones.
struct Colour {
    int r, g, b;
};
constexpr Colour Heading = {255, 255, 0};
constexpr Colour Bright = {255, 255, 255};
constexpr Colour Dim = {160, 160, 160};

// Indexed by the same line number as the rows of StatisticsPage::values, so both must keep one
// order; a name moved here alone would label another figure.
const Text LineNames[StatisticsLines] = {
    Text::StatisticsPlayed,       Text::StatisticsWon,        Text::StatisticsLost,          Text::StatisticsAbandoned,
    Text::StatisticsHands,        Text::StatisticsPointsFor,  Text::StatisticsPointsAgainst, Text::StatisticsSweeps,
    Text::StatisticsDealerSweeps, Text::StatisticsBestMargin, Text::StatisticsBestStreak,
};

void write(const char* text, int x, int y, Colour c)
{
    drawText(canvas.screen, text, x, y, c.r, c.g, c.b);
}

int columnX(int column)
{
    return StatisticsFirstColumnX + StatisticsColumnWidth * column;
}

// Splits the spare width evenly: a text 40 wide in a width of 100 starts at left + 30. A text
// wider than its room gives a negative offset and spills over both sides.
void writeCentred(const char* text, int left, int width, int y, Colour c)
{
    write(text, left + (width - textWidth(text)) / 2, y, c);
}

int levelColumnX(int column)
{
    return StatisticsFirstColumnX + StatisticsLevelColumnWidth * column;
}

void drawHeaders(bool byLevel)
{
    write(text(Text::StatisticsHeading), StatisticsNamesX, StatisticsHeadingY, Heading);
    if (byLevel) {
        // Same order as the first three columns of values, which hold the levels in this view.
        static const Text levels[StatisticsLevelColumns] = {Text::LevelEasy, Text::LevelNormal, Text::LevelHard};
        writeCentred(text(Text::StatisticsRivalsLevel), levelColumnX(0), 3 * StatisticsLevelColumnWidth,
                     StatisticsPlayersY, Bright);
        for (int column = 0; column < StatisticsLevelColumns; ++column)
            writeCentred(text(levels[column]), levelColumnX(column), StatisticsLevelColumnWidth, StatisticsRulesY, Dim);
        return;
    }
    for (int players = 2; players <= 4; ++players) {
        char name[64];
        // The screen text is itself the format, so it must take exactly one int; a longer result
        // is cut to 63 characters.
        std::snprintf(name, sizeof name, text(Text::StatisticsPlayers), players);
        // Two columns per player count, simple then complete: 2 players start at column 0, 3 at
        // column 2, 4 at column 4.
        int left = columnX((players - 2) * 2);
        writeCentred(name, left, 2 * StatisticsColumnWidth, StatisticsPlayersY, Bright);
        writeCentred(text(Text::StatisticsSimple), left, StatisticsColumnWidth, StatisticsRulesY, Dim);
        writeCentred(text(Text::StatisticsComplete), left + StatisticsColumnWidth, StatisticsColumnWidth,
                     StatisticsRulesY, Dim);
    }
}

void drawFigures(const StatisticsPage& page)
{
    for (int line = 0; line < StatisticsLines; ++line) {
        int y = StatisticsRowsTop + StatisticsRowHeight * line;
        write(text(LineNames[line]), StatisticsNamesX, y, Bright);
        int columns = page.byLevel ? StatisticsLevelColumns : StatisticsColumns;
        for (int column = 0; column < columns; ++column) {
            char value[24];
            // The longest long long takes 20 characters with its sign, so 24 always holds it.
            std::snprintf(value, sizeof value, "%lld", page.values[line][column]);
            // Figures are aligned on their right edge so that digits line up; the level view keeps
            // a wider margin, 20 pixels against 3.
            int right = page.byLevel ? levelColumnX(column) + StatisticsLevelColumnWidth - 20
                                     : columnX(column) + StatisticsColumnWidth - 3;
            // Zeros are dimmed so that the figures that count stand out; negative values stay
            // bright.
            write(value, right - textWidth(value), y, page.values[line][column] != 0 ? Bright : Dim);
        }
    }
}

void drawQuestion()
{
    const Area& box = ClearQuestionBox;
    drawDarkBox(makeRect(box.left, box.top, box.width, box.height));
    writeCentred(text(Text::StatisticsClearQuestion), box.left, box.width, ClearQuestionY, Bright);
    drawButton(text(Text::YesWord), ClearYesArea, RedButton);
    drawButton(text(Text::NoWord), ClearNoArea, GreenButton);
}

}  // namespace

// A line outside 0 to StatisticsLines - 1 gives an empty string, never a null pointer.
const char* statisticsLineName(int line)
{
    return line >= 0 && line < StatisticsLines ? text(LineNames[line]) : "";
}

namespace {

// The page's figures, whether they are kept and the question: all the screen shows.
std::string whatPageShows(const StatisticsPage& page)
{
    std::string what;
    // All six columns go in, even in the level view, which draws only three.
    for (const auto& line : page.values)
        for (long long value : line)
            addToWhat(what, value);
    addToWhat(what, page.kept ? 1 : 0);
    addToWhat(what, page.asking ? 1 : 0);
    addToWhat(what, page.byLevel ? 1 : 0);
    return what;
}

// The note's row holds one message: the one for figures not kept goes before the guest's.
void drawPage(const StatisticsPage& page)
{
    SDL_FillRect(canvas.screen, nullptr, 0);
    drawHeaders(page.byLevel);
    drawFigures(page);
    drawButton(text(Text::ClearWord), ClearButtonArea, RedButton);
    drawButton(text(page.byLevel ? Text::StatisticsByPlayers : Text::StatisticsByLevel), StatisticsViewButton,
               BlueButton);
    drawButton(text(Text::BackWord), BackButtonArea, GreenButton);
    if (!page.kept)
        write(text(Text::StatisticsNotKept), StatisticsNamesX, StatisticsNoteY, Dim);
    else if (page.guest)
        write(text(Text::StatisticsGuest), StatisticsNamesX, StatisticsNoteY, Dim);
    // Last, so that the box covers the figures beneath it.
    if (page.asking)
        drawQuestion();
}

}  // namespace

void drawStatisticsPage(const StatisticsPage& page)
{
    showStillScreen(StatisticsBackdrop, whatPageShows(page), [&] { drawPage(page); });
}
