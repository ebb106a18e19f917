// The full set of pictures the game loads, each with its file name under bmps/.
#pragma once

#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "tools/artgen/canvas.h"

struct Picture {
    std::string fileName;
    Canvas canvas;
};

// "NM.bmp": N is '1' + suit, M is '0' + rank.
std::string cardFileName(int suit, int rank);

std::vector<Picture> drawCardPictures(TTF_Font* font);
std::vector<Picture> drawMenuPictures(TTF_Font* font);
std::vector<Picture> drawIconPictures(TTF_Font* font);
