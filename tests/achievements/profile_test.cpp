// The profile files: the first line of "activeexp" and the grammar of "exp.cfg".
#include "support.h"

namespace {

// Puts hand-written "activeexp" and "exp.cfg" files into the temporary base directory, calls their
// two readers directly without a sign-in, and checks the results together with the fields left in
// the shared expState(). That state outlives a call, so the table loops put the checked fields
// back to a known value before every case.
class ActiveUser : public ExpTest {};

struct ActiveUserCase {
    std::string content;
    std::string userDirAfterBase;
};

TEST_F(ActiveUser, FirstLineNamesTheUserDirectoryUnchanged)
{
    const ActiveUserCase cases[] = {
        {"ann\n", "ann/"},
        {"ann\nbob\n", "ann/"},
        {"ann", "ann/"},  // no line feed at all
        {"ann\r\n", "ann\r/"},  // the carriage return stays
        {" ann \n", " ann /"},  // nothing is trimmed
        {std::string(255, 'a') + "\n", std::string(255, 'a') + "/"},  // the longest directory name
        {std::string("ann\0bob\n", 8), "ann/"},  // a zero byte ends the name
    };
    for (const ActiveUserCase& c : cases) {
        writeFile(base + "activeexp", c.content);
        // Most cases expect the same "ann/", so a value left by the case before would hide a call
        // that set nothing.
        expState().userDir.clear();
        EXPECT_EQ(readActiveUser(), 1);
        EXPECT_EQ(expState().userDir, base + c.userDirAfterBase) << "content: " << c.content;
    }
}

TEST_F(ActiveUser, NameThatIsNoDirectoryInsideTheBaseIsRefusedWithOneLine)
{
    // The test above accepts a name of 255 bytes, so 256 is the shortest length refused.
    for (const std::string& content : {std::string(""), std::string("\n"), std::string(256, 'a'),
                                       std::string(1500, 'a') + "\n", std::string("../ann"), std::string("ann/x")}) {
        writeFile(base + "activeexp", content);
        expState().userDir.clear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(readActiveUser(), 0) << content;
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(expState().userDir, "") << content;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the message begins with this prefix.
        EXPECT_EQ(errors.rfind("morlavia: " + base + "activeexp: ", 0), 0u) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

TEST_F(ActiveUser, MissingFileLeavesNoUserAndReturnsZero)
{
    EXPECT_EQ(readActiveUser(), 0);
    EXPECT_EQ(expState().userDir, "");
}

class UserConfig : public ExpTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first: it makes the directory that resetFields passes on, and its
        // expResetState would wipe the markers set here.
        ExpTest::SetUp();
        resetFields();
    }

    void resetFields()
    {
        // With base as both directories, "exp.cfg" is read straight from base and no active user
        // is needed.
        expUseDirectories(base, base);
        // A marker instead of an empty string tells an untouched field from one set to nothing, as
        // "lang=" does.
        expState().language = "unset";
        expState().loadedLanguage = "unset";
        expState().userName = "unset";
    }
};

struct ConfigCase {
    const char* what;
    std::string content;
    std::string language;  // "unset" when no "lang" line took effect
    std::string userName;  // "unset" when no "name" line took effect
};

TEST_F(UserConfig, LinesAreSplitTrimmedAndAppliedInOrder)
{
    // The length limit counts the key too: "name=" and 1018 letters make 1023 bytes and are read,
    // while "lang=" and 1019 make 1024. That line ends the reading, so the Bob after it is never
    // applied but the Ann before it stays.
    const ConfigCase cases[] = {
        {"both keys, CRLF", "lang=English\r\nname=Ann Lee\r\n", "English", "Ann Lee"},
        {"blank before the separator", "lang = English\n", "unset", "unset"},
        {"keys are case-sensitive", "LANG=English\nName=Bob\n", "unset", "unset"},
        {"empty language", "lang=\n", "", "unset"},
        {"empty name", "name=\n", "unset", ""},
        {"value holds '='", "name=a=b\n", "unset", "a=b"},
        {"separator from the second byte", "=name=x\n", "unset", "unset"},
        {"unsplittable lines are skipped", "=\nno separator\nname=Ann\n", "unset", "Ann"},
        {"last line without line feed", "name=Ann", "unset", "Ann"},
        {"later line wins", "name=first\nname=second\nlang=A\nlang=B\n", "B", "second"},
        {"trailing blanks and controls go, leading stay", "name=  Ann \t\x01\r\n", "unset", "  Ann"},
        {"unknown keys ignored", "volume=3\nname=Ann\n", "unset", "Ann"},
        {"empty file", "", "unset", "unset"},
        {"1023-byte line is read", "name=" + std::string(1018, 'n') + "\n", "unset", std::string(1018, 'n')},
        {"1024-byte line ends the reading", "name=Ann\nlang=" + std::string(1019, 'x') + "\nname=Bob\n", "unset",
         "Ann"},
        {"a zero byte ends the text", std::string("name=A\0B\n", 9), "unset", "A"},
    };
    for (const ConfigCase& c : cases) {
        resetFields();
        writeFile(base + "exp.cfg", c.content);
        // Even an empty file gives 1, so the result does not tell whether any key took effect.
        EXPECT_EQ(readUserConfig(), 1) << c.what;
        EXPECT_EQ(expState().language, c.language) << c.what;
        EXPECT_EQ(expState().userName, c.userName) << c.what;
    }
}

TEST_F(UserConfig, LanguageLineLoadsThatLanguagesDescriptions)
{
    // One record of 128 bytes: the integer 1 in the first four, 0xFF in the other 124.
    Bytes record = le32({1});
    record.resize(128, 0xFF);
    writeBytes(base + "exp.desc.English", record);
    writeFile(base + "exp.cfg", "lang=English\n");
    ASSERT_EQ(readUserConfig(), 1);
    EXPECT_EQ(expState().loadedLanguage, "English");
    EXPECT_EQ(expState().descriptions.size(), 1u);
}

TEST_F(UserConfig, MissingFileReturnsZeroAndSetsNothing)
{
    EXPECT_EQ(readUserConfig(), 0);
    EXPECT_EQ(expState().userName, "unset");
}

}  // namespace
