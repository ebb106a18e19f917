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

// Reads and decodes an icon: a BMP whose header declares at most `side` by `side`
// pixels. nullptr with `problem` set when it is missing, no regular file or damaged.
SDL_Surface* loadIconBmp(const char* path, int side, std::string& problem);
