// Loading and releasing the game's pictures: every BMP under bmps/, read as a regular file
// only and converted once to the canvas's pixel format so that drawing a frame only
// copies pixels.
#include "draw/images.h"

#include <cstdio>

#include "draw/bmpheader.h"
#include "draw/canvas.h"
#include "draw/layout.h"
#include "draw/picturefile.h"
#include "draw/texts.h"

ImageSet images;

namespace {

// A picture's file and the size it must have: exactly (a card, the back, the shade), or
// at most, so that it stays within its place on the title screen.
struct ImageFile {
    SDL_Surface** field;
    const char* path;
    int width, height;
    bool exact;
};

constexpr int CardW = CardWidth, CardH = CardHeight;
constexpr int TitleY = 25;  // the title's top edge
constexpr int TitleWidth = 320;  // centred on the screen
constexpr int LabelWidth = TitleValueX - TitleLabelX;  // up to the values' column
constexpr int ValueWidth = 320 - TitleValueX;  // up to the screen's edge

ImageFile card(SDL_Surface** field, const char* path)
{
    return ImageFile{field, path, CardW, CardH, true};
}
ImageFile upTo(SDL_Surface** field, const char* path, int w, int h)
{
    return ImageFile{field, path, w, h, false};
}

constexpr int TitleWordPictures = 8;
constexpr int ImageCount = 2 + DeckSize + 7 + TitleWordPictures;

char cardFacePaths[DeckSize][12];
char titleWordPaths[PlayerLanguages][TitleWordPictures][32];

// The title's pictures with words of one language: the labels (first), or the rules and
// the buttons (then), in load order.
int listTitleWords(Language language, ImageFile* files, bool buttons)
{
    TitleWords& words = images.words[int(language)];
    const char* folder = language == Language::Spanish ? "bmps/" : "bmps/en/";
    struct Word {
        SDL_Surface** field;
        const char* name;
        int width, height;
    };
    const Word labels[] = {{&words.playersLabel, "mjugadores.bmp", LabelWidth, TitleRowHeight},
                           {&words.pointsLabel, "mpuntos.bmp", LabelWidth, TitleRowHeight},
                           {&words.rulesLabel, "mreglas.bmp", LabelWidth, TitleRowHeight}};
    const Word others[] = {
        {&words.rules[0], "msencillas.bmp", ValueWidth, TitleRowHeight},
        {&words.rules[1], "mcompletas.bmp", ValueWidth, TitleRowHeight},
        {&words.exit, "msalir.bmp", ExitTouchArea.width, ExitTouchArea.height},
        {&words.play, "mjugar.bmp", PlayTouchArea.width, PlayTouchArea.height},
        {&words.achievements, "mlogros.bmp", AchievementsTouchArea.width, AchievementsTouchArea.height}};
    int first = buttons ? 3 : 0, count = buttons ? 5 : 3;
    for (int i = 0; i < count; ++i) {
        const Word& word = buttons ? others[i] : labels[i];
        char* path = titleWordPaths[int(language)][first + i];
        std::snprintf(path, sizeof titleWordPaths[0][0], "%s%s", folder, word.name);
        files[i] = upTo(word.field, path, word.width, word.height);
    }
    return count;
}

// The files in load (and release) order: back, shade, the faces suit by suit, the menu.
int listImageFiles(ImageFile files[ImageCount])
{
    int n = 0;
    files[n++] = card(&images.cardBack, "bmps/dorso.bmp");
    files[n++] = card(&images.selectionShade, "bmps/sombra.bmp");
    for (int suit = 0; suit < SuitCount; ++suit)
        for (int rank = 0; rank < RankCount; ++rank) {
            int index = cardIndex(Card{suit, rank, 0});
            cardFaceFileName(suit, rank, cardFacePaths[index]);
            files[n++] = card(&images.cardFaces[index], cardFacePaths[index]);
        }
    // The title, centred, above the first row; labels from x 100 and values from x 200 on
    // rows 21 pixels high; the buttons within their touch areas. (The pictures with words
    // in English, of the same names in bmps/en/, are loaded when English is first shown.)
    files[n++] = upTo(&images.menuTitle, "bmps/mtitulo.bmp", TitleWidth, PlayersRowY - TitleY);
    n += listTitleWords(Language::Spanish, files + n, false);
    const char* values[] = {"bmps/m2.bmp",  "bmps/m3.bmp",  "bmps/m4.bmp",
                            "bmps/m11.bmp", "bmps/m21.bmp", "bmps/m31.bmp"};
    SDL_Surface** valueFields[] = {&images.menuPlayerCounts[0], &images.menuPlayerCounts[1],
                                   &images.menuPlayerCounts[2], &images.menuTargetScores[0],
                                   &images.menuTargetScores[1], &images.menuTargetScores[2]};
    for (int i = 0; i < 6; ++i)
        files[n++] = upTo(valueFields[i], values[i], ValueWidth, TitleRowHeight);
    n += listTitleWords(Language::Spanish, files + n, true);
    return n;
}

// Why a picture was refused, for the one line that names it.
char refusal[160];

bool fits(const ImageFile& file, int w, int h)
{
    return file.exact ? w == file.width && h == file.height : w <= file.width && h <= file.height;
}

bool refuse(const char* format, int a = 0, int b = 0, int c = 0, int d = 0)
{
    std::snprintf(refusal, sizeof refusal, format, a, b, c, d);
    return false;
}

// The size the file's header declares, checked before SDL sees the file.
bool headerFits(const std::string& bytes, const ImageFile& file)
{
    if (bytes.size() < BmpHeaderBytes)
        return refuse("it is too short to be a BMP picture");
    BmpSize declared = bmpHeaderSize(reinterpret_cast<const unsigned char*>(bytes.data()), BmpHeaderBytes);
    if (!declared.valid)
        return refuse("its header declares no picture of a sensible size");
    if (!fits(file, declared.width, declared.height))
        return refuse(file.exact ? "it is %ix%i, not %ix%i" : "it is %ix%i, larger than its place of %ix%i",
                      declared.width, declared.height, file.width, file.height);
    return true;
}

// Decodes one BMP and converts it to the canvas's format; nullptr when it cannot (or no
// canvas is open yet) or when its size is not the one the picture must have.
SDL_Surface* loadConverted(const ImageFile& file)
{
    refusal[0] = '\0';
    std::string bytes, problem;
    if (!canvas.screen)
        return nullptr;
    if (!readPictureFile(file.path, bytes, problem)) {
        std::snprintf(refusal, sizeof refusal, "%s", problem.c_str());
        return nullptr;
    }
    if (!headerFits(bytes, file))
        return nullptr;
    SDL_Surface* decoded = decodeBmp(bytes);
    if (!decoded)
        return nullptr;
    SDL_Surface* converted = nullptr;
    if (decoded->w >= 1 && decoded->h >= 1 && fits(file, decoded->w, decoded->h))
        converted = convertPicture(decoded, canvas.screen->format);
    else
        refuse("SDL decodes it as %ix%i", decoded->w, decoded->h);
    SDL_FreeSurface(decoded);
    return converted;
}

// Loads files in order into their fields; the first that cannot be loaded is returned.
const char* loadFiles(const ImageFile* files, int count)
{
    for (int i = 0; i < count; ++i) {
        SDL_Surface* surface = loadConverted(files[i]);
        if (!surface)
            return files[i].path;
        *files[i].field = surface;
        if (files[i].field == &images.selectionShade)  // pure blue lets the card show
            SDL_SetColorKey(surface, SDL_SRCCOLORKEY, SDL_MapRGB(surface->format, 0, 0, 255));
    }
    return nullptr;
}

void releaseFiles(const ImageFile* files, int count)
{
    for (int i = 0; i < count; ++i) {
        SDL_FreeSurface(*files[i].field);  // SDL_FreeSurface ignores null
        *files[i].field = nullptr;
    }
}

// The English pictures with words, in load order.
int listEnglishWords(ImageFile files[TitleWordPictures])
{
    int n = listTitleWords(Language::English, files, false);
    return n + listTitleWords(Language::English, files + n, true);
}

bool englishWordsLoaded()
{
    const TitleWords& words = images.words[int(Language::English)];
    return words.playersLabel && words.pointsLabel && words.rulesLabel && words.rules[0] && words.rules[1] &&
           words.exit && words.play && words.achievements;
}

}  // namespace

const TitleWords& titleWords()
{
    bool english = currentLanguage() != Language::Spanish && englishWordsLoaded();
    return images.words[english ? int(Language::English) : int(Language::Spanish)];
}

const char* loadTitleWords(Language language)
{
    if (language == Language::Spanish || englishWordsLoaded())
        return nullptr;
    ImageFile files[TitleWordPictures];
    int count = listEnglishWords(files);
    const char* missing = loadFiles(files, count);
    if (missing)
        releaseFiles(files, count);  // the Spanish pictures stand in for them all
    return missing;
}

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
    return loadFiles(files, listImageFiles(files));
}

const char* whyImageRefused()
{
    return refusal[0] ? refusal : SDL_GetError();
}

void releaseImages()
{
    ImageFile files[ImageCount];
    releaseFiles(files, listImageFiles(files));
    ImageFile english[TitleWordPictures];
    releaseFiles(english, listEnglishWords(english));
}
