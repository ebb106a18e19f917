// Reads that take the memory of what a file holds, not of their cap, and stores that
// leave a file holding the same bytes untouched.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "storage/faults.h"
#include "storage/files.h"
#include "storage/reports.h"
#include "storage/unchanged.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it is flushed and closed when the statement ends and a read right
// after sees all the bytes. An existing file is emptied first.
void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files each store renamed into place, in order.
std::vector<std::string> renamed;
// Watches without interfering: 0 lets the step go on, where an errno value such as EIO makes it
// fail. Only the last part of the path is kept, so tests can compare it with the bare name they
// stored.
int noteRenames(const char* step, const std::string& path)
{
    if (std::string(step) == "rename")
        renamed.push_back(fs::path(path).filename().string());
    return 0;
}

class Sizes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, since mkdtemp puts the directory's real name over the X's in place.
        char pattern[] = "/tmp/morlavia-sizes-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = std::string(pattern) + "/";
        ASSERT_EQ(openDirectory(root, dir), 1);
        renamed.clear();
        storageSetStepHook(noteRenames);
    }

    void TearDown() override
    {
        // The hook is global and would otherwise outlast the test, whichever one the test left
        // set.
        storageSetStepHook(nullptr);
        closeDirectory(dir);
        fs::remove_all(root);
    }

    std::string root;
    Directory dir;
};

TEST_F(Sizes, AReadHoldsWhatTheFileHoldsWhateverItsCap)
{
    constexpr size_t Cap = 8 << 20;
    const std::string picture(5000, 'p');
    writeFile(root + "small", "0123456789");
    writeFile(root + "picture", picture);
    writeFile(root + "empty", "");
    const struct {
        const char* name;
        // A reference is enough: picture outlives the array, and the strings made from literals
        // live as long as the array their braces initialise.
        const std::string& bytes;
    } cases[] = {{"small", "0123456789"}, {"picture", picture}, {"empty", ""}};
    for (const auto& c : cases) {
        const FileRead read = readRegularFile(dir, c.name, Cap, Links::NotFollowed);
        ASSERT_EQ(read.status, ReadStatus::Read) << c.name;
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        EXPECT_FALSE(read.cut) << c.name;
        // The slack is one 4096-byte block: the 5000-byte picture may hold at most 9096 bytes of
        // memory, far below the cap of 8388608.
        EXPECT_LE(read.bytes.capacity(), c.bytes.size() + 4096) << c.name << ": memory kept for the cap";
    }
}

TEST_F(Sizes, AFileThatSaysItIsEmptyIsReadToItsEndOrItsCap)
{
    // Files of /proc are regular and say they hold nothing, yet give their bytes.
    const FileRead whole = readRegularFile(dir, "/proc/self/status", 1 << 20, Links::Followed);
    ASSERT_EQ(whole.status, ReadStatus::Read);
    EXPECT_EQ(whole.bytes.compare(0, 5, "Name:"), 0) << whole.bytes.substr(0, 40);
    EXPECT_FALSE(whole.cut);
    // The cap is exactly the length of "Name:", so the read stops there with more to come and has
    // to say it was cut.
    const FileRead first = readRegularFile(dir, "/proc/self/status", 5, Links::Followed);
    EXPECT_EQ(first.bytes, "Name:");
    EXPECT_TRUE(first.cut);
}

TEST_F(Sizes, OnlyAFileWhoseBytesDifferIsStored)
{
    writeFile(root + "same", "icon bytes");
    writeFile(root + "longer", "icon bytes and more");
    writeFile(root + "shorter", "icon");
    writeFile(root + "target", "icon bytes");
    fs::create_symlink(root + "target", root + "link");
    // The link leads to the very same bytes and is still stored, because what counts is the file
    // at the name itself.
    const struct {
        const char* name;
        bool stored;
    } cases[] = {{"same", false}, {"longer", true}, {"shorter", true}, {"missing", true}, {"link", true}};
    for (const auto& c : cases) {
        renamed.clear();
        // The answer is 1 even when nothing is written; only the list of renames tells a store
        // from a file left alone.
        EXPECT_EQ(storeIfChanged(dir, c.name, "icon bytes"), 1) << c.name;
        EXPECT_EQ(renamed, c.stored ? std::vector<std::string>{c.name} : std::vector<std::string>{}) << c.name;
        EXPECT_EQ(readFile(root + c.name), "icon bytes") << c.name;
    }
    EXPECT_FALSE(fs::is_symlink(root + "link")) << "the link is replaced by a file, not followed";
}

const char* failingStep = "";
int failTheStep(const char* step, const std::string&)
{
    return std::string(step) == failingStep ? EIO : 0;
}

TEST_F(Sizes, AStoreThatFailsIsSaidAsAFailure)
{
    // Each step fails before the new file is in place, so the old bytes must survive all three.
    for (const char* step : {"lock", "create", "rename"}) {
        writeFile(root + "old", "old bytes");
        failingStep = step;
        storageSetStepHook(failTheStep);
        testing::internal::CaptureStderr();
        EXPECT_EQ(storeIfChanged(dir, "old", "new bytes"), 0) << step;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot store " + root + "old"), std::string::npos)
            << step;
        EXPECT_EQ(readFile(root + "old"), "old bytes") << step;
        // A file's failure is said once until a store works, so without this the second step would
        // print nothing and the search above would fail.
        forgetReports();
    }
}

}  // namespace
