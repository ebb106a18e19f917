// Data built into the library from files at build time (see embed.cmake): the banner's
// pixel font (the TrueType file followed by two zero bytes) and its two BMP bitmaps.
#pragma once

#include <cstddef>

extern const unsigned char expFontData[];
extern const std::size_t expFontDataSize;
extern const unsigned char expBadgeBmp[];
extern const std::size_t expBadgeBmpSize;
extern const unsigned char expCapBmp[];
extern const std::size_t expCapBmpSize;
