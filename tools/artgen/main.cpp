// morlavia-artgen: draws every picture of the game and writes them as BMP files.
//   morlavia-artgen [OUTPUT_DIR [FONT_FILE]]
// OUTPUT_DIR defaults to resources/bmps, FONT_FILE to the repository's pixel font.
#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "tools/artgen/pictures.h"
#include "tools/artgen/text.h"

#ifndef MORLAVIA_ARTGEN_FONT
#define MORLAVIA_ARTGEN_FONT "resources/data/pixelberry.ttf"
#endif

// A 24-bit surface in the byte order BMP files use, so SDL writes it without converting.
static SDL_Surface* surfaceFromCanvas(const Canvas& c)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, c.w, c.h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    if (!s)
        return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < c.h; ++y) {
        Uint8* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < c.w; ++x) {
            Rgb p = pixelAt(c, x, y);
            row[3 * x + 0] = p.b;
            row[3 * x + 1] = p.g;
            row[3 * x + 2] = p.r;
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

static bool savePicture(const Picture& p, const std::string& dir)
{
    SDL_Surface* s = surfaceFromCanvas(p.canvas);
    if (!s)
        return false;
    std::string path = dir + "/" + p.fileName;
    bool saved = SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!saved)
        std::fprintf(stderr, "morlavia-artgen: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    return saved;
}

static std::vector<Picture> drawAllPictures(TTF_Font* font)
{
    std::vector<Picture> all = drawCardPictures(font);
    for (auto* draw : {drawMenuPictures, drawIconPictures})
        for (Picture& p : draw(font))
            all.push_back(std::move(p));
    return all;
}

int main(int argc, char** argv)
{
    std::string dir = argc > 1 ? argv[1] : "resources/bmps";
    std::string fontPath = argc > 2 ? argv[2] : MORLAVIA_ARTGEN_FONT;
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "morlavia-artgen: cannot start the font renderer: %s\n", TTF_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), FontRenderPoints);
    if (!font) {
        std::fprintf(stderr, "morlavia-artgen: cannot open %s: %s\n", fontPath.c_str(), TTF_GetError());
        TTF_Quit();
        return 1;
    }
    mkdir(dir.c_str(), 0755);  // may exist already; a real failure shows when the files are written
    mkdir((dir + "/en").c_str(), 0755);  // the English pictures
    int failures = 0;
    std::vector<Picture> pictures = drawAllPictures(font);
    for (const Picture& p : pictures)
        failures += savePicture(p, dir) ? 0 : 1;
    TTF_CloseFont(font);
    TTF_Quit();
    if (failures == 0)
        std::printf("morlavia-artgen: wrote %zu pictures to %s\n", pictures.size(), dir.c_str());
    return failures == 0 ? 0 : 1;
}
