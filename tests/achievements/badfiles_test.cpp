// Every reader of outside bytes against empty, truncated, oversized and garbage files:
// it stays within its limits and leaves the state usable.
#include "support.h"

#include <cstring>
#include <random>

namespace {

std::string garbage(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Contents every text reader must survive.
std::vector<std::string> badTexts() {
    return {
        "",
        std::string(1, '\0'),
        std::string(5000, 'x'),                      // one line far over 1023 bytes
        std::string(3000, '\n'),
        std::string("\0\0=\0lang=\0name=\0", 17),
        "name=" + std::string(4000, '=') + "\nlang=" + std::string(1018, '\xFF'),
        garbage(4096, 1),
        garbage(64, 2),
        garbage(100000, 3),
    };
}

bool hasZeroByte(const std::string& text) { return text.find('\0') != std::string::npos; }

class BadFiles : public ExpTest {
protected:
    void SetUp() override {
        ExpTest::SetUp();
        expState().userDir = base;
        expState().gameDir = base;
    }
};

TEST_F(BadFiles, ActiveUserLineStaysBounded) {
    testing::internal::CaptureStderr();
    for (const std::string& content : badTexts()) {
        writeFile(base + "activeexp", content);
        expState().userDir.clear();
        if (!readActiveUser()) {
            EXPECT_EQ(expState().userDir, "");
            continue;
        }
        const std::string& userDir = expState().userDir;
        EXPECT_EQ(userDir.compare(0, base.size(), base), 0);
        const std::string name = userDir.substr(base.size(), userDir.size() - base.size() - 1);
        EXPECT_LE(name.size(), 255u);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_FALSE(name.empty() || name == "." || name == ".." || hasZeroByte(name));
        EXPECT_EQ(userDir.back(), '/');
    }
    testing::internal::GetCapturedStderr();
}

TEST_F(BadFiles, ConfigurationSettingsStayBounded) {
    for (const std::string& content : badTexts()) {
        writeFile(base + "exp.cfg", content);
        ASSERT_EQ(readUserConfig(), 1);
        const ExpState& state = expState();
        EXPECT_LE(state.userName.size(), 1018u);
        EXPECT_LE(state.language.size(), 1018u);
        EXPECT_FALSE(hasZeroByte(state.userName) || hasZeroByte(state.language));
        EXPECT_TRUE(state.userName.empty() || static_cast<unsigned char>(state.userName.back()) > 0x20);
        EXPECT_EQ(state.loadedLanguage, state.language);
    }
}

TEST_F(BadFiles, GameLanguageStaysBounded) {
    for (const std::string& content : badTexts()) {
        writeFile(base + "exp.lang", content);
        ASSERT_EQ(readGameLanguage(), 1);
        EXPECT_LE(expState().gameLanguage.size(), 1023u);
        EXPECT_FALSE(hasZeroByte(expState().gameLanguage));
    }
}

TEST_F(BadFiles, SummaryTakesOnlyWholeCounters) {
    for (size_t size : {0, 3, 19, 20, 21, 5000}) {
        const std::string content = garbage(size, static_cast<unsigned>(size));
        writeFile(base + "exp.summary", content);
        expState().summary = ExpSummary{-1, -1, -1, -1, -1};
        ASSERT_EQ(readSummary(), 1);
        const ExpSummary& s = expState().summary;
        const int32_t counters[5] = {s.unlockedCount, s.itemCount, s.unlockedPoints, s.itemPoints, s.signInCount};
        for (size_t i = 0; i < 5; ++i) {
            const int32_t expected =
                4 * (i + 1) <= size ? getInt32(reinterpret_cast<const unsigned char*>(content.data()) + 4 * i) : -1;
            EXPECT_EQ(counters[i], expected) << "size " << size << " counter " << i;
        }
    }
}

TEST_F(BadFiles, ItemFileGivesOneRecordPerWholeSixteenBytes) {
    for (size_t size : {801, 16000}) { // more than 50 records: damaged, not read
        writeFile(base + "exp.dat", garbage(size, 7));
        expState().items.clear();
        EXPECT_EQ(readItems(), 0) << size;
        EXPECT_TRUE(expState().items.empty()) << size;
    }
    for (size_t size : {0, 15, 17, 40, 800}) {
        writeFile(base + "exp.dat", garbage(size, 7));
        expState().items.clear();
        ASSERT_EQ(readItems(), 1);
        EXPECT_EQ(expState().items.size(), size / 16) << size;
    }
    expState().signedIn = 1; // garbage records can still be looked up and unlocked
    expState().items[0].number = 9;
    expState().items[0].unlocked = 0;
    expUnlock(9);
    EXPECT_EQ(expIsUnlocked(9), 1);
}

TEST_F(BadFiles, DescriptionFieldsWithoutZeroEndAtTheirFieldSize) {
    for (size_t size : {6401, 64000}) { // more than 50 records: damaged, not read
        writeFile(base + "exp.desc.default", garbage(size, 11));
        EXPECT_EQ(loadDescriptions(), 0) << size;
        EXPECT_TRUE(expState().descriptions.empty()) << size;
    }
    for (size_t size : {0, 127, 129, 1000, 6400}) {
        writeFile(base + "exp.desc.default", garbage(size, 11));
        ASSERT_EQ(loadDescriptions(), 1);
        ASSERT_EQ(expState().descriptions.size(), size / 128) << size;
        for (const DescriptionRecord& record : expState().descriptions) {
            EXPECT_LE(std::strlen(record.itemTitle), 21u);
            EXPECT_LE(std::strlen(record.itemText), 101u);
        }
    }
    // All field bytes 0x00 on disk: each restores to 0xFF, none ends the text early.
    Bytes record = le32({4});
    record.resize(128, 0x00);
    writeBytes(base + "exp.desc.default", record);
    ASSERT_EQ(loadDescriptions(), 1);
    EXPECT_EQ(std::string(expTitle(4)), std::string(21, '\xFF'));
    EXPECT_EQ(std::string(expDescription(4)), std::string(101, '\xFF'));
}

TEST_F(BadFiles, BmpHeaderOfAnySizeIsReadSafely) {
    for (size_t size : {0, 18, 21, 22, 25, 26, 100000}) {
        writeFile(base + "icon.bmp", garbage(size, 13));
        int width = 0, height = 0;
        readBmpSize((base + "icon.bmp").c_str(), width, height);
        const Bytes bytes = readBytes(base + "icon.bmp");
        EXPECT_EQ(width, size >= 22 ? getInt32(bytes.data() + 18) : 0) << size;
        EXPECT_EQ(height, size >= 26 ? getInt32(bytes.data() + 22) : 0) << size;
    }
}

TEST_F(BadFiles, DirectoriesWhereFilesBelongAreSkipped) {
    for (const char* name : {"exp.summary", "exp.dat", "exp.desc.default", "exp.lang"})
        std::filesystem::create_directory(base + name);
    EXPECT_EQ(readItems(), 0); // not a regular file: as if missing
    EXPECT_TRUE(expState().items.empty());
    EXPECT_EQ(loadDescriptions(), 0);
    EXPECT_TRUE(expState().descriptions.empty());
    readSummary();
    readGameLanguage();
    EXPECT_EQ(expState().gameLanguage, "");

    expState().items.push_back(ItemRecord{1, 2, 3, 0});
    writeItems();
    writeSummary();
    writeDescriptions("");
    EXPECT_TRUE(std::filesystem::is_directory(base + "exp.dat"));
    EXPECT_TRUE(std::filesystem::is_directory(base + "exp.summary"));
    EXPECT_FALSE(exists(base + ".exp.dat.tmp"));
    EXPECT_FALSE(exists(base + ".exp.summary.tmp"));
}

} // namespace
