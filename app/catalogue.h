// The game's eleven achievements as the achievement service knows them.
#pragma once

// Signs in and declares the achievements with their texts (Spanish, the game's own
// language, then English, each through the service's languages) and icons; the texts of
// the profile's language are then the service's.
void declareAchievements();
// Installs the banner overlay on the screen (also when the sign-in failed); the login
// greeting names the user in the language shown then.
void installBanners();
// Both, in that order.
void registerAchievements();
