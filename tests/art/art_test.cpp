// The committed pictures: every file the game and the achievement service load is there, decodes,
// has the size its place on screen allows, and the shade and card faces can be told apart.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::string bmpPath(const std::string& name)
{
    return std::string(MORLAVIA_BMPS_DIR) + "/" + name;
}

SurfacePtr loadPicture(const std::string& name)
{
    return SurfacePtr(SDL_LoadBMP(bmpPath(name).c_str()), SDL_FreeSurface);
}

SDL_Color pixelAt(const SDL_Surface* s, int x, int y)
{
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 value = 0;
    for (int i = 0; i < s->format->BytesPerPixel; ++i)
        value |= Uint32(p[i]) << (8 * i);
    SDL_Color c = {0, 0, 0, 0};
    SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
    return c;
}

bool isPureBlue(SDL_Color c)
{
    return c.r == 0 && c.g == 0 && c.b == 255;
}
bool isBlack(SDL_Color c)
{
    return c.r == 0 && c.g == 0 && c.b == 0;
}

std::vector<SDL_Color> allPixels(const SDL_Surface* s)
{
    std::vector<SDL_Color> out;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            out.push_back(pixelAt(s, x, y));
    return out;
}

bool samePixels(const SDL_Surface* a, const SDL_Surface* b)
{
    if (a->w != b->w || a->h != b->h)
        return false;
    std::vector<SDL_Color> pa = allPixels(a), pb = allPixels(b);
    for (size_t i = 0; i < pa.size(); ++i)
        if (pa[i].r != pb[i].r || pa[i].g != pb[i].g || pa[i].b != pb[i].b)
            return false;
    return true;
}

// Little-endian 32-bit integer at `offset` of the file, as the achievement service reads it.
long headerField(const std::string& name, long offset)
{
    std::FILE* f = std::fopen(bmpPath(name).c_str(), "rb");
    if (!f)
        return -1;
    unsigned char b[4] = {0, 0, 0, 0};
    bool read = std::fseek(f, offset, SEEK_SET) == 0 && std::fread(b, 1, 4, f) == 4;
    std::fclose(f);
    return read ? long(b[0] | b[1] << 8 | b[2] << 16 | Uint32(b[3]) << 24) : -1;
}

std::string cardName(int suit, int rank)
{
    return std::string(1, char('1' + suit)) + char('0' + rank) + ".bmp";
}

std::vector<std::string> cardFaceNames()
{
    std::vector<std::string> names;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 10; ++rank)
            names.push_back(cardName(suit, rank));
    return names;
}

std::vector<std::string> iconNames()
{
    return {"exp01.bmp", "exp02.bmp", "exp03.bmp", "exp04.bmp", "exp05.bmp", "exp06.bmp",
            "exp07.bmp", "exp08.bmp", "exp09.bmp", "exp10.bmp", "exp11.bmp", "exp.icon.bmp"};
}

// What a picture may measure: exactly its size (cards, icons) or at most its place on screen.
// The title's pictures that hold words, each made in Spanish and in English.
bool isWordPicture(const std::string& name)
{
    for (const char* word : {"mjugadores.bmp", "mpuntos.bmp", "mreglas.bmp", "msencillas.bmp", "mcompletas.bmp",
                             "msalir.bmp", "mjugar.bmp", "mlogros.bmp"})
        if (name == word)
            return true;
    return false;
}

struct SizeRule {
    std::string name;
    int width, height;
    bool exact;
};

std::vector<SizeRule> sizeRules()
{
    std::vector<SizeRule> rules;
    for (const std::string& name : cardFaceNames())
        rules.push_back({name, 32, 50, true});
    rules.push_back({"dorso.bmp", 32, 50, true});
    rules.push_back({"sombra.bmp", 32, 50, true});
    for (const std::string& name : iconNames())
        rules.push_back({name, 24, 24, true});
    // The title is centred at y 25 and must end above the first option row at y 75.
    rules.push_back({"mtitulo.bmp", 320, 48, false});
    // Labels at x 100 end before the values at x 200; rows are 25 apart and 21 high.
    for (const char* name : {"mjugadores.bmp", "mpuntos.bmp", "mreglas.bmp"})
        rules.push_back({name, 100, 20, false});
    // Values at x 200, within the screen.
    for (const char* name :
         {"m2.bmp", "m3.bmp", "m4.bmp", "m11.bmp", "m21.bmp", "m31.bmp", "msencillas.bmp", "mcompletas.bmp"})
        rules.push_back({name, 120, 20, false});
    // Buttons inside their touch areas: x 25-90, 225-300 and 127-192, y 175-185.
    rules.push_back({"msalir.bmp", 66, 11, false});
    rules.push_back({"mjugar.bmp", 76, 11, false});
    rules.push_back({"mlogros.bmp", 66, 11, false});
    // The pictures with words again in English, in en/, within the same places.
    for (const SizeRule& rule : std::vector<SizeRule>(rules))
        if (isWordPicture(rule.name))
            rules.push_back({"en/" + rule.name, rule.width, rule.height, rule.exact});
    return rules;
}

// The title's pictures are named m...; a picture in en/ is the English one.
bool isTitlePicture(const std::string& name)
{
    return name[name.rfind('/') + 1] == 'm';
}

TEST(ArtPictures, EveryPictureLoadsWithItsSize)
{
    for (const SizeRule& rule : sizeRules()) {
        SCOPED_TRACE(rule.name);
        SurfacePtr s = loadPicture(rule.name);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        if (rule.exact) {
            EXPECT_EQ(s->w, rule.width);
            EXPECT_EQ(s->h, rule.height);
        } else {
            EXPECT_GT(s->w, 0);
            EXPECT_GT(s->h, 0);
            EXPECT_LE(s->w, rule.width);
            EXPECT_LE(s->h, rule.height);
        }
    }
}

TEST(ArtPictures, IconHeadersSay24ForTheAchievementService)
{
    for (const std::string& name : iconNames()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(headerField(name, 18), 24);
        EXPECT_EQ(headerField(name, 22), 24);
    }
}

TEST(ArtPictures, TitleScreenPicturesHaveTheScreensBlackInTheirCorners)
{
    for (const SizeRule& rule : sizeRules()) {
        if (!isTitlePicture(rule.name))
            continue;
        SCOPED_TRACE(rule.name);
        SurfacePtr s = loadPicture(rule.name);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(isBlack(pixelAt(s.get(), 0, 0)));
        EXPECT_TRUE(isBlack(pixelAt(s.get(), s->w - 1, s->h - 1)));
    }
}

TEST(ArtPictures, ShadeHasSeeThroughBlueAndAVisibleHighlight)
{
    SurfacePtr shade = loadPicture("sombra.bmp");
    ASSERT_NE(shade, nullptr);
    int blue = 0, other = 0;
    for (SDL_Color c : allPixels(shade.get()))
        (isPureBlue(c) ? blue : other) += 1;
    EXPECT_GT(blue, 0);
    EXPECT_GT(other, 2 * (32 + 50));  // at least a frame around the card
}

TEST(ArtPictures, CardsNeverUseTheShadesSeeThroughBlue)
{
    std::vector<std::string> names = cardFaceNames();
    names.push_back("dorso.bmp");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        SurfacePtr s = loadPicture(name);
        ASSERT_NE(s, nullptr);
        for (SDL_Color c : allPixels(s.get()))
            ASSERT_FALSE(isPureBlue(c));
    }
}

TEST(ArtPictures, AllFortyFacesDifferFromEachOtherAndFromTheBack)
{
    std::vector<std::string> names = cardFaceNames();
    names.push_back("dorso.bmp");
    std::vector<SurfacePtr> cards;
    for (const std::string& name : names) {
        cards.push_back(loadPicture(name));
        ASSERT_NE(cards.back(), nullptr) << name;
    }
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j)
            EXPECT_FALSE(samePixels(cards[i].get(), cards[j].get())) << names[i] << " and " << names[j];
}

}  // namespace

// The English pictures look like the Spanish ones and take their places: as high (the
// rows' words share one baseline), buttons as wide; and they are not copies of them.
TEST(ArtPictures, EnglishWordPicturesTakeTheSpanishOnesPlaces)
{
    for (const SizeRule& rule : sizeRules()) {
        if (!isWordPicture(rule.name))
            continue;
        SCOPED_TRACE(rule.name);
        SurfacePtr spanish = loadPicture(rule.name), english = loadPicture("en/" + rule.name);
        ASSERT_NE(spanish, nullptr);
        ASSERT_NE(english, nullptr);
        EXPECT_EQ(english->h, spanish->h);
        if (rule.height == 11) {
            EXPECT_EQ(english->w, spanish->w) << "a button";
        }
        bool differ = english->w != spanish->w;
        for (int y = 0; y < spanish->h && !differ; ++y)
            for (int x = 0; x < spanish->w && !differ; ++x) {
                SDL_Color a = pixelAt(english.get(), x, y), b = pixelAt(spanish.get(), x, y);
                differ = a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_TRUE(differ);
    }
}
