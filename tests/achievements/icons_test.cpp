// Icons: the size test on the BMP header and the byte-identical copies under their names.
#include "support.h"

namespace {

// A BMP-like file: the header's width and height fields, then bytes unique to `seed`.
Bytes bitmap(int32_t width, int32_t height, unsigned char seed = 1)
{
    // The BMP file and info headers take 54 bytes together. Width is a little-endian 32-bit field
    // at offset 18 and height follows at 22, so one le32 pair fills both.
    Bytes bytes(54, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    const Bytes size = le32({width, height});
    std::copy(size.begin(), size.end(), bytes.begin() + 18);
    // These 300 bytes wrap at 256 and bring the file to 354 bytes, long enough for the 100-byte
    // write limit further down to cut a copy short.
    for (int i = 0; i < 300; ++i)
        bytes.push_back(static_cast<unsigned char>(seed * 31 + i));
    return bytes;
}

// Sets the directories directly instead of signing in, so the game directory holds nothing but
// what the icon calls put there.
class Icons : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        std::filesystem::create_directory(base + "game/");
        expUseDirectories(base, base + "game/");
        source = base + "icon.bmp";
        writeBytes(source, bitmap(24, 24));
    }

    std::string dest(const std::string& name) const
    {
        return base + "game/" + name;
    }

    std::string source;
};

TEST_F(Icons, AchievementIconsAreCopiedUnderThreeDigitNames)
{
    const struct {
        int number;
        const char* name;
    } cases[] = {{1, "001"}, {7, "007"}, {10, "010"}, {50, "050"}};
    for (const auto& c : cases) {
        EXPECT_EQ(expSetIcon(c.number, source.c_str()), 1) << c.number;
        EXPECT_EQ(readBytes(dest(c.name)), readBytes(source)) << c.name;
    }
    // The exact listing also shows that no temporary file is left beside the copies.
    EXPECT_EQ(listDir(base + "game"), (std::vector<std::string>{"001", "007", "010", "050"}));
}

TEST_F(Icons, EitherDimensionOf24IsEnough)
{
    // 10x24 passes on its height alone, and so does -24x24; 32x32 fails on both.
    const struct {
        int32_t width, height;
        int accepted;
    } cases[] = {{24, 24, 1}, {24, 32, 1}, {10, 24, 1}, {24, 100, 1}, {32, 32, 0}, {-24, 24, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        writeBytes(source, bitmap(c.width, c.height));
        // Without this, the 32x32 row would find the copy left by 24x100.
        std::filesystem::remove(dest("002"));
        EXPECT_EQ(expSetIcon(2, source.c_str()), c.accepted) << c.width << "x" << c.height;
        EXPECT_EQ(exists(dest("002")), c.accepted == 1) << c.width << "x" << c.height;
    }
}

TEST_F(Icons, RefusedCallsCreateNothing)
{
    // Numbers run from 1 to 50, so 0 and 51 test both edges.
    EXPECT_EQ(expSetIcon(0, source.c_str()), 0);
    EXPECT_EQ(expSetIcon(51, source.c_str()), 0);
    EXPECT_EQ(expSetIcon(-1, source.c_str()), 0);
    EXPECT_EQ(expSetIcon(3, nullptr), 0);
    EXPECT_EQ(expSetIcon(3, (base + "missing.bmp").c_str()), 0);
    EXPECT_EQ(expSetGameIcon(nullptr), 0);
    EXPECT_EQ(expSetGameIcon((base + "missing.bmp").c_str()), 0);
    EXPECT_TRUE(listDir(base + "game").empty());
}

TEST_F(Icons, SecondCopyReplacesTheFirst)
{
    ASSERT_EQ(expSetIcon(4, source.c_str()), 1);
    const std::string other = base + "other.bmp";
    writeBytes(other, bitmap(24, 48, 9));
    ASSERT_EQ(expSetIcon(4, other.c_str()), 1);
    EXPECT_EQ(readBytes(dest("004")), readBytes(other));
}

TEST_F(Icons, GameIconIsCopiedAsExpIcon)
{
    EXPECT_EQ(expSetGameIcon(source.c_str()), 1);
    EXPECT_EQ(readBytes(dest("exp.icon")), readBytes(source));
    // A refused icon must leave the earlier copy in place. The source now holds the 32x32 bytes,
    // so the expected ones are rebuilt.
    writeBytes(source, bitmap(32, 32));
    EXPECT_EQ(expSetGameIcon(source.c_str()), 0);
    EXPECT_EQ(readBytes(dest("exp.icon")), bitmap(24, 24));
}

TEST_F(Icons, CopyThatCannotBeWrittenWholeReturnsZero)
{
    ASSERT_EQ(expSetIcon(5, source.c_str()), 1);
    const Bytes old = readBytes(dest("005"));
    const std::string other = base + "other.bmp";
    writeBytes(other, bitmap(24, 24, 5));

    // Both copies fail after 100 of 354 bytes. Number 5 must keep its old bytes, and neither a
    // partial exp.icon nor a temporary file may appear; -1 lifts the limit again.
    storageFailWritesAfter(100);
    EXPECT_EQ(expSetIcon(5, other.c_str()), 0);
    EXPECT_EQ(expSetGameIcon(other.c_str()), 0);
    storageFailWritesAfter(-1);
    EXPECT_EQ(readBytes(dest("005")), old);
    EXPECT_EQ(listDir(base + "game"), std::vector<std::string>{"005"});

    expUseDirectories(base, base + "missing/");
    EXPECT_EQ(expSetIcon(5, source.c_str()), 0);
    EXPECT_EQ(expSetGameIcon(source.c_str()), 0);
}

TEST_F(Icons, BmpSizeReadsOnlyWhatTheFileHolds)
{
    // -5 marks a value that readBmpSize did not set.
    int width = -5, height = -5;
    readBmpSize((base + "missing.bmp").c_str(), width, height);
    EXPECT_EQ(width, -5);
    EXPECT_EQ(height, -5);

    Bytes header = bitmap(24, 77);
    // Bytes 18-21 hold the width; of the height in 22-25 just two bytes remain, so it stays unset.
    header.resize(24);  // the width whole, the height cut
    writeBytes(source, header);
    readBmpSize(source.c_str(), width, height);
    EXPECT_EQ(width, 24);
    EXPECT_EQ(height, -5);

    writeBytes(source, bitmap(640, 480));
    readBmpSize(source.c_str(), width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
}

}  // namespace
