// The game's font file, read once for the whole run and shared by every size opened from
// it (the text's 8 points, the large words' and buttons' 32).
#pragma once

#include <SDL_ttf.h>

#include <string>

// Where the font is, relative to the working directory (the game's resources).
extern const char GameFontPath[];

// Opens the game's font at `points`, from its bytes as first read; nullptr with `problem`
// set when the file cannot be read (never a pipe, never more than 8 MiB) or opened.
TTF_Font* openGameFont(int points, std::string& problem);
