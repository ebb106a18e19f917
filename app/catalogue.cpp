// The achievement catalogue: number, points, title and description (in Spanish and in
// English), icon file. 500 points in all. The service stores the first unlock of each and
// shows its banner.
#include "app/catalogue.h"

#include <cstdio>
#include <initializer_list>

#include "achievements/achievements.h"
#include "app/language.h"
#include "draw/canvas.h"
#include "draw/texts.h"

namespace {

struct Achievement {
    int number;
    int points;
    Text title;
    Text description;
};

const Achievement Catalogue[] = {
    {1, 30, Text::Achievement1Title, Text::Achievement1Text},
    {2, 30, Text::Achievement2Title, Text::Achievement2Text},
    {3, 40, Text::Achievement3Title, Text::Achievement3Text},
    {4, 70, Text::Achievement4Title, Text::Achievement4Text},
    {5, 50, Text::Achievement5Title, Text::Achievement5Text},
    {6, 50, Text::Achievement6Title, Text::Achievement6Text},
    {7, 100, Text::Achievement7Title, Text::Achievement7Text},
    {8, 100, Text::Achievement8Title, Text::Achievement8Text},
    {9, 10, Text::Achievement9Title, Text::Achievement9Text},
    {10, 10, Text::Achievement10Title, Text::Achievement10Text},
    {11, 10, Text::Achievement11Title, Text::Achievement11Text},
};

void declareCatalogue()
{
    for (const Achievement& a : Catalogue)
        expRegisterItem(a.number, a.points, 0);
    // Spanish first: the first description a profile gets names the game's own language.
    for (Language language : {Language::Spanish, Language::English})
        for (const Achievement& a : Catalogue)
            expDescribe(a.number, textIn(language, a.title), textIn(language, a.description),
                        serviceLanguageName(language));
    for (const Achievement& a : Catalogue) {
        char icon[32];
        std::snprintf(icon, sizeof icon, a.number < 10 ? "bmps/exp0%i.bmp" : "bmps/exp%i.bmp", a.number);
        expSetIcon(a.number, icon);
    }
    expSetGameIcon("bmps/exp.icon.bmp");
}

// The service's banners, with the login greeting in the language shown: the service
// greets with its own words, the game with the user's name in its sentence.
void showBanner(int number, int points, const char* title, const char* description)
{
    if (number != 0) {
        notifierPush(number, points, title, description);
        return;
    }
    char greeting[160];
    std::snprintf(greeting, sizeof greeting, text(Text::Greeting), expUserName());
    notifierPush(number, points, greeting, description);
}

}  // namespace

void declareAchievements()
{
    if (expSignIn("Velmor", "Morlavia") == 0)
        return;
    declareCatalogue();
    // Registering leaves the last language's texts loaded: the profile's are shown until
    // the game says which it speaks.
    expSetLanguage(serviceLanguageName(languageOfProfile(expProfileLanguage())));
}

void installBanners()
{
    notifierInit(canvas.screen);
    expSetNotifier(showBanner);
}

void registerAchievements()
{
    declareAchievements();
    installBanners();
}
