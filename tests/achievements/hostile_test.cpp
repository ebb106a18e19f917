// Hostile profiles: links planted at the names the service writes, names in "activeexp"
// that leave the base directory, and files that never end. Whatever is planted, nothing
// outside the profile changes, nothing crashes or hangs, and the failure is the right one.
#include "support.h"

#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Everything below a directory, links not followed: path -> what it is and holds
// (a file's size and a hash of its bytes).
std::map<std::string, std::string> snapshot(const std::string& dir)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const fs::path& path = entry.path();
        if (entry.is_symlink())
            entries[path.string()] = "link to " + fs::read_symlink(path).string();
        else if (entry.is_directory())
            entries[path.string()] = "directory";
        else {
            const std::string content = readFile(path.string());
            entries[path.string()] =
                std::to_string(content.size()) + " bytes, hash " + std::to_string(std::hash<std::string>()(content));
        }
    }
    return entries;
}

Bytes iconBitmap()
{
    Bytes bytes(24 * 24 * 3 + 54, 0x40);
    const Bytes size = le32({24, 24});
    std::copy(size.begin(), size.end(), bytes.begin() + 18);
    return bytes;
}

// The profile lives in root/exp/; root/outside/ holds what a planted link points at.
class Hostile : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        base = root + "/exp/";
        outside = root + "/outside/";
        fs::create_directories(base);
        fs::create_directories(outside + "dir");
        writeFile(outside + "target", "keep");
        writeFile(outside + "dir/exp.cfg", "name=Elsewhere\n");
        writeBytes(root + "/icon.bmp", iconBitmap());
        expSetBaseDir(base);
    }

    // What the game does at start-up and in play, with the failures it met on stderr.
    int playSession(std::string& errors)
    {
        testing::internal::CaptureStderr();
        const int result = signIn();
        if (result != 0) {
            expRegisterItem(1, 10, 0);
            expRegisterItem(2, 20, 0);
            expDescribe(1, "Uno", "El primero.", "Spanish");
            expDescribe(2, "Dos", "El segundo.", "Spanish");
            expSetIcon(1, (root + "/icon.bmp").c_str());
            expSetGameIcon((root + "/icon.bmp").c_str());
            expUnlock(1);
        }
        errors = testing::internal::GetCapturedStderr();
        return result;
    }

    // Signs in again in a fresh run.
    int nextRun(std::string& errors)
    {
        expResetState();
        expSetBaseDir(base);
        return playSession(errors);
    }

    std::string outside;
};

struct PlantedCase {
    const char* what;
    const char* name;  // planted in the game directory after a first run
    const char* pointsAt;  // below outside/
    int result;  // of the next sign-in
    bool linkStays;  // a file the service reads: left as it is, with one line naming it
};

TEST_F(Hostile, LinksAtWrittenNamesAreNeverFollowed)
{
    const PlantedCase cases[] = {
        {"link as the marker", "../update", "target", 2, true},
        {"link as the old temporary name", ".exp.dat.tmp", "target", 2, false},
        {"link as the records", "exp.dat", "target", 2, true},
        {"link as the summary", "exp.summary", "target", 2, true},
        {"link as a description file", "exp.desc.Spanish", "target", 2, true},
        {"link as an icon", "001", "target", 2, false},  // only ever written: replaced
        {"dangling link as exp.lang", "exp.lang", "new-lang", 2, true},
        {"dangling link as exp.title", "exp.title", "new-title", 2, true},
    };
    makeProfile();
    std::string errors;
    ASSERT_EQ(playSession(errors), 1);
    ASSERT_EQ(errors, "");
    for (const PlantedCase& c : cases) {
        const std::string planted = gameDir() + c.name;
        fs::remove(planted);
        fs::create_symlink(outside + c.pointsAt, planted);
        const auto before = snapshot(outside);

        EXPECT_EQ(nextRun(errors), c.result) << c.what;
        EXPECT_EQ(snapshot(outside), before) << c.what;
        EXPECT_EQ(fs::is_symlink(planted), c.linkStays) << c.what;
        if (c.linkStays) {
            const std::string named = "/" + fs::path(c.name).filename().string() + ": ";
            EXPECT_NE(errors.find(named), std::string::npos) << c.what << ": " << errors;
            EXPECT_EQ(lineCount(errors), 1) << c.what << ": " << errors;
        } else {
            EXPECT_EQ(errors, "") << c.what;
        }
        if (std::string(c.name) != "exp.dat") {
            EXPECT_EQ(readBytes(gameDir() + "exp.dat"), le32({1, 10, 0, 1, 2, 20, 0, 0})) << c.what;
        }
        if (std::string(c.name) != "exp.lang") {
            EXPECT_EQ(readFile(gameDir() + "exp.lang"), "Spanish") << c.what;
        }
        if (fs::is_symlink(planted)) {
            fs::remove(planted);
            EXPECT_NE(nextRun(errors), 0) << c.what;  // the next run, without the link, stores again
            EXPECT_EQ(errors, "") << c.what;
        }
    }
}

TEST_F(Hostile, HardLinkedMarkerIsNotEmptied)
{
    makeProfile();
    fs::create_hard_link(outside + "target", base + "ann/update");
    std::string errors;
    EXPECT_EQ(playSession(errors), 1);
    EXPECT_EQ(readFile(outside + "target"), "keep");
    EXPECT_NE(errors.find("update"), std::string::npos) << errors;
}

TEST_F(Hostile, LinkedDirectoriesAreNotEntered)
{
    std::string errors;
    // The user directory is a link to a directory outside the base.
    writeFile(base + "activeexp", "ann\n");
    fs::create_directory_symlink(outside + "dir", base + "ann");
    auto before = snapshot(outside);
    EXPECT_EQ(playSession(errors), 0);
    EXPECT_EQ(snapshot(outside), before);
    EXPECT_NE(errors.find("ann"), std::string::npos) << errors;

    // The game directory is a link to a directory outside the base.
    fs::remove(base + "ann");
    makeProfile();
    fs::create_directory_symlink(outside + "dir", gameDir().substr(0, gameDir().size() - 1));
    before = snapshot(outside);
    EXPECT_EQ(nextRun(errors), 0);
    EXPECT_EQ(snapshot(outside), before);
    EXPECT_NE(errors.find("annlee_cardgame"), std::string::npos) << errors;
    EXPECT_EQ(expState().signedIn, 0);
}

struct ActiveUserCase {
    const char* what;
    std::string line;
};

TEST_F(Hostile, ActiveUserMustNameADirectoryDirectlyInsideTheBase)
{
    fs::create_directories(base + "ann/sub");
    writeFile(base + "ann/sub/exp.cfg", "name=Sub\n");
    writeFile(base + "exp.cfg", "name=Base\n");
    const ActiveUserCase cases[] = {
        {"parent and a sibling", "../outside/dir"},
        {"parent", ".."},
        {"the base itself", "."},
        {"empty", ""},
        {"a path below a user", "ann/sub"},
        {"absolute", outside + "dir"},
        {"a 10 MB line", std::string(10 << 20, 'a')},
    };
    for (const ActiveUserCase& c : cases) {
        writeFile(base + "activeexp", c.line + "\n");
        const auto outsideBefore = snapshot(outside);
        const auto baseBefore = snapshot(base);
        std::string errors;
        EXPECT_EQ(nextRun(errors), 0) << c.what;
        EXPECT_EQ(expState().signedIn, 0) << c.what;
        EXPECT_EQ(snapshot(outside), outsideBefore) << c.what;
        EXPECT_EQ(snapshot(base), baseBefore) << c.what;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.what << ": " << errors.substr(0, 200);
        EXPECT_NE(errors.find("activeexp"), std::string::npos) << c.what;
        EXPECT_LT(errors.size(), 2000u) << c.what;
    }
}

TEST_F(Hostile, FilesThatNeverEndAreNotRead)
{
    makeProfile();
    std::string errors;
    ASSERT_EQ(playSession(errors), 1);
    const Bytes records = readBytes(gameDir() + "exp.dat");

    // A link to /dev/zero as the records and the descriptions: not followed, not replaced.
    for (const char* name : {"exp.dat", "exp.desc.Spanish"}) {
        fs::remove(gameDir() + name);
        fs::create_symlink("/dev/zero", gameDir() + name);
    }
    EXPECT_EQ(nextRun(errors), 2);
    EXPECT_EQ(lineCount(errors), 2) << errors;
    EXPECT_EQ(expState().items.size(), 2u);  // only this run's registrations, held in memory
    EXPECT_TRUE(fs::is_symlink(gameDir() + "exp.dat"));
    EXPECT_TRUE(fs::is_symlink(gameDir() + "exp.desc.Spanish"));

    // A pipe nobody writes to as the records: no hang, left as it is.
    fs::remove(gameDir() + "exp.dat");
    fs::remove(gameDir() + "exp.desc.Spanish");
    ASSERT_EQ(mkfifo((gameDir() + "exp.dat").c_str(), 0600), 0);
    EXPECT_EQ(nextRun(errors), 2);
    EXPECT_TRUE(fs::is_fifo(gameDir() + "exp.dat"));
    EXPECT_NE(errors.find(gameDir() + "exp.dat: not a regular file but a pipe (FIFO)"), std::string::npos) << errors;

    // Record files larger than their format allows are damaged: kept aside and replaced;
    // of a huge configuration only the start is read.
    fs::remove(gameDir() + "exp.dat");
    writeFile(gameDir() + "exp.dat", std::string(10 << 20, '\0'));
    writeFile(gameDir() + "exp.desc.Spanish", std::string(10 << 20, '\xFF'));
    writeFile(base + "ann/exp.cfg", "lang=Spanish\nname=Ann\n" + std::string(10 << 20, '\n') + "name=Late\n");
    EXPECT_EQ(nextRun(errors), 2);
    EXPECT_STREQ(expUserName(), "Ann");
    EXPECT_EQ(expState().items.size(), 2u);
    EXPECT_EQ(readBytes(gameDir() + "exp.dat"), records);
    EXPECT_EQ(fs::file_size(gameDir() + "exp.desc.Spanish"), 2u * 128);
    EXPECT_EQ(fs::file_size(gameDir() + "exp.dat.damaged"), 10u << 20);
    EXPECT_EQ(fs::file_size(gameDir() + "exp.desc.Spanish.damaged"), 10u << 20);
    EXPECT_EQ(lineCount(errors), 2) << errors;

    // A link to /dev/zero as the user's configuration: no profile, and one line says so.
    fs::remove(base + "ann/exp.cfg");
    fs::create_symlink("/dev/zero", base + "ann/exp.cfg");
    EXPECT_EQ(nextRun(errors), 0);
    EXPECT_EQ(lineCount(errors), 1) << errors;
}

}  // namespace
