// Loading and releasing the game's pictures: every BMP under bmps/, converted once to
// the canvas's pixel format so that drawing a frame only copies pixels.
#include "draw/images.h"

#include "draw/canvas.h"

ImageSet images;

namespace {

struct ImageFile {
    SDL_Surface** field;
    const char* path;
};

constexpr int ImageCount = 2 + DeckSize + 14;

char cardFacePaths[DeckSize][12];

// The files in load (and release) order: back, shade, the faces suit by suit, the menu.
int listImageFiles(ImageFile files[ImageCount])
{
    int n = 0;
    files[n++] = {&images.cardBack, "bmps/dorso.bmp"};
    files[n++] = {&images.selectionShade, "bmps/sombra.bmp"};
    for (int suit = 0; suit < SuitCount; ++suit)
        for (int rank = 0; rank < RankCount; ++rank) {
            int index = cardIndex(Card{suit, rank, 0});
            cardFaceFileName(suit, rank, cardFacePaths[index]);
            files[n++] = {&images.cardFaces[index], cardFacePaths[index]};
        }
    files[n++] = {&images.menuTitle, "bmps/mtitulo.bmp"};
    files[n++] = {&images.menuPlayersLabel, "bmps/mjugadores.bmp"};
    files[n++] = {&images.menuPointsLabel, "bmps/mpuntos.bmp"};
    files[n++] = {&images.menuRulesLabel, "bmps/mreglas.bmp"};
    files[n++] = {&images.menuPlayerCounts[0], "bmps/m2.bmp"};
    files[n++] = {&images.menuPlayerCounts[1], "bmps/m3.bmp"};
    files[n++] = {&images.menuPlayerCounts[2], "bmps/m4.bmp"};
    files[n++] = {&images.menuTargetScores[0], "bmps/m11.bmp"};
    files[n++] = {&images.menuTargetScores[1], "bmps/m21.bmp"};
    files[n++] = {&images.menuTargetScores[2], "bmps/m31.bmp"};
    files[n++] = {&images.menuRules[0], "bmps/msencillas.bmp"};
    files[n++] = {&images.menuRules[1], "bmps/mcompletas.bmp"};
    files[n++] = {&images.menuExit, "bmps/msalir.bmp"};
    files[n++] = {&images.menuPlay, "bmps/mjugar.bmp"};
    return n;
}

// Decodes one BMP and converts it to the canvas's format; nullptr when it cannot.
SDL_Surface* loadConverted(const char* path)
{
    SDL_RWops* stream = canvas.screen ? SDL_RWFromFile(path, "rb") : nullptr;
    if (!stream)
        return nullptr;
    SDL_Surface* decoded = SDL_LoadBMP_RW(stream, 1);
    if (!decoded)
        return nullptr;
    SDL_Surface* converted = SDL_ConvertSurface(decoded, canvas.screen->format, SDL_SWSURFACE);
    SDL_FreeSurface(decoded);
    return converted;
}

} // namespace

void cardFaceFileName(int suit, int rank, char name[12])
{
    const char templateName[] = "bmps/00.bmp";
    for (int i = 0; i < 12; ++i)
        name[i] = templateName[i];
    name[5] = static_cast<char>('1' + suit);
    name[6] = static_cast<char>('0' + rank);
}

const char* loadImages()
{
    ImageFile files[ImageCount];
    int count = listImageFiles(files);
    for (int i = 0; i < count; ++i) {
        SDL_Surface* surface = loadConverted(files[i].path);
        if (!surface)
            return files[i].path;
        *files[i].field = surface;
        if (files[i].field == &images.selectionShade)  // pure blue lets the card show
            SDL_SetColorKey(surface, SDL_SRCCOLORKEY, SDL_MapRGB(surface->format, 0, 0, 255));
    }
    return nullptr;
}

void releaseImages()
{
    ImageFile files[ImageCount];
    int count = listImageFiles(files);
    for (int i = 0; i < count; ++i) {
        SDL_FreeSurface(*files[i].field);  // SDL_FreeSurface ignores null
        *files[i].field = nullptr;
    }
}
