// Changing the language the game is drawn in, and forgetting what was drawn in the other.
#include "draw/language.h"

#include "draw/backdrop.h"
#include "draw/images.h"
#include "draw/kept.h"

void useLanguage(Language language)
{
    if (language == currentLanguage())
        return;
    setTextLanguage(language);
    loadTitleWords(language);  // the first time: its title pictures (the Spanish ones stand in when it cannot)
    forgetKeptDrawings();
    forgetBackdrop(screenBackdrop());
    forgetBackdrop(turnBackdrop());
}
