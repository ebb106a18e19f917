// Reading the game's picture files safely, for the pictures of the set, the list's icons
// and the window icon alike: only a regular file is read (a pipe or a device in its place
// is refused at once, never waited on), at most 1 MiB of it, and SDL decodes the bytes
// from memory, so that nothing but the bytes read here ever reaches the decoder.
#pragma once

#include <SDL.h>

#include <string>

// A picture larger than this is no picture of this game.
constexpr size_t PictureFileCap = 1 << 20;

// Reads the file at `path` (relative to the working directory; links to a regular file
// are followed). True with `bytes` set; false with `problem` saying why in a few words.
bool readPictureFile(const char* path, std::string& bytes, std::string& problem);

// Decodes BMP bytes; nullptr when SDL cannot (SDL_GetError says why).
SDL_Surface* decodeBmp(const std::string& bytes);

// The picture in `format` (16 or 32 bits a pixel, no palette, no alpha), as
// SDL_ConvertSurface makes it: pixel for pixel the same (each 8-bit channel cut to the
// format's bits), worked out here a row at a time for the decoded BMPs of 24 bits a pixel
// without a colour key or alpha, and left to SDL for any other picture. nullptr when no
// surface can be made.
SDL_Surface* convertPicture(SDL_Surface* picture, const SDL_PixelFormat* format);

// Reads and decodes an icon: a BMP whose header declares at most `side` by `side`
// pixels. nullptr with `problem` set when it is missing, no regular file or damaged.
SDL_Surface* loadIconBmp(const char* path, int side, std::string& problem);
