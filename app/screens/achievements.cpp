// The achievements list: every record read back through the service's public calls each
// time the list is drawn, so it shows what is stored; the icons are the game's own
// pictures, the same files the service copied at start-up, read once per run as regular
// files only: one that is missing or damaged is said once and drawn as an empty frame.
#include "app/screens/achievements.h"

#include <cstdio>

#include "achievements/achievements.h"
#include "app/screens/table.h"
#include "draw/picturefile.h"

namespace {

constexpr int ListIconSide = 24;

SDL_Surface* icons[ListedAchievements];
bool iconsLoaded = false;

SDL_Surface* loadIcon(int number)
{
    char path[32];
    std::snprintf(path, sizeof path, number < 10 ? "bmps/exp0%i.bmp" : "bmps/exp%i.bmp", number);
    std::string problem;
    SDL_Surface* decoded = loadIconBmp(path, ListIconSide, problem);
    if (!decoded) {
        std::fprintf(stderr, "morlavia: cannot show the icon %s: %s\n", path, problem.c_str());
        return nullptr;
    }
    SDL_Surface* converted = SDL_DisplayFormat(decoded);
    SDL_FreeSurface(decoded);
    return converted;
}

void loadIcons()
{
    if (iconsLoaded)
        return;
    iconsLoaded = true;
    for (int i = 0; i < ListedAchievements; ++i)
        icons[i] = loadIcon(i + 1);
}

void drawList(Session&)
{
    drawAchievementsScreen();
}

void backToTitle(Session& session)
{
    showScreen(session, Title);
}

}  // namespace

// Any touch leaves the list, and so does Escape (or Start); the tally keys still act.
const Screen AchievementsListScreen = {
    drawList, nullptr, backToTitle, backToTitle, [](Session&, int) { loadIcons(); }, nullptr, nullptr, false,
};

void openAchievementsList(ShellState& shell)
{
    loadIcons();
    shell.screenMode = AchievementsList;
}

AchievementsPage readAchievementsPage()
{
    AchievementsPage page{};
    page.signedIn = expIsSignedIn();
    page.userName = expUserName();
    page.earnedPoints = expUnlockedPoints();
    page.totalPoints = expItemPoints();
    for (int i = 0; i < ListedAchievements; ++i) {
        int number = i + 1;
        AchievementLine& line = page.lines[i];
        line.number = number;
        line.points = expPoints(number);
        line.unlocked = expIsUnlocked(number);
        line.title = expTitle(number);
        line.description = expDescription(number);
        line.icon = icons[i];
    }
    return page;
}

void drawAchievementsScreen()
{
    drawAchievementsList(readAchievementsPage());
}

void releaseAchievementIcons()
{
    for (SDL_Surface*& icon : icons) {
        SDL_FreeSurface(icon);
        icon = nullptr;
    }
    iconsLoaded = false;
}
