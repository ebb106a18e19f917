// The achievement service as a game uses it: signing in to the active user's profile,
// declaring achievements with their texts and icons, unlocking them during play, and the
// animated banner that shows each unlock over the game's frames.
//
// Every operation reports through its result (1 done, 0 refused or absent; a pointer or
// null). The only output is one line on stderr when a file cannot be stored (once per
// file) or when the profile cannot be used safely. Texts are NUL-terminated byte strings.
#pragma once

#include <cstdint>

struct SDL_Surface;

// Receives each unlocked achievement (and the login greeting, number 0): its number and
// points, then its title and description. The texts are valid only during the call.
using NotifyCallback = void (*)(int number, int points, const char* title, const char* description);

// The base directory of the profile (the one holding "activeexp") that the next sign-in
// uses, in place of MORLAVIA_EXP_DIR or "/mnt/sd/exp".
void expUseBaseDirectory(const char* base);

// Signs in for the game `title` by `author`: 0 not signed in, 1 signed in for the first
// time (no stored achievements yet), 2 signed in with the stored achievements loaded.
int expSignIn(const char* author, const char* title);

// Declares achievement `number` (1..50) worth `points`; `tag` is stored untouched.
// 1 when added, 0 when refused (out of range, already declared, or too many points).
int expRegisterItem(unsigned int number, int points, int tag);

// Declares the title (cut to 20 bytes) and description (cut to 100 bytes) of achievement
// `number` in language `langName` (null: the default language). 1 when added.
int expDescribe(unsigned int number, const char* title, const char* text, const char* langName);

// Copies a BMP whose width or height is 24 as the icon of achievement `number` (1..50),
// or as the game's own icon. 1 when the copy was made.
int expSetIcon(int number, const char* bmpPath);
int expSetGameIcon(const char* bmpPath);

// Marks achievement `number` unlocked the first time, saves it at once and hands it to
// the notification callback. Repeats and unknown numbers change nothing.
void expUnlock(int number);

// Makes `name` the user's language for the rest of the run (null: "default") and loads its
// descriptions, so that the queries and the banners of later unlocks give its texts (an
// unlock falls back on the game's own language when it has none). Always 1.
int expSetLanguage(const char* name);

// Installs the notification callback and greets the signed-in user through it.
void expSetNotifier(NotifyCallback callback);

// The banner overlay: draws on `screen`; `notifierPush` is the callback to install;
// `notifierDraw` is called once per frame, right before the screen is flipped.
void notifierInit(SDL_Surface* screen);
// The clock the banner's motion reads, in milliseconds (a steady clock of its own unless
// given; null restores it): a game hands it the time of the frame being drawn.
using NotifierClock = uint32_t (*)();
void notifierSetClock(NotifierClock clock);
void notifierPush(int number, int points, const char* title, const char* description);
void notifierDraw();
// 1 while a banner is queued or showing: every frame until then draws it a step further.
int notifierBusy();
// The first row of the screen a banner draws in: it never draws above it, so a frame
// whose rows above it stay as they were needs only these rows drawn again as it moves.
int notifierTopRow();

// Queries; none touches a file.
const char* expLanguage();  // the user's language, empty until set
const char* expProfileLanguage();  // the language the user's exp.cfg names, empty when none
const char* expUserName();  // the user's display name, may be empty
const char* expSavesDir();  // the game's directory for its own saves, null before sign-in
int expIsRegistered(int number);
int expPoints(int number);
int expIsUnlocked(int number);
const char* expTitle(int number);  // null when not described in the loaded language
const char* expDescription(int number);  // null when not described in the loaded language
int expHasDescription(int number);

// Reading the records back, for a game's own list of its achievements (none touches a
// file): whether a profile is signed in, and the summary's points of the unlocked and of
// every declared achievement.
int expIsSignedIn();
int expUnlockedPoints();
int expItemPoints();
