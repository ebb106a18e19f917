// morlavia-desktop-icon GAME_ICON.bmp OUTPUT.png SCALE: the game icon enlarged by a whole
// factor (nearest-neighbour pixels, sharp like the game) as a PNG for the desktop's icon
// theme. Pure black, the tile's cut-off corners, becomes transparent.
#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Prints the problem on stderr and returns 1, so that main can report and end with a failing
// status in one return statement.
int fail(const char* what, const char* detail)
{
    std::fprintf(stderr, "morlavia-desktop-icon: %s: %s\n", what, detail);
    return 1;
}

// The picture as rows of RGBA bytes, enlarged scale times.
std::vector<png_byte> enlargedPixels(SDL_Surface* picture, int scale)
{
    int width = picture->w * scale, height = picture->h * scale;
    std::vector<png_byte> pixels(static_cast<size_t>(width) * height * 4);
    size_t at = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Dividing by scale finds the source pixel: at scale 4, columns 0 to 3 read source
            // column 0 and columns 4 to 7 read column 1. Rows are stepped by pitch, since a
            // surface's rows may be padded.
            const Uint8* source = static_cast<const Uint8*>(picture->pixels) + (y / scale) * picture->pitch +
                                  (x / scale) * picture->format->BytesPerPixel;
            // The bytes are joined lowest first, as a little-endian machine stores them, into the
            // single value SDL_GetRGB expects.
            Uint32 value = 0;
            for (int byte = 0; byte < picture->format->BytesPerPixel; ++byte)
                value |= static_cast<Uint32>(source[byte]) << (8 * byte);
            Uint8 r, g, b;
            SDL_GetRGB(value, picture->format, &r, &g, &b);
            pixels[at++] = r;
            pixels[at++] = g;
            pixels[at++] = b;
            // Only exactly 0, 0, 0 becomes transparent; a nearly black 1, 0, 0 stays opaque.
            pixels[at++] = (r | g | b) ? 255 : 0;
        }
    return pixels;
}

bool writePng(const char* path, const std::vector<png_byte>& pixels, int width, int height)
{
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    // libpng reports an error by jumping back to this setjmp with a nonzero value, which skips the
    // block and leaves written false.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, &pixels[static_cast<size_t>(y) * width * 4]);
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    // The file is closed whether or not the writing worked, and a failed close counts as failure
    // because buffered bytes may be lost.
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return fail("usage", "morlavia-desktop-icon GAME_ICON.bmp OUTPUT.png SCALE");
    int scale = std::atoi(argv[3]);
    // atoi gives 0 for text that is no number, so this range check refuses that too.
    if (scale < 1 || scale > 32)
        return fail("the scale must be a whole number from 1 to 32", argv[3]);
    SDL_Surface* picture = SDL_LoadBMP(argv[1]);
    if (!picture)
        return fail(argv[1], SDL_GetError());
    std::vector<png_byte> pixels = enlargedPixels(picture, scale);
    // The size is taken before the surface is freed, and must match the one enlargedPixels used.
    int width = picture->w * scale, height = picture->h * scale;
    SDL_FreeSurface(picture);
    if (!writePng(argv[2], pixels, width, height))
        return fail("cannot write", argv[2]);
    return 0;
}
