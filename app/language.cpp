// The game's language: named on the command line, chosen on the title, named by the
// profile, or read from a desktop's environment for the profile the game makes there.
#include "app/language.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "achievements/achievements.h"
#include "app/saves/keeping.h"
#include "app/session.h"
#include "app/view.h"
#include "draw/images.h"
#include "draw/language.h"

namespace {

// The kept choice as a language; the choice's number is the language's.
bool chosen(int choice, Language& language)
{
    // NoLanguageChoice and the pseudo-language both fail here, so neither counts as a kept choice;
    // `language` is then left as the caller set it.
    if (choice != int(Language::Spanish) && choice != int(Language::English))
        return false;
    language = Language(choice);
    return true;
}

}  // namespace

bool languageNamed(const char* code, Language& language)
{
    static const struct {
        const char* code;
        Language language;
    } codes[] = {{"es", Language::Spanish}, {"en", Language::English}, {"pseudo", Language::Pseudo}};
    for (const auto& known : codes)
        if (code && std::strcmp(code, known.code) == 0) {
            language = known.language;
            return true;
        }
    return false;
}

Language languageOfProfile(const char* value)
{
    return value && strcasecmp(value, "English") == 0 ? Language::English : Language::Spanish;
}

Language languageOfEnvironment()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is not empty settles it, even when it is not English: LANGUAGE
        // "es:en" with LANG "en_US" gives Spanish. Only the first two letters count, so
        // "en_GB.UTF-8" is English.
        if (value && *value)
            return std::strncmp(value, "en", 2) == 0 ? Language::English : Language::Spanish;
    }
    return Language::Spanish;
}

const char* serviceLanguageName(Language language)
{
    return language == Language::Spanish ? "Spanish" : "English";
}

Language startingLanguage(const Session& session, const std::string& named)
{
    Language language = Language::Spanish;
    // The order of the two tests is the precedence: the kept choice is looked at only when `named`
    // matches no code, as an empty string does. Each writes `language` only on success.
    if (languageNamed(named.c_str(), language) || chosen(session.keeping.options.language, language))
        return language;
    return languageOfProfile(expProfileLanguage());
}

void speakLanguage(Language language)
{
    static bool told = false;
    const char* missing = loadTitleWords(language);
    // A picture that fails to load does not stop the change of language. It is reported once a
    // run, however often the player switches.
    if (missing && !told) {
        told = true;
        std::fprintf(stderr, "morlavia: cannot load the picture %s: %s; the title shows the Spanish pictures\n",
                     missing, whyImageRefused());
    }
    useLanguage(language);
    if (expIsSignedIn())
        expSetLanguage(serviceLanguageName(language));
}

void chooseNextLanguage(Session& session)
{
    // Worked out before speakLanguage changes the language in use. From the pseudo-language the
    // step goes to Spanish, so the title's choice yields only the two player languages.
    Language next = currentLanguage() == Language::Spanish ? Language::English : Language::Spanish;
    speakLanguage(next);
    keepLanguageChoice(session, int(next));
    requestRedraw(session);
}
