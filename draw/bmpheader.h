// The size a BMP file declares in its header, read from the file's first bytes before
// the file is handed to SDL, so that a header of nonsense never reaches the decoder.
#pragma once

#include <cstddef>

// A declared size: width and height in pixels (a top-down picture's height counted as
// positive); valid false when the bytes are no BMP header or declare no sensible size.
struct BmpSize {
    bool valid;
    int width;
    int height;
};

// Bytes needed to read the size: the file header and the start of the information header.
constexpr std::size_t BmpHeaderBytes = 26;
// Pictures larger than this on either side are refused whatever their place.
constexpr int LargestBmpSide = 4096;

BmpSize bmpHeaderSize(const unsigned char* bytes, std::size_t count);
