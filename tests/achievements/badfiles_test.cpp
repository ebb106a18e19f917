// Every reader of outside bytes against empty, truncated, oversized and garbage files:
// it stays within its limits and leaves the state usable.
#include "support.h"

#include <cstring>
#include <random>
#include <set>

namespace {

// The generator is seeded by the caller, so a size and seed give the same bytes on each run and a
// failure can be repeated. With one seed, a shorter result is a prefix of a longer one.
std::string garbage(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Contents every text reader must survive.
std::vector<std::string> badTexts()
{
    // The explicit length 17 keeps what follows the first zero byte, which a plain literal would
    // lose. The last "lang=" line is 5 + 1018 = 1023 bytes, hence the bound of 1018 on the
    // settings below.
    return {
        "",
        std::string(1, '\0'),
        std::string(5000, 'x'),  // one line far over 1023 bytes
        std::string(3000, '\n'),
        std::string("\0\0=\0lang=\0name=\0", 17),
        "name=" + std::string(4000, '=') + "\nlang=" + std::string(1018, '\xFF'),
        garbage(4096, 1),
        garbage(64, 2),
        garbage(100000, 3),
    };
}

bool hasZeroByte(const std::string& text)
{
    return text.find('\0') != std::string::npos;
}

class BadFiles : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        // Both directories are base, so the tests put their files directly under it.
        expUseDirectories(base, base);
    }
};

TEST_F(BadFiles, ActiveUserLineStaysBounded)
{
    testing::internal::CaptureStderr();
    for (const std::string& content : badTexts()) {
        writeFile(base + "activeexp", content);
        // Cleared for each content, so that a directory left by the previous one cannot pass for
        // this one's result.
        expState().userDir.clear();
        if (!readActiveUser()) {
            EXPECT_EQ(expState().userDir, "");
            continue;
        }
        const std::string& userDir = expState().userDir;
        EXPECT_EQ(userDir.compare(0, base.size(), base), 0);
        // Takes the name out of base + name + "/": with base "/t/", "/t/ann/" gives 7 - 3 - 1 = 3
        // characters, "ann". Were userDir just base, the count would wrap round and the name come
        // out empty, which fails below.
        const std::string name = userDir.substr(base.size(), userDir.size() - base.size() - 1);
        EXPECT_LE(name.size(), 255u);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_FALSE(name.empty() || name == "." || name == ".." || hasZeroByte(name));
        EXPECT_EQ(userDir.back(), '/');
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(BadFiles, ConfigurationSettingsStayBounded)
{
    for (const std::string& content : badTexts()) {
        writeFile(base + "exp.cfg", content);
        // Bad content is no failure here: even an empty or garbage file has to give 1.
        ASSERT_EQ(readUserConfig(), 1);
        const ExpState& state = expState();
        EXPECT_LE(state.userName.size(), 1018u);
        EXPECT_LE(state.language.size(), 1018u);
        EXPECT_FALSE(hasZeroByte(state.userName) || hasZeroByte(state.language));
        // A name may not end in a blank or control character. Without the cast, a final 0xFF would
        // be negative where char is signed and fail the comparison.
        EXPECT_TRUE(state.userName.empty() || static_cast<unsigned char>(state.userName.back()) > 0x20);
        EXPECT_EQ(state.loadedLanguage, state.language);
    }
}

TEST_F(BadFiles, GameLanguageStaysBounded)
{
    for (const std::string& content : badTexts()) {
        writeFile(base + "exp.lang", content);
        expState().gameLanguage.clear();
        readGameLanguage();  // a line too long is refused: the language stays unset
        EXPECT_LE(expState().gameLanguage.size(), MaxLanguageBytes);
        EXPECT_FALSE(hasZeroByte(expState().gameLanguage));
    }
}

TEST_F(BadFiles, SummaryTakesOnlyWholeCounters)
{
    // Sizes on both sides of a whole file, five counters of 4 bytes. With 19 bytes, four counters
    // are whole (16 <= 19) and the fifth, which needs 20, keeps its -1.
    for (size_t size : {0, 3, 19, 20, 21, 5000}) {
        const std::string content = garbage(size, static_cast<unsigned>(size));
        ExpSummary s{-1, -1, -1, -1, -1};
        // Stands for a read limited to 20 bytes; whether more followed is told separately to
        // summaryDamage.
        parseSummary(content.substr(0, 20), s);
        const int32_t counters[5] = {s.unlockedCount, s.itemCount, s.unlockedPoints, s.itemPoints, s.signInCount};
        for (size_t i = 0; i < 5; ++i) {
            const int32_t expected =
                4 * (i + 1) <= size ? getInt32(reinterpret_cast<const unsigned char*>(content.data()) + 4 * i) : -1;
            EXPECT_EQ(counters[i], expected) << "size " << size << " counter " << i;
        }
        // Exactly 20 bytes count as undamaged, whatever the values. An empty summary is damaged,
        // unlike an empty item file in the next test.
        EXPECT_EQ(summaryDamage(content.substr(0, 20), size > 20) == nullptr, size == 20) << size;
    }
}

TEST_F(BadFiles, ItemFileKeepsOnlyGoodRecordsAndSaysWhenDamaged)
{
    // A record takes 16 bytes and 50 of them make 800, so 801 is the first size that is cut.
    for (size_t size : {0, 15, 17, 40, 800, 801, 16000}) {
        const std::string bytes = garbage(size, 7);
        const CheckedItems checked = checkItems(bytes.substr(0, 800), size > 800);
        EXPECT_LE(checked.records.size(), size / 16) << size;
        std::set<int32_t> numbers;
        for (const ItemRecord& record : checked.records) {
            EXPECT_TRUE(record.number >= 1 && record.number <= 50) << size;
            EXPECT_TRUE(record.unlocked == 0 || record.unlocked == 1) << size;
            // insert() reports false for a number already seen, so a repeated record fails here.
            EXPECT_TRUE(numbers.insert(record.number).second) << size;
        }
        EXPECT_EQ(checked.damage == nullptr, size == 0) << size;
    }
    // Good records survive among bad ones, the first of two with one number wins.
    const Bytes mixed = le32({3, 30, 0, 1, 0, 5, 0, 0, 60, 5, 0, 0, 4, 40, 0, 2, 3, 99, 0, 0, 9, 90, 1, 0});
    // Of the six records, 3 and 9 stay. The others fall out for number 0, number 60 (above 50), an
    // unlocked field of 2, and a second number 3, whose 99 points must not replace the 30.
    const CheckedItems checked = checkItems(std::string(mixed.begin(), mixed.end()), false);
    ASSERT_EQ(checked.records.size(), 2u);
    EXPECT_EQ(checked.records[0].points, 30);
    EXPECT_EQ(checked.records[1].number, 9);
    EXPECT_NE(checked.damage, nullptr);
    EXPECT_EQ(checkItems(std::string(mixed.begin(), mixed.begin() + 16), false).damage, nullptr);
}

TEST_F(BadFiles, DescriptionFieldsWithoutZeroEndAtTheirFieldSize)
{
    // Sizes around one record of 128 bytes and around the limit of 50 records, 6400 bytes.
    for (size_t size : {0, 127, 129, 1000, 6400, 6401, 64000}) {
        writeFile(base + "exp.desc.default", garbage(size, 11));
        ASSERT_EQ(loadDescriptions(), 1) << size;  // damaged or not, its good records count
        EXPECT_LE(expState().descriptions.size(), std::min<size_t>(size, 6400) / 128) << size;
        for (const DescriptionRecord& record : expState().descriptions) {
            EXPECT_TRUE(record.number >= 1 && record.number <= 50) << size;
            // A field with no zero byte must still be terminated in memory, or strlen would run on
            // into what follows it.
            EXPECT_LE(std::strlen(record.itemTitle), 21u);
            EXPECT_LE(std::strlen(record.itemText), 101u);
        }
    }
    // All field bytes 0x00 on disk: each restores to 0xFF, none ends the text early.
    Bytes record = le32({4});
    // Keeps the four bytes of the number and fills the other 124 with zeros.
    record.resize(128, 0x00);
    writeBytes(base + "exp.desc.default", record);
    ASSERT_EQ(loadDescriptions(), 1);
    EXPECT_EQ(std::string(expTitle(4)), std::string(21, '\xFF'));
    EXPECT_EQ(std::string(expDescription(4)), std::string(101, '\xFF'));
    EXPECT_EQ(checkDescriptions(std::string(record.begin(), record.end()), false).damage, nullptr);
}

TEST_F(BadFiles, BmpHeaderOfAnySizeIsReadSafely)
{
    // The width lies in bytes 18 to 21 and the height in 22 to 25, so 22 is the first size with a
    // width and 26 the first with both. At 25 the height must stay 0.
    for (size_t size : {0, 18, 21, 22, 25, 26, 100000}) {
        writeFile(base + "icon.bmp", garbage(size, 13));
        int width = 0, height = 0;
        readBmpSize((base + "icon.bmp").c_str(), width, height);
        const Bytes bytes = readBytes(base + "icon.bmp");
        EXPECT_EQ(width, size >= 22 ? getInt32(bytes.data() + 18) : 0) << size;
        EXPECT_EQ(height, size >= 26 ? getInt32(bytes.data() + 22) : 0) << size;
    }
}

TEST_F(BadFiles, DirectoriesWhereFilesBelongAreNeitherReadNorReplaced)
{
    for (const char* name : {"exp.summary", "exp.dat", "exp.desc.default", "exp.lang"})
        std::filesystem::create_directory(base + name);
    // One capture spans the loads and the stores, so the messages of both are searched together
    // below.
    testing::internal::CaptureStderr();
    EXPECT_EQ(loadDescriptions(), 0);
    EXPECT_TRUE(expState().descriptions.empty());
    EXPECT_EQ(readGameLanguage(), 0);
    EXPECT_EQ(expState().gameLanguage, "");

    // Gives syncProgress a record to store, which must outlive the refusal.
    expState().items.push_back(ItemRecord{1, 2, 3, 0});
    EXPECT_EQ(syncProgress(), ReadStatus::NotRegular);
    writeDescriptions("");
    const std::string errors = testing::internal::GetCapturedStderr();
    for (const char* name : {"exp.summary", "exp.dat", "exp.desc.default", "exp.lang"})
        EXPECT_TRUE(std::filesystem::is_directory(base + name)) << name;
    // The exact listing also shows that no temporary was left beside the directories.
    EXPECT_EQ(listDir(base),
              (std::vector<std::string>{"exp.dat", "exp.desc.default", "exp.lang", "exp.summary", "update"}));
    for (const char* name : {"exp.dat: not a regular file but a directory", "exp.desc.default: not a regular file",
                             "exp.lang: not a regular file"})
        EXPECT_NE(errors.find(name), std::string::npos) << errors;
    EXPECT_EQ(expState().items.size(), 1u);  // still in memory, for a later store
}

}  // namespace
