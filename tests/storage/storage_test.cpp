// The storage layer on its own: what a read finds at a name, whole-file replacement
// relative to a directory held open, damaged files kept aside, the directory lock between
// two processes, and the rate of the failure lines.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "storage/faults.h"
#include "storage/files.h"
#include "storage/reports.h"
#include "storage/safewrite.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file, so a test that
// cares about absence has to ask fs::exists.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, destroyed at the end of the statement, so the content is flushed and
// closed before the function returns. An existing file is truncated and written in place, not
// replaced by a new one.
void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// A hook returns the errno to fail with, or 0 to let the operation go on. This one fails any path
// containing "failing"; the next fails only the step named "link".
int failWithEio(const std::string& path) { return path.find("failing") != std::string::npos ? EIO : 0; }
int noHardLinks(const char* step, const std::string&) { return std::string(step) == "link" ? EPERM : 0; }

long long fakeSeconds = 0;
long long fakeClock() { return fakeSeconds; }

// Each test works in its own new directory, held open in dir. The hooks, the write limit, the
// clock and the remembered reports outlive a test, so TearDown resets them all; otherwise a
// failure simulated in one test would reach the next.
class Storage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/morlavia-storage-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // The final slash lets tests write root + "name"; code that needs the directory's own path
        // has to cut it off.
        root = std::string(pattern) + "/";
        ASSERT_EQ(openDirectory(root, dir), 1);
        forgetReports();
    }

    void TearDown() override
    {
        storageSetReadHook(nullptr);
        storageSetStepHook(nullptr);
        storageFailWritesAfter(-1);
        storageSetClock(nullptr);
        forgetReports();
        closeDirectory(dir);
        fs::remove_all(root);
    }

    std::string root;
    Directory dir;
};

struct ReadCase {
    const char* what;
    const char* name;
    Links links;
    ReadStatus status;
    const char* problem; // readProblem's words, "" for none
};

TEST_F(Storage, OnlyAMissingNameIsMissingAndOnlyARegularFileIsRead)
{
    writeFile(root + "file", "0123456789");
    fs::create_directory(root + "dir");
    // Opening a pipe for reading normally blocks until a writer comes. None ever does here, so a
    // read that did not guard against this would hang the test.
    ASSERT_EQ(mkfifo((root + "pipe").c_str(), 0600), 0);
    fs::create_symlink(root + "file", root + "link");
    fs::create_symlink(root + "nowhere", root + "dangling");
    // The file exists and is readable, so the Failed status can come only from the hook.
    writeFile(root + "failing", "x");
    storageSetReadHook(failWithEio);
    const ReadCase cases[] = {
        {"a regular file", "file", Links::NotFollowed, ReadStatus::Read, ""},
        {"nothing", "absent", Links::NotFollowed, ReadStatus::Missing, ""},
        {"a directory", "dir", Links::NotFollowed, ReadStatus::NotRegular, "not a regular file but a directory"},
        {"a pipe nobody writes to", "pipe", Links::Followed, ReadStatus::NotRegular, "a pipe (FIFO)"},
        {"a link not followed", "link", Links::NotFollowed, ReadStatus::NotRegular, "a symbolic link"},
        {"a link followed", "link", Links::Followed, ReadStatus::Read, ""},
        {"a dangling link not followed", "dangling", Links::NotFollowed, ReadStatus::NotRegular, "a symbolic link"},
        {"a dangling link followed", "dangling", Links::Followed, ReadStatus::Missing, ""},
        {"a card that fails", "failing", Links::NotFollowed, ReadStatus::Failed, "Input/output error"},
        {"a device", "/dev/zero", Links::Followed, ReadStatus::NotRegular, "a character device"},
    };
    for (const ReadCase& c : cases) {
        // The limit of 4 is below the ten bytes of the file, so each successful read must return
        // "0123" and say that it was cut.
        const FileRead read = readRegularFile(dir, c.name, 4, c.links);
        EXPECT_EQ(read.status, c.status) << c.what;
        if (c.problem[0] != '\0') {
            EXPECT_NE(readProblem(read).find(c.problem), std::string::npos) << c.what << ": " << readProblem(read);
        }
        if (read.status == ReadStatus::Read) {
            EXPECT_EQ(read.bytes, "0123") << c.what;
            EXPECT_TRUE(read.cut) << c.what;
        }
    }
    // The boundary: a limit equal to the file's size returns everything and does not count as cut.
    const FileRead whole = readRegularFile(dir, "file", 10, Links::NotFollowed);
    EXPECT_EQ(whole.bytes, "0123456789");
    EXPECT_FALSE(whole.cut);
}

TEST_F(Storage, ReplacementGoesThroughTheDirectoryHeldOpen)
{
    ASSERT_EQ(storeFile(dir, "data", "first"), 1);
    EXPECT_EQ(readFile(root + "data"), "first");

    // The directory renamed and a link to another put in its place: still the same one.
    char otherPattern[] = "/tmp/morlavia-elsewhere-XXXXXX";
    const std::string elsewhere = mkdtemp(otherPattern);
    const std::string moved = root.substr(0, root.size() - 1) + ".moved";
    // An open descriptor stays with the directory through a rename. A store that built its path
    // from the old name would follow the link and put the file in elsewhere, which is why that
    // directory must stay empty.
    fs::rename(root, moved);
    fs::create_directory_symlink(elsewhere, root.substr(0, root.size() - 1));
    EXPECT_EQ(storeFile(dir, "data", "second"), 1);
    EXPECT_EQ(readFile(moved + "/data"), "second");
    EXPECT_TRUE(fs::is_empty(elsewhere));
    // The link has to go first, since a directory cannot be renamed over it. The real directory
    // must be back under root for the checks below and for TearDown.
    fs::remove(root.substr(0, root.size() - 1));
    fs::rename(moved, root);
    fs::remove_all(elsewhere);

    // A write that fails leaves the old file and no temporary.
    storageFailWritesAfter(3);
    int error = 0;
    EXPECT_EQ(replaceFile(dir, "data", "third", error), 0);
    EXPECT_EQ(error, ENOSPC);
    storageFailWritesAfter(-1);
    EXPECT_EQ(readFile(root + "data"), "second");
    // One entry means only data itself; a temporary left by the failed write would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

TEST_F(Storage, DamagedFilesAreKeptUnderFreeNamesWithOrWithoutHardLinks)
{
    std::string keptAs;
    int error = 0;
    // Each round damages data anew, and the names already taken push the kept file on to the next
    // number.
    for (const char* expected : {"data.damaged", "data.damaged.2", "data.damaged.3"}) {
        writeFile(root + "data", std::string("bad ") + expected);
        if (std::string(expected) == "data.damaged.3")
            storageSetStepHook(noHardLinks); // as on a FAT card: a copy instead
        ASSERT_EQ(keepDamagedCopy(dir, "data", keptAs, error), 1) << expected;
        EXPECT_EQ(keptAs, expected);
        if (std::string(expected) == "data.damaged") { // kept already: not kept twice
            // The result 2 means that this content is already kept, and keptAs still names the
            // earlier copy; 1 means that it was kept just now.
            EXPECT_EQ(keepDamagedCopy(dir, "data", keptAs, error), 2);
            EXPECT_EQ(keptAs, expected);
        }
        // A kept file made by a hard link is the same file as data under a second name. The store
        // must therefore put a new file in place, as writing into the old one would change the
        // kept bytes as well.
        ASSERT_EQ(storeFile(dir, "data", "good"), 1);
        EXPECT_EQ(readFile(root + expected), std::string("bad ") + expected);
    }
    EXPECT_EQ(readFile(root + "data"), "good");
}

TEST_F(Storage, TheLockNestsAndMakesAnotherProcessWait)
{
    int error = 0;
    ASSERT_EQ(lockDirectory(dir, error), 1);
    ASSERT_EQ(lockDirectory(dir, error), 1); // nested: the same holder
    // Two locks and one unlock: the outer lock is still held, and the child below must wait for
    // it.
    unlockDirectory(dir);

    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) { // another copy, with its own descriptor of the directory
        Directory mine;
        // The dir inherited through fork shares its open file description with the parent, so the
        // child opens the directory again to count as a separate holder.
        openDirectory(root, mine);
        int childError = 0;
        const bool locked = lockDirectory(mine, childError) == 1;
        writeFile(root + "other", locked ? "got it" : "refused");
        // _exit ends the child at once. Returning would carry on with the test run in a second
        // process, and its TearDown would delete the directory the parent is still using.
        _exit(locked ? 0 : 1);
    }
    usleep(200 * 1000); // the other copy is waiting meanwhile
    EXPECT_FALSE(fs::exists(root + "other"));
    unlockDirectory(dir); // released: the other copy goes on
    int status = 0;
    // Waiting for the child to end also makes sure that its file is complete before it is read.
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readFile(root + "other"), "got it");
}

TEST_F(Storage, AFailureIsSaidAfterEverySuccessAndOnceAMinuteMeanwhile)
{
    storageSetClock(fakeClock);
    // The clock moves only when the test moves it. File a is reported at 100 and, after the
    // success, again at 100; 159 is 59 seconds later and quiet, 160 is a full minute and said.
    // With the one line for b that makes four lines.
    fakeSeconds = 100;
    testing::internal::CaptureStderr();
    reportFailure("a", "cannot store a");     // said
    reportFailure("a", "cannot store a");     // the same minute: quiet
    reportFailure("b", "cannot store b");     // another file: said
    noteStored("a");
    reportFailure("a", "cannot store a");     // news after a success: said
    fakeSeconds += 59;
    reportFailure("a", "cannot store a");     // quiet
    fakeSeconds += 1;
    reportFailure("a", "cannot store a");     // a minute on: said
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "morlavia: cannot store a\nmorlavia: cannot store b\nmorlavia: cannot store a\n"
                      "morlavia: cannot store a\n");
}

} // namespace
