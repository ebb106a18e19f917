// The game's eleven achievements: declared to the achievement service at start-up, and
// reported by number at the moments of play that earn them.
#pragma once

// Signs in, declares the achievements with their texts and icons, and installs the
// banner overlay on the screen (also when the sign-in fails).
void registerAchievements();
// After cards have gone into a tally: all four sevens (5), all ten coins (6) for the human.
void checkTakenAchievements();
// Reports achievement number to the service; repeats are ignored there.
void reportAchievement(int number);
