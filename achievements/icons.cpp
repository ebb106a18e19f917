// Icons: a game's BMP files are checked for their size (width or height 24, read from the
// BMP header at offsets 18 and 22) and copied unchanged into the game directory as
// "001" ... "050" for the achievements and "exp.icon" for the game.
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

namespace {

constexpr unsigned MaxItemNumber = 50;
constexpr int IconSide = 24;
constexpr long BmpWidthOffset = 18;

// Copies the whole of `source` over `destination`; 1 only when every byte arrived.
int copyFile(const char* source, const std::string& destination) {
    FILE* in = std::fopen(source, "rb");
    if (in == nullptr)
        return 0;
    SafeFile out;
    if (!safeOpen(out, destination)) {
        std::fclose(in);
        return 0;
    }
    unsigned char buffer[4096];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        safeWrite(out, buffer, count);
    if (std::ferror(in))
        out.failed = 1;
    std::fclose(in);
    return safeCommit(out);
}

int hasIconSize(const char* bmpPath) {
    int width = 0;
    int height = 0;
    readBmpSize(bmpPath, width, height);
    return width == IconSide || height == IconSide;
}

std::string iconName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d", number);
    return name;
}

} // namespace

void readBmpSize(const char* path, int& width, int& height) {
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return;
    unsigned char bytes[4];
    if (std::fseek(file, BmpWidthOffset, SEEK_SET) == 0 && std::fread(bytes, 1, 4, file) == 4) {
        width = getInt32(bytes);
        if (std::fread(bytes, 1, 4, file) == 4)
            height = getInt32(bytes);
    }
    std::fclose(file);
}

int expSetIcon(int number, const char* bmpPath) {
    if (static_cast<unsigned>(number) - 1 > MaxItemNumber - 1 || bmpPath == nullptr)
        return 0;
    if (!hasIconSize(bmpPath))
        return 0;
    return copyFile(bmpPath, expState().gameDir + iconName(number));
}

int expSetGameIcon(const char* bmpPath) {
    if (bmpPath == nullptr || !hasIconSize(bmpPath))
        return 0;
    return copyFile(bmpPath, expState().gameDir + "exp.icon");
}
