// The achievements list screen in the shell: opened from the title screen, drawn from
// the achievement service's records, left by any touch (or Escape) for the title.
#pragma once

#include "app/session.h"
#include "draw/achievements_list.h"

// Shows the list: screenMode becomes AchievementsList; the icons load the first time.
void openAchievementsList(ShellState& shell);
// The page as the service holds it now (signed in or not, every achievement's record).
AchievementsPage readAchievementsPage();
// Clears the screen and draws the list as the service holds it now.
void drawAchievementsScreen();
// Frees the icons (at exit).
void releaseAchievementIcons();
