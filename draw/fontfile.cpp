// The game's font: its bytes read once, bounded, and kept for SDL_ttf to read glyphs from
// for the whole run, however many sizes are opened from them.
#include "draw/fontfile.h"

#include "storage/files.h"

const char GameFontPath[] = "data/pixelberry.ttf";

namespace {

constexpr size_t FontFileCap = 8 << 20;

// The file's bytes, or why they could not be read; the first read is the answer for the
// run (the font does not change under a running game).
struct FontFile {
    bool tried = false;
    std::string bytes;
    std::string problem;
};

const FontFile& fontFile()
{
    static FontFile file;
    if (file.tried)
        return file;
    file.tried = true;
    FileRead read = readRegularFile(workingDirectory(), GameFontPath, FontFileCap, Links::Followed);
    if (read.status != ReadStatus::Read || read.cut)
        file.problem = read.status == ReadStatus::Read ? "it is larger than 8 MiB" : readProblem(read);
    else
        file.bytes.swap(read.bytes);
    return file;
}

}  // namespace

TTF_Font* openGameFont(int points, std::string& problem)
{
    const FontFile& file = fontFile();
    if (!file.problem.empty()) {
        problem = file.problem;
        return nullptr;
    }
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1, points);
    if (!font)
        problem = TTF_GetError();
    return font;
}
