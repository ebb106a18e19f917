// Icons: a game's BMP files are checked for their size (width or height 24, read from the
// BMP header at offsets 18 and 22) and copied unchanged into the game directory as
// "001" ... "050" for the achievements and "exp.icon" for the game. The game's bitmaps
// are its own files (links to them are followed) but must be regular files of at most
// 64 KiB (a 24-pixel-wide icon of 32-bit pixels is then up to 680 pixels tall); a larger
// one, or one that is no regular file or cannot be read, is refused with one line rather
// than copied in part. A copy that already holds the bitmap's bytes is left as it is (the
// game declares its icons at every start: an unchanged card is not written to); otherwise
// it is stored whole through the safe path.
#include "achievements/internal/files.h"
#include "achievements/internal/service.h"
#include "storage/unchanged.h"

namespace {

constexpr unsigned MaxItemNumber = 50;
constexpr int IconSide = 24;
constexpr size_t BmpWidthOffset = 18;
constexpr size_t BmpHeightOffset = 22;

// Reads the game's bitmap; a missing one is refused quietly (the result says it), any
// other failure with one line.
int readIconSource(const char* bmpPath, std::string& bytes)
{
    const FileRead read = readRegularFile(workingDirectory(), bmpPath, IconFileCap, Links::Followed);
    if (read.status == ReadStatus::Read && !read.cut) {
        bytes = read.bytes;
        return 1;
    }
    if (read.status != ReadStatus::Missing) {
        const std::string why = read.status == ReadStatus::Read ? "it is larger than 64 KiB" : readProblem(read);
        reportFailure(bmpPath, std::string("cannot use the icon ") + bmpPath + ": " + why);
    }
    return 0;
}

// Copies a bitmap whose width or height is 24 under `name`; 1 only when every byte is there.
int copyIcon(const char* bmpPath, const std::string& name)
{
    std::string bytes;
    if (!readIconSource(bmpPath, bytes))
        return 0;
    int width = 0;
    int height = 0;
    parseBmpSize(bytes, width, height);
    if (width != IconSide && height != IconSide)
        return 0;
    if (expState().gameDir.empty())
        return 0;  // no sign-in formed a game directory: nowhere to copy it
    return storeIfChanged(expState().gameDirectory, name, bytes);
}

std::string iconName(int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "%03d", number);
    return name;
}

}  // namespace

void parseBmpSize(const std::string& bytes, int& width, int& height)
{
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() >= BmpWidthOffset + 4)
        width = getInt32(data + BmpWidthOffset);
    if (bytes.size() >= BmpHeightOffset + 4)
        height = getInt32(data + BmpHeightOffset);
}

void readBmpSize(const char* path, int& width, int& height)
{
    const FileRead read = readRegularFile(workingDirectory(), path, BmpHeaderBytes, Links::Followed);
    if (read.status == ReadStatus::Read)
        parseBmpSize(read.bytes, width, height);
}

int expSetIcon(int number, const char* bmpPath)
{
    if (static_cast<unsigned>(number) - 1 > MaxItemNumber - 1 || bmpPath == nullptr)
        return 0;
    return copyIcon(bmpPath, iconName(number));
}

int expSetGameIcon(const char* bmpPath)
{
    if (bmpPath == nullptr)
        return 0;
    return copyIcon(bmpPath, "exp.icon");
}
