// Drawing the achievements list: a header with the profile and the points, then one row
// of two text lines per achievement. The 24-pixel icons stand in two staggered columns,
// so that each overlaps no other though a row is only 20 pixels high. Locked
// achievements are dimmed. The page is kept drawn while its records stay as they are.
#include "draw/achievements_list.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/layout.h"
#include "draw/text.h"

namespace {

constexpr int DimmedIconAlpha = 90;

struct Colour {
    int r, g, b;
};
constexpr Colour Heading = {255, 255, 0};
constexpr Colour Bright = {255, 255, 255};
constexpr Colour Dim = {128, 128, 128};
constexpr Colour Earned = {120, 230, 120};

void write(const char* text, int x, int y, Colour c)
{
    drawText(canvas.screen, text, x, y, c.r, c.g, c.b);
}

void writeRightAligned(const char* text, int right, int y, Colour c)
{
    write(text, right - textWidth(text), y, c);
}

// Where an icon could not be read: its place, framed in grey.
void drawEmptyFrame(int x, int y)
{
    constexpr int Side = 24;
    Uint32 grey = SDL_MapRGB(canvas.screen->format, Dim.r, Dim.g, Dim.b);
    SDL_Rect edges[] = {{static_cast<Sint16>(x), static_cast<Sint16>(y), Side, 1},
                        {static_cast<Sint16>(x), static_cast<Sint16>(y + Side - 1), Side, 1},
                        {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, Side},
                        {static_cast<Sint16>(x + Side - 1), static_cast<Sint16>(y), 1, Side}};
    for (SDL_Rect& edge : edges)
        SDL_FillRect(canvas.screen, &edge, grey);
}

void drawIcon(const AchievementLine& line, int x, int y)
{
    if (!line.icon) {
        drawEmptyFrame(x, y);
        return;
    }
    if (line.unlocked)
        blitPicture(line.icon, x, y);
    else
        blitDimmedPicture(line.icon, DimmedIconAlpha, x, y);
}

void drawLine(const AchievementLine& line, int row)
{
    int top = AchievementRowsTop + AchievementRowHeight * row;
    drawIcon(line, AchievementIconX[row % 2], top - 2);
    Colour title = line.unlocked ? Heading : Dim, text = line.unlocked ? Bright : Dim;
    write(line.title ? line.title : "?", AchievementTextX, top, title);
    char points[24];
    std::snprintf(points, sizeof points, "%d puntos", line.points);
    write(points, AchievementPointsX, top, text);
    writeRightAligned(line.unlocked ? "Conseguido" : "Pendiente", ScreenRight, top, line.unlocked ? Earned : Dim);
    if (line.description)
        write(line.description, AchievementTextX, top + 9, text);
}

void drawHeader(const AchievementsPage& page)
{
    char title[64];
    if (page.userName && page.userName[0])
        std::snprintf(title, sizeof title, "Logros de %.24s", page.userName);
    else
        std::snprintf(title, sizeof title, "Logros");
    write(title, 4, 3, Heading);
    write("Toca para volver", 122, 3, Dim);
    if (!page.signedIn)
        return;
    char points[48];
    std::snprintf(points, sizeof points, "Puntos: %d de %d", page.earnedPoints, page.totalPoints);
    writeRightAligned(points, ScreenRight, 3, Bright);
}

// No profile: what that means, and where one is. The texts are Latin-1 ("\xfa" is u with
// an acute accent, "\xe1" a).
void drawNoProfile()
{
    static const char* const lines[] = {
        "No hay ning\xfan perfil de logros abierto:",
        "los logros no se guardan.",
        "",
        "En la consola, el perfil est\xe1 en la tarjeta SD",
        "(/mnt/sd/exp/). En el escritorio, el juego crea",
        "uno al empezar por primera vez, en",
        "~/.local/share/morlavia/exp/; --profile DIR o",
        "MORLAVIA_EXP_DIR eligen otro (el directorio",
        "que contiene activeexp).",
    };
    int y = 60;
    for (const char* line : lines) {
        write(line, 20, y, Bright);
        y += 12;
    }
}

// Everything the page shows: the profile, the points, and every line's record and icon.
std::string whatPageShows(const AchievementsPage& page)
{
    std::string what;
    addToWhat(what, page.signedIn);
    addToWhat(what, page.userName);
    addToWhat(what, page.earnedPoints);
    addToWhat(what, page.totalPoints);
    for (const AchievementLine& line : page.lines) {
        addToWhat(what, line.number);
        addToWhat(what, line.points);
        addToWhat(what, line.unlocked);
        addToWhat(what, line.title ? line.title : "?");
        addToWhat(what, line.description ? 1 : 0);
        addToWhat(what, line.description);
        addToWhat(what, static_cast<long long>(reinterpret_cast<uintptr_t>(line.icon)));
    }
    return what;
}

void drawPage(const AchievementsPage& page)
{
    clearScreen();
    drawHeader(page);
    if (!page.signedIn) {
        drawNoProfile();
        return;
    }
    for (int row = 0; row < ListedAchievements; ++row)
        drawLine(page.lines[row], row);
}

} // namespace

void drawAchievementsList(const AchievementsPage& page)
{
    showStillScreen(ListBackdrop, whatPageShows(page), [&] { drawPage(page); });
}
