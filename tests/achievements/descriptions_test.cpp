// Description files, the language switch, and the game's "exp.lang" and "exp.title".
#include "support.h"

namespace {

// Each test starts signed in as Ann: SetUp plants the profile and needs sign-in to return 1, since
// descriptions go to files under the game directory. The tests then call expDescribe or
// expSetLanguage and compare two things, the bytes of the language's file and the list and
// languages held in memory. The tests on the GameFiles fixture further down skip sign-in and call
// the readers and writers directly.
class Descriptions : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        makeProfile("name=Ann\n");
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a game
        // directory.
        ASSERT_EQ(signIn(), 1);
    }

    std::string descFile(const std::string& language) const
    {
        return gameDir() + "exp.desc." + language;
    }
};

// The 128 file bytes of a record: number, then complemented title and text fields.
Bytes fileRecord(int32_t number, const std::string& title, const std::string& text)
{
    // The fields add up to 4 + 21 + 101 + 2 = 128 bytes: the title starts at offset 4, the text at
    // 25, the closing pair at 126.
    Bytes bytes = le32({number});
    // Positions past the end of the title take a zero, stored as 0xFF. Nothing is cut here: a
    // title of 21 characters would overwrite the terminator, so callers pass at most 20, and at
    // most 100 for the text.
    for (size_t i = 0; i < 21; ++i)
        bytes.push_back(static_cast<unsigned char>(~static_cast<unsigned char>(i < title.size() ? title[i] : 0)));
    for (size_t i = 0; i < 101; ++i)
        bytes.push_back(static_cast<unsigned char>(~static_cast<unsigned char>(i < text.size() ? text[i] : 0)));
    // The last two bytes are plain zeros, not complemented like the fields before them.
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

TEST_F(Descriptions, FirstDescriptionWritesAComplementedRecordAndTheGameLanguage)
{
    EXPECT_EQ(expDescribe(1, "Solitario.", "Gana una partida contra un jugador.", "Spanish"), 1);
    const Bytes file = readBytes(descFile("Spanish"));
    ASSERT_EQ(file.size(), 128u);
    EXPECT_EQ(file, fileRecord(1, "Solitario.", "Gana una partida contra un jugador."));
    // Checks the layout without fileRecord, so a mistake in that helper cannot hide one in the
    // library: number 1 in little-endian order, then 'S' (0x53) stored as 0xAC.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 5), (Bytes{1, 0, 0, 0, static_cast<unsigned char>(~'S')}));
    EXPECT_EQ(expState().gameLanguage, "Spanish");
    EXPECT_EQ(readFile(gameDir() + "exp.lang"), "Spanish");
    EXPECT_STREQ(expTitle(1), "Solitario.");
    EXPECT_STREQ(expDescription(1), "Gana una partida contra un jugador.");

    // The marker text shows whether the file is touched: a repeat of the same description must
    // return 0 and leave the marker in place.
    writeFile(descFile("Spanish"), "not rewritten");
    EXPECT_EQ(expDescribe(1, "Solitario.", "Gana una partida contra un jugador.", "Spanish"), 0);
    EXPECT_EQ(readFile(descFile("Spanish")), "not rewritten");
}

TEST_F(Descriptions, LongTextsAreCutToTheirFields)
{
    const std::string title25 = "abcdefghijklmnopqrstuvwxy";
    const std::string text100(100, 't');
    ASSERT_EQ(expDescribe(1, title25.c_str(), text100.c_str(), "Spanish"), 1);
    ASSERT_EQ(expDescribe(2, "x", std::string(150, 'u').c_str(), "Spanish"), 1);
    const Bytes file = readBytes(descFile("Spanish"));
    ASSERT_EQ(file.size(), 256u);
    // Of the 25 letters, "a" to "t" survive, which leaves the field's 21st byte for the
    // terminator.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 128), fileRecord(1, title25.substr(0, 20), text100));
    EXPECT_EQ(file[4 + 20], 0xFF);  // the title's zero byte
    EXPECT_EQ(file[25 + 100], 0xFF);  // the text's zero byte after exactly 100 bytes
    // The cut also shows in the list in memory, not just in the file: 150 characters come back as
    // 100.
    EXPECT_EQ(std::string(expDescription(2)), std::string(100, 'u'));
}

TEST_F(Descriptions, NullTextsAreEmptyAndNullLanguageIsTheDefaultFile)
{
    ASSERT_EQ(expDescribe(5, nullptr, nullptr, nullptr), 1);
    // With both texts empty, bytes 4 to 125 are all 0xFF.
    EXPECT_EQ(readBytes(gameDir() + "exp.desc.default"), fileRecord(5, "", ""));
    EXPECT_EQ(expState().gameLanguage, "default");
    EXPECT_EQ(readFile(gameDir() + "exp.lang"), "default");
    EXPECT_STREQ(expTitle(5), "");
}

TEST_F(Descriptions, AnotherLanguageReplacesTheListAndLeavesTheFirstFile)
{
    ASSERT_EQ(expDescribe(1, "Uno", "primero", "Spanish"), 1);
    const Bytes spanish = readBytes(descFile("Spanish"));
    ASSERT_EQ(expDescribe(2, "Two", "second", "English"), 1);

    EXPECT_EQ(readBytes(descFile("Spanish")), spanish);
    EXPECT_EQ(readBytes(descFile("English")), fileRecord(2, "Two", "second"));
    EXPECT_EQ(expState().loadedLanguage, "English");
    // The list holds one language at a time, so number 1 is gone once English is loaded.
    EXPECT_EQ(expHasDescription(1), 0);
    // The game language stays the one of the first description; a later switch changes only the
    // loaded language.
    EXPECT_EQ(expState().gameLanguage, "Spanish");
    EXPECT_EQ(readFile(gameDir() + "exp.lang"), "Spanish");

    ASSERT_EQ(expDescribe(3, "Tres", "tercero", "Spanish"), 1);  // back: the Spanish file grows
    EXPECT_EQ(readBytes(descFile("Spanish")).size(), 256u);
    // "Uno" was dropped from memory by the switch, so finding it again shows the Spanish file was
    // read back before record 3 was added.
    EXPECT_STREQ(expTitle(1), "Uno");
}

TEST_F(Descriptions, EmptyGameLanguageFileIsRewrittenByTheNextNewDescription)
{
    writeFile(gameDir() + "exp.lang", "");
    // An empty file is a valid read and returns 1, but it still counts as no language chosen, so
    // the next description fills it in.
    ASSERT_EQ(readGameLanguage(), 1);
    ASSERT_EQ(expDescribe(1, "One", "first", "English"), 1);
    EXPECT_EQ(readFile(gameDir() + "exp.lang"), "English");
}

TEST_F(Descriptions, SetLanguageLoadsThatFileAndNullMeansDefault)
{
    writeBytes(gameDir() + "exp.desc.default", fileRecord(9, "Def", "ault"));
    EXPECT_EQ(expSetLanguage(nullptr), 1);
    EXPECT_STREQ(expLanguage(), "default");
    EXPECT_STREQ(expTitle(9), "Def");

    EXPECT_EQ(expSetLanguage(""), 1);
    // Unlike null, an empty language is reported back as empty, yet record 9 can still be found.
    EXPECT_STREQ(expLanguage(), "");
    EXPECT_STREQ(expDescription(9), "ault");

    EXPECT_EQ(expSetLanguage("Klingon"), 1);  // no file: still 1, empty list
    EXPECT_EQ(expHasDescription(9), 0);
    EXPECT_EQ(expTitle(9), nullptr);
    EXPECT_EQ(expDescription(9), nullptr);
}

TEST_F(Descriptions, PartialTrailingRecordIsIgnored)
{
    Bytes file = fileRecord(1, "a", "b");
    const Bytes second = fileRecord(2, "c", "d");
    file.insert(file.end(), second.begin(), second.end());
    // Two records take 256 bytes, so 300 leaves a tail of 44, too short for a third.
    file.resize(300, 0x00);
    writeBytes(descFile("Spanish"), file);
    expSetLanguage("Spanish");
    EXPECT_EQ(expState().descriptions.size(), 2u);
    EXPECT_STREQ(expTitle(2), "c");
}

TEST_F(Descriptions, UnwritableFileLeavesThePlainListInMemory)
{
    // The second path is the game directory, and this one is never created. The description must
    // still count as new and read back uncomplemented.
    expUseDirectories(base + "ann/", base + "missing/");
    ASSERT_EQ(expDescribe(1, "Plain", "text", "Spanish"), 1);
    EXPECT_STREQ(expTitle(1), "Plain");
    EXPECT_STREQ(expDescription(1), "text");
}

TEST_F(Descriptions, NumbersOutsideOneToFiftyAreRefused)
{
    EXPECT_EQ(expDescribe(0, "t", "d", "Spanish"), 0);
    EXPECT_EQ(expDescribe(51, "t", "d", "Spanish"), 0);
    EXPECT_EQ(expDescribe(50, "t", "d", "Spanish"), 1);
    // Only number 50 was stored. Its record is the first in the file, so a record's place does not
    // depend on its number.
    EXPECT_EQ(readBytes(descFile("Spanish")).size(), 128u);
}

// Both directories point straight at the base, so the functions under test work on files there
// without a profile or sign-in.
class GameFiles : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        expUseDirectories(base, base);
    }
};

TEST_F(GameFiles, GameLanguageIsTheFirstLineUntrimmed)
{
    // Only the newline ends the language, so a carriage return stays part of it. The length limit
    // applies to the first line: exactly MaxLanguageBytes followed by more lines passes, one byte
    // more is refused.
    const struct {
        std::string content;
        std::string language;  // "before": refused, as a damaged file
    } cases[] = {
        {"English", "English"},
        {"English\n", "English"},
        {"English\r\n", "English\r"},
        {"", ""},
        {std::string(MaxLanguageBytes, 'l') + "\nmore", std::string(MaxLanguageBytes, 'l')},
        {std::string(MaxLanguageBytes + 1, 'l'), "before"},
        {std::string(2000, 'l'), "before"},
    };
    testing::internal::CaptureStderr();
    for (const auto& c : cases) {
        // A refused file must leave the old value alone, so this sentinel is also the expected
        // result of the refused cases.
        expState().gameLanguage = "before";
        writeFile(base + "exp.lang", c.content);
        EXPECT_EQ(readGameLanguage(), c.language == "before" ? 0 : 1) << c.content.size();
        EXPECT_EQ(expState().gameLanguage, c.language) << c.content.size();
    }
    EXPECT_NE(testing::internal::GetCapturedStderr().find("longer than a language may be"), std::string::npos);
    // A missing file returns 0 and keeps the language, whereas an empty one returns 1 and clears
    // it.
    std::filesystem::remove(base + "exp.lang");
    expState().gameLanguage = "kept";
    EXPECT_EQ(readGameLanguage(), 0);
    EXPECT_EQ(expState().gameLanguage, "kept");
}

TEST_F(GameFiles, LongTextsAreWrittenWhole)
{
    expState().title = std::string(150, 'T');
    expState().author = std::string(120, 'A');
    writeTitleFile();
    EXPECT_EQ(readFile(base + "exp.title"),
              "title=" + std::string(150, 'T') + "\r\nauthor=" + std::string(120, 'A') + "\r\n");

    expState().gameLanguage = std::string(MaxLanguageBytes, 'L');
    writeGameLanguage();
    EXPECT_EQ(readFile(base + "exp.lang"), std::string(MaxLanguageBytes, 'L'));
    expState().gameLanguage += "L";  // longer than the next sign-in would take: not stored
    testing::internal::CaptureStderr();
    writeGameLanguage();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("longer than a language may be"), std::string::npos);
    // The refused write leaves the earlier contents whole instead of cutting the new value to fit.
    EXPECT_EQ(readFile(base + "exp.lang"), std::string(MaxLanguageBytes, 'L'));
}

// A sign-in that finds garbage in "exp.lang": one line, the file kept aside, and the
// game's first registration of a description stores its language in its place.
TEST_F(Descriptions, AGarbageGameLanguageIsKeptAsideAndReplaced)
{
    std::string garbage(300, '\x7f');
    writeFile(gameDir() + "exp.lang", garbage);
    // SetUp has already signed in, so the state is cleared and the base set again to make signIn
    // read the planted file.
    expResetState();
    expSetBaseDir(base);
    testing::internal::CaptureStderr();
    signIn();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(gameDir() + "exp.lang is damaged"), std::string::npos) << said;
    EXPECT_EQ(lineCount(said), 1) << said;
    // After the damaged file is set aside the language is empty, which lets the description below
    // store its own.
    EXPECT_EQ(expState().gameLanguage, "");
    EXPECT_EQ(readFile(gameDir() + "exp.lang.damaged"), garbage);
    EXPECT_EQ(expDescribe(1, "Uno", "El primero.", "Spanish"), 1);
    EXPECT_EQ(readFile(gameDir() + "exp.lang"), "Spanish");
}

}  // namespace
