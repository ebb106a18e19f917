// Which language the game speaks, in this order: the one the player chose on the title
// (kept with the options), else the one the achievement profile names ("lang=English"
// for English, anything else or nothing for Spanish). A desktop profile the game makes is
// given the language of the desktop's environment. --language (MORLAVIA_LANGUAGE, read
// into the run's settings) sets the language of one run.
#pragma once

#include <string>

#include "draw/texts.h"

struct Session;

// The kept choice: none yet (the profile decides), or a player language.
constexpr int NoLanguageChoice = -1;

// "es", "en" (and "pseudo", the development language): false for anything else.
bool languageNamed(const char* code, Language& language);
// The language a profile's "lang=" value names: English for "English" (in any case),
// Spanish for anything else.
Language languageOfProfile(const char* value);
// The language of a desktop's environment: the first of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG that is set and not empty: English when it begins with "en", Spanish otherwise.
Language languageOfEnvironment();
// The value a profile's "lang=" takes for a language ("Spanish", "English"; the
// pseudo-language's is English's), which is also the name the achievement service keeps
// the language's texts under.
const char* serviceLanguageName(Language language);

// The run's language at start-up, once the profile is signed in and its options read:
// the one `named` for the run (--language, MORLAVIA_LANGUAGE: "es", "en", "pseudo"), else
// the kept choice, else the profile's.
Language startingLanguage(const Session& session, const std::string& named);
// Shows the game in `language`: every screen, and the achievements' list and banners
// (the service keeps both languages' texts already: nothing is registered again).
void speakLanguage(Language language);
// The title's "Idioma / Language": the other language, shown at once and kept with the
// options.
void chooseNextLanguage(Session& session);
