// The achievements list screen: every achievement of the game with its icon, title,
// points, description and whether it is unlocked, and the points earned; or, without a
// profile, how to get one.
#pragma once

#include <SDL.h>

constexpr int ListedAchievements = 11;

// One achievement as the service keeps it. Texts may be null (not described).
struct AchievementLine {
    int number;
    int points;
    int unlocked;
    const char* title;
    const char* description;
    SDL_Surface* icon;  // may be null: no icon drawn
};

struct AchievementsPage {
    int signedIn;  // 0: no profile, the page says how to get one
    const char* userName;  // the profile's display name, may be empty
    int earnedPoints;  // points of the unlocked achievements
    int totalPoints;  // points of every declared achievement
    AchievementLine lines[ListedAchievements];
};

// Clears the screen and draws the page.
void drawAchievementsList(const AchievementsPage& page);
