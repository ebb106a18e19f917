// Reading picture files through the storage layer's bounded read of regular files, and
// decoding them from memory.
#include "draw/picturefile.h"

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

} // namespace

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
