// The game's eleven achievements as the achievement service knows them.
#pragma once

// Signs in, declares the achievements with their texts and icons, and installs the
// banner overlay on the screen (also when the sign-in fails).
void registerAchievements();
