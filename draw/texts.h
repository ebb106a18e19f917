// Every text the player reads, by id, in each of the game's languages: the words of the
// screens, the messages of a match, the help's pages, the achievements' titles and
// descriptions. Each language's texts stand in a file of their own (draw/texts_spanish.h,
// draw/texts_english.h); the build refuses a language that lacks an id, holds one twice or
// out of order, or whose numbers in a text are not those of the other language. A text
// with numbers is one whole sentence with its conversions ("%d puntos"), never pieces
// glued in an order one language would not use. Texts are Latin-1, as the game's font
// draws them; English is plain ASCII.
#pragma once

#include <initializer_list>
#include <string>

#include "draw/text_ids.h"

// The text in the language the game shows now.
const char* text(Text id);
// The text in a language.
const char* textIn(Language language, Text id);
// The language the game shows now (Spanish until told otherwise), and the change of the
// texts alone (draw/language.h changes what is drawn too).
Language currentLanguage();
void setTextLanguage(Language language);
// A text of the language shown with its blanks ("%s", "%d") filled in order: the words
// of the cards and the moves, and the numbers, go in whole, whatever they hold.
std::string sentence(Text format, std::initializer_list<std::string> words);
// The language's own name ("Español", "English").
const char* languageName(Language language);
