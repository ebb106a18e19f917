// Icons: a game's BMP files are checked for their size (width or height 24, read from the
// BMP header at offsets 18 and 22) and copied unchanged into the game directory as
// "001" ... "050" for the achievements and "exp.icon" for the game. The game's bitmaps
// are its own files (links to them are followed) but must be regular files of at most
// 64 KiB (a 24-pixel-wide icon of 32-bit pixels is then up to 680 pixels tall); a larger
// one is refused rather than copied in part.
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"

namespace {

constexpr unsigned MaxItemNumber = 50;
constexpr int IconSide = 24;
constexpr size_t BmpWidthOffset = 18;
constexpr size_t BmpHeightOffset = 22;

// Copies the whole of `source` over `destination`; 1 only when every byte arrived.
int copyFile(const char* source, const std::string& destination) {
    std::string bytes;
    int cut = 0;
    if (!readCapped(source, IconFileCap, bytes, cut, Links::Followed) || cut)
        return 0;
    return storeFile(destination, bytes);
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

void parseBmpSize(const std::string& bytes, int& width, int& height) {
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() >= BmpWidthOffset + 4)
        width = getInt32(data + BmpWidthOffset);
    if (bytes.size() >= BmpHeightOffset + 4)
        height = getInt32(data + BmpHeightOffset);
}

void readBmpSize(const char* path, int& width, int& height) {
    std::string bytes;
    int cut = 0;
    if (readCapped(path, BmpHeaderBytes, bytes, cut, Links::Followed))
        parseBmpSize(bytes, width, height);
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
