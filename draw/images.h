// Every picture of the game, loaded once at start-up in the canvas's pixel format.
#pragma once

#include <SDL.h>

#include "draw/text_ids.h"
#include "game/state.h"

// The title screen's pictures that hold words, in one language.
struct TitleWords {
    SDL_Surface* playersLabel;
    SDL_Surface* pointsLabel;
    SDL_Surface* rulesLabel;
    SDL_Surface* rules[2];  // simple, complete
    SDL_Surface* exit;
    SDL_Surface* play;
    SDL_Surface* achievements;  // the "Logros" button
};

struct ImageSet {
    SDL_Surface* cardFaces[DeckSize];  // indexed by cardIndex
    SDL_Surface* cardBack;  // the computer players' hidden cards
    SDL_Surface* selectionShade;  // over a selected card; pure blue is transparent
    SDL_Surface* menuTitle;
    SDL_Surface* menuPlayerCounts[3];  // 2, 3, 4 players
    SDL_Surface* menuTargetScores[3];  // 11, 21, 31 points
    TitleWords words[PlayerLanguages];  // Spanish's in bmps/, English's in bmps/en/
        //   (loaded when English is first shown)
};

// The pictures of the run: loaded once, shared by every drawing.
extern ImageSet images;

// The title's word pictures in the language shown (the pseudo-language shows English's),
// the Spanish ones while English's are not loaded.
const TitleWords& titleWords();
// Loads the word pictures of a language (English's the first time only; Spanish's come
// with loadImages): nullptr when they are there, otherwise the path of the first that
// could not be loaded (whyImageRefused says why), and none of that language is kept.
const char* loadTitleWords(Language language);
// Loads every picture (once the canvas is open). Returns nullptr when all loaded,
// otherwise the path of the first file that could not be loaded, or whose size is not
// the picture's (32x50 for the cards, the back and the shade; no larger than its place
// for a title picture); the pictures loaded before it stay in the set and
// releaseImages frees them.
const char* loadImages();
// Why the last picture loadImages named could not be loaded, as a few words.
const char* whyImageRefused();
// Frees every picture of the set.
void releaseImages();
// The file of a card face: "bmps/" + ('1' + suit) + ('0' + rank) + ".bmp".
void cardFaceFileName(int suit, int rank, char name[12]);
