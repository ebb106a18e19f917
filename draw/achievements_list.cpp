// Drawing the achievements list: a header with the profile and the points, then one row
// of two text lines per achievement. The 24-pixel icons stand in two staggered columns,
// so that each overlaps no other though a row is only 20 pixels high. Locked
// achievements are dimmed. The page is kept drawn while its records stay as they are.
#include "draw/achievements_list.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/layout.h"
#include "draw/text.h"
#include "draw/texts.h"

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
    Colour title = line.unlocked ? Heading : Dim, ink = line.unlocked ? Bright : Dim;
    write(line.title ? line.title : "?", AchievementTextX, top, title);
    char points[64];
    std::snprintf(points, sizeof points, text(Text::AchievementPoints), line.points);
    write(points, AchievementPointsX, top, ink);
    writeRightAligned(text(line.unlocked ? Text::AchievementEarned : Text::AchievementPending), ScreenRight, top,
                      line.unlocked ? Earned : Dim);
    if (line.description)
        write(line.description, AchievementTextX, top + 9, ink);
}

// The heading with the profile's name, the name cut (at 24 bytes, and then as far as it
// must) so that the heading ends clear of the way back.
std::string headingOf(const char* userName)
{
    if (!userName || !userName[0])
        return text(Text::AchievementsHeading);
    std::string name(userName, strnlen(userName, 24));
    char heading[128];
    for (;;) {
        std::snprintf(heading, sizeof heading, text(Text::AchievementsOfUser), name.c_str());
        if (name.size() <= 1 || AchievementsHeadingX + textWidth(heading) + AchievementsHeaderGap <= AchievementsBackX)
            return heading;
        name.pop_back();
    }
}

void drawHeader(const AchievementsPage& page)
{
    write(headingOf(page.userName).c_str(), AchievementsHeadingX, AchievementsHeaderY, Heading);
    write(text(Text::AchievementsBack), AchievementsBackX, AchievementsHeaderY, Dim);
    if (!page.signedIn)
        return;
    char points[96];
    std::snprintf(points, sizeof points, text(Text::AchievementsPoints), page.earnedPoints, page.totalPoints);
    writeRightAligned(points, ScreenRight, AchievementsHeaderY, Bright);
}

// No profile: what that means, and where one is.
void drawNoProfile()
{
    int y = NoProfileNotePosition.y;
    for (const std::string& line : wrappedLines(text(Text::AchievementsNoProfile), NoProfileNoteWidth)) {
        write(line.c_str(), NoProfileNotePosition.x, y, Bright);
        y += NoProfileLineHeight;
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

}  // namespace

void drawAchievementsList(const AchievementsPage& page)
{
    showStillScreen(ListBackdrop, whatPageShows(page), [&] { drawPage(page); });
}
