// Drawing the statistics screen: a heading, the six columns with their headers, a line
// per figure, the buttons, and the question before clearing in a dark box; kept drawn
// while the figures and the question stay as they are.
#include "draw/statistics.h"

#include <cstdio>

#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/controls.h"
#include "draw/canvas.h"
#include "draw/layout.h"
#include "draw/text.h"

namespace {

struct Colour {
    int r, g, b;
};
constexpr Colour Heading = {255, 255, 0};
constexpr Colour Bright = {255, 255, 255};
constexpr Colour Dim = {160, 160, 160};

const char* const LineNames[StatisticsLines] = {
    "Jugadas",  "Ganadas",         "Perdidas",         "Abandonadas",
    "Manos",    "Puntos a favor",  "Puntos en contra", "Escobas",
    "Escobas de mano", "Mejor diferencia", "Mejor racha",
};

void write(const char* text, int x, int y, Colour c)
{
    drawText(canvas.screen, text, x, y, c.r, c.g, c.b);
}

int columnX(int column)
{
    return StatisticsFirstColumnX + StatisticsColumnWidth * column;
}

void writeCentred(const char* text, int left, int width, int y, Colour c)
{
    write(text, left + (width - textWidth(text)) / 2, y, c);
}

// The texts are Latin-1: "\xed" is an i with an acute accent, "\xbf" the opening
// question mark, "\xf3" an o with an acute accent.
int levelColumnX(int column)
{
    return StatisticsFirstColumnX + StatisticsLevelColumnWidth * column;
}

void drawHeaders(bool byLevel)
{
    write("Estad\xedsticas", StatisticsNamesX, StatisticsHeadingY, Heading);
    if (byLevel) {
        static const char* const levels[StatisticsLevelColumns] = {"F\xe1" "cil", "Normal", "Dif\xed" "cil"};
        writeCentred("Nivel de los rivales", levelColumnX(0), 3 * StatisticsLevelColumnWidth, StatisticsPlayersY,
                     Bright);
        for (int column = 0; column < StatisticsLevelColumns; ++column)
            writeCentred(levels[column], levelColumnX(column), StatisticsLevelColumnWidth, StatisticsRulesY, Dim);
        return;
    }
    for (int players = 2; players <= 4; ++players) {
        char name[24];
        std::snprintf(name, sizeof name, "%d jugadores", players);
        int left = columnX((players - 2) * 2);
        writeCentred(name, left, 2 * StatisticsColumnWidth, StatisticsPlayersY, Bright);
        writeCentred("Senc.", left, StatisticsColumnWidth, StatisticsRulesY, Dim);
        writeCentred("Comp.", left + StatisticsColumnWidth, StatisticsColumnWidth, StatisticsRulesY, Dim);
    }
}

void drawFigures(const StatisticsPage& page)
{
    for (int line = 0; line < StatisticsLines; ++line) {
        int y = StatisticsRowsTop + StatisticsRowHeight * line;
        write(LineNames[line], StatisticsNamesX, y, Bright);
        int columns = page.byLevel ? StatisticsLevelColumns : StatisticsColumns;
        for (int column = 0; column < columns; ++column) {
            char value[24];
            std::snprintf(value, sizeof value, "%lld", page.values[line][column]);
            int right = page.byLevel ? levelColumnX(column) + StatisticsLevelColumnWidth - 20
                                     : columnX(column) + StatisticsColumnWidth - 3;
            write(value, right - textWidth(value), y, page.values[line][column] != 0 ? Bright : Dim);
        }
    }
}

void drawQuestion()
{
    const Area& box = ClearQuestionBox;
    drawDarkBox(makeRect(box.left, box.top, box.width, box.height));
    writeCentred("\xbf" "Borrar todas las estad\xedsticas?", box.left, box.width, ClearQuestionY, Bright);
    drawButton("S\xed", ClearYesArea, RedButton);
    drawButton("No", ClearNoArea, GreenButton);
}

} // namespace

const char* statisticsLineName(int line)
{
    return line >= 0 && line < StatisticsLines ? LineNames[line] : "";
}

namespace {

// The page's figures, whether they are kept and the question: all the screen shows.
std::string whatPageShows(const StatisticsPage& page)
{
    std::string what;
    for (const auto& line : page.values)
        for (long long value : line)
            addToWhat(what, value);
    addToWhat(what, page.kept ? 1 : 0);
    addToWhat(what, page.asking ? 1 : 0);
    addToWhat(what, page.byLevel ? 1 : 0);
    return what;
}

void drawPage(const StatisticsPage& page)
{
    SDL_FillRect(canvas.screen, nullptr, 0);
    drawHeaders(page.byLevel);
    drawFigures(page);
    drawButton("Borrar", ClearButtonArea, RedButton);
    drawButton(page.byLevel ? "Jugadores" : "Niveles", StatisticsViewButton, BlueButton);
    drawButton("Volver", BackButtonArea, GreenButton);
    if (!page.kept)
        write("Sin perfil: no se guardan; cuentan solo las de esta sesi\xf3n.", StatisticsNamesX, StatisticsNoteY, Dim);
    else if (page.guest)
        write("Otra copia usa este perfil: las de esta sesi\xf3n no se guardan.", StatisticsNamesX, StatisticsNoteY, Dim);
    if (page.asking)
        drawQuestion();
}

} // namespace

void drawStatisticsPage(const StatisticsPage& page)
{
    showStillScreen(StatisticsBackdrop, whatPageShows(page), [&] { drawPage(page); });
}
