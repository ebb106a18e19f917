// Reading picture files through the storage layer's bounded read of regular files,
// decoding them from memory, and converting them to the canvas's pixel format.
#include "draw/picturefile.h"

#include <cstring>

#include "draw/bmpheader.h"
#include "storage/files.h"

bool readPictureFile(const char* path, std::string& bytes, std::string& problem)
{
    FileRead read = readRegularFile(workingDirectory(), path, PictureFileCap, Links::Followed);
    if (read.status == ReadStatus::Read && !read.cut) {
        bytes.swap(read.bytes);
        return true;
    }
    if (read.status == ReadStatus::Read)
        problem = "it is larger than 1 MiB";
    else
        problem = readProblem(read);
    return false;
}

SDL_Surface* decodeBmp(const std::string& bytes)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
}

namespace {

// Whether convertPicture does the conversion itself: a 24-bit picture of 8-bit channels,
// each a byte of its own, nothing transparent, into 16 or 32 bits without alpha or palette.
bool convertedHere(const SDL_Surface* picture, const SDL_PixelFormat* to)
{
    const SDL_PixelFormat* from = picture->format;
    return from->BytesPerPixel == 3 && !from->palette && from->Rloss == 0 && from->Gloss == 0 && from->Bloss == 0 &&
           from->Rshift % 8 == 0 && from->Gshift % 8 == 0 && from->Bshift % 8 == 0 &&
           (picture->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCEL)) == 0 && !to->palette && to->Amask == 0 &&
           (to->BytesPerPixel == 2 || to->BytesPerPixel == 4);
}

// Where each byte of a 24-bit pixel goes in the target's pixel: the three bytes' values,
// each through SDL's generic blit (the channel taken whole, cut to the target's bits and
// moved to its place), worked out once for all 256 values of each byte.
struct ByteParts {
    Uint32 part[3][256];
};

// The parts for one pair of formats; every picture of the game has the same pair, so the
// last pair's are kept.
const ByteParts& bytePartsOf(const SDL_PixelFormat* from, const SDL_PixelFormat* to)
{
    static ByteParts parts;
    static Uint32 pair[9] = {};
    static bool made = false;
    const Uint32 now[9] = {from->Rmask,
                           from->Gmask,
                           from->Bmask,
                           to->Rmask,
                           to->Gmask,
                           to->Bmask,
                           Uint32(to->Rloss) << 16 | Uint32(to->Gloss) << 8 | to->Bloss,
                           Uint32(to->Rshift) << 16 | Uint32(to->Gshift) << 8 | to->Bshift,
                           Uint32(from->Rshift) << 16 | Uint32(from->Gshift) << 8 | from->Bshift};
    if (made && std::memcmp(pair, now, sizeof now) == 0)
        return parts;
    std::memcpy(pair, now, sizeof now);
    made = true;
    for (int byte = 0; byte < 3; ++byte)
        for (Uint32 value = 0; value < 256; ++value) {
            const Uint32 source = value << (8 * byte);  // the byte alone, little-endian
            const Uint32 r = (source & from->Rmask) >> from->Rshift;
            const Uint32 g = (source & from->Gmask) >> from->Gshift;
            const Uint32 b = (source & from->Bmask) >> from->Bshift;
            parts.part[byte][value] =
                (r >> to->Rloss) << to->Rshift | (g >> to->Gloss) << to->Gshift | (b >> to->Bloss) << to->Bshift;
        }
    return parts;
}

// One 24-bit row into the target's pixels. A channel of 8 bits lies in one byte, so a
// pixel is the three bytes' parts together.
template <typename Pixel>
void convertRow(const Uint8* in, Pixel* out, int width, const ByteParts& parts)
{
    for (int x = 0; x < width; ++x, in += 3)
        out[x] = static_cast<Pixel>(parts.part[0][in[0]] | parts.part[1][in[1]] | parts.part[2][in[2]]);
}

// Why the bytes are no icon of at most `side` by `side` pixels, or nullptr.
const char* iconProblem(const std::string& bytes, int side)
{
    if (bytes.size() < BmpHeaderBytes)
        return "it is too short to be a BMP picture";
    BmpSize size = bmpHeaderSize(reinterpret_cast<const unsigned char*>(bytes.data()), BmpHeaderBytes);
    if (!size.valid)
        return "its header declares no picture of a sensible size";
    return size.width > side || size.height > side ? "it is larger than an icon" : nullptr;
}

}  // namespace

SDL_Surface* loadIconBmp(const char* path, int side, std::string& problem)
{
    std::string bytes;
    if (!readPictureFile(path, bytes, problem))
        return nullptr;
    if (const char* wrong = iconProblem(bytes, side)) {
        problem = wrong;
        return nullptr;
    }
    SDL_Surface* decoded = decodeBmp(bytes);
    if (!decoded)
        problem = SDL_GetError();
    return decoded;
}

SDL_Surface* convertPicture(SDL_Surface* picture, const SDL_PixelFormat* format)
{
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || !convertedHere(picture, format))
        return SDL_ConvertSurface(picture, const_cast<SDL_PixelFormat*>(format), SDL_SWSURFACE);
    SDL_Surface* converted = SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w, picture->h, format->BitsPerPixel,
                                                  format->Rmask, format->Gmask, format->Bmask, 0);
    if (!converted)
        return nullptr;
    if (SDL_MUSTLOCK(picture) && SDL_LockSurface(picture) < 0) {
        SDL_FreeSurface(converted);
        return SDL_ConvertSurface(picture, const_cast<SDL_PixelFormat*>(format), SDL_SWSURFACE);
    }
    const ByteParts& parts = bytePartsOf(picture->format, format);
    for (int y = 0; y < picture->h; ++y) {
        const Uint8* in = static_cast<const Uint8*>(picture->pixels) + size_t(y) * picture->pitch;
        Uint8* out = static_cast<Uint8*>(converted->pixels) + size_t(y) * converted->pitch;
        if (format->BytesPerPixel == 2)
            convertRow(in, reinterpret_cast<Uint16*>(out), picture->w, parts);
        else
            convertRow(in, reinterpret_cast<Uint32*>(out), picture->w, parts);
    }
    if (SDL_MUSTLOCK(picture))
        SDL_UnlockSurface(picture);
    return converted;
}
