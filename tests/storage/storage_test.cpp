// The storage layer on its own: what a read finds at a name, whole-file replacement
// relative to a directory held open, damaged files kept aside, the directory lock between
// two processes, directories made when missing, and how a failing card is tried and said.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "storage/durable.h"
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

int failWithEio(const std::string& path)
{
    return path.find("failing") != std::string::npos ? EIO : 0;
}
int noHardLinks(const char* step, const std::string&)
{
    return std::string(step) == "link" ? EPERM : 0;
}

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
        storageSetDurableHook(nullptr);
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
    const char* problem;  // readProblem's words, "" for none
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
    for (const char* expected : {"data.damaged", "data.damaged.2", "data.damaged.3"}) {
        writeFile(root + "data", std::string("bad ") + expected);
        if (std::string(expected) == "data.damaged.3")
            storageSetStepHook(noHardLinks);  // as on a FAT card: a copy instead
        ASSERT_EQ(keepDamagedCopy(dir, "data", keptAs, error), 1) << expected;
        EXPECT_EQ(keptAs, expected);
        if (std::string(expected) == "data.damaged") {  // kept already: not kept twice
            EXPECT_EQ(keepDamagedCopy(dir, "data", keptAs, error), 2);
            EXPECT_EQ(keptAs, expected);
        }
        ASSERT_EQ(storeFile(dir, "data", "good"), 1);
        EXPECT_EQ(readFile(root + expected), std::string("bad ") + expected);
    }
    EXPECT_EQ(readFile(root + "data"), "good");
}

// Another copy holding the lock is answered at once, never waited for: the holder here
// lets go only once the other copy has answered, or after 3 s (when a waiting lock would
// have got it). Only PatientStores waits, and no longer than its time.
TEST_F(Storage, TheLockNestsAndAnotherProcessIsRefusedAtOnceUnlessPatient)
{
    int error = 0;
    ASSERT_EQ(lockDirectory(dir, error), 1);
    ASSERT_EQ(lockDirectory(dir, error), 1);  // nested: the same holder
    unlockDirectory(dir);

    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {  // another copy, with its own descriptor of the directory
        close(answer[0]);
        Directory mine;
        openDirectory(root, mine);
        int childError = 0;
        const bool locked = lockDirectory(mine, childError) == 1;
        const char said = locked ? 'l' : childError == EWOULDBLOCK ? 'r' : 'e';
        const bool told = write(answer[1], &said, 1) == 1;
        bool patientGotIt = false;
        {
            PatientStores patient(10 * 1000);
            patientGotIt = !locked && lockDirectory(mine, childError) == 1;
        }
        _exit(told && patientGotIt ? 0 : 1);
    }
    close(answer[1]);
    pollfd waiting{answer[0], POLLIN, 0};
    poll(&waiting, 1, 3000);
    char said = '?';
    EXPECT_EQ(read(answer[0], &said, 1), 1);
    EXPECT_EQ(said, 'r') << "refused at once as another copy's: 'l' means it waited for the lock";
    unlockDirectory(dir);  // released: the patient try gets it
    close(answer[0]);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the patient try waited for the lock";
}

long long fakeMilliseconds = 0;
long long fakeClock()
{
    return fakeMilliseconds;
}

int failRenames(const char* step, const std::string&)
{
    return std::string(step) == "rename" ? EIO : 0;
}
int renames = 0;
int countRenames(const char* step, const std::string&)
{
    renames += std::string(step) == "rename";
    return 0;
}

// A card whose every rename fails, asked to store at every pass of a minute (60 a second):
// it is tried after 1, 2, 4 and then every 8 s, a handful of times; a store that works
// again is tried at once, and says so.
// A store that reached the file system but not the browser's database fails as on a full
// card: said, tried again later, said again once it works.
std::string madeDurable;
int refusedDurability = 0;
int durableAsTold(const std::string& path)
{
    madeDurable += path + ";";
    return refusedDurability;
}

TEST_F(Storage, AStoreOrRemovalTheDatabaseRefusesFailsAsOnAFullCard)
{
    storageSetClock(fakeClock);
    fakeMilliseconds = 5000;
    storageSetDurableHook(durableAsTold);
    madeDurable.clear();
    refusedDurability = 0;
    ASSERT_EQ(storeFile(dir, "data", "first"), 1);
    ASSERT_EQ(storeFile(dir, "gone", "x"), 1);
    ASSERT_EQ(removeStoredFile(dir, "gone"), 1);
    EXPECT_EQ(madeDurable, root + "data;" + root + "gone;" + root + "gone;") << "asked after every store and removal";

    testing::internal::CaptureStderr();
    refusedDurability = ENOSPC;
    int error = 0;
    EXPECT_EQ(replaceFile(dir, "data", "second", error), 0);
    EXPECT_EQ(error, ENOSPC);
    EXPECT_FALSE(storeDue(dir)) << "the database is tried again later, as a failing card";
    fakeMilliseconds += LongestRetryMs;
    EXPECT_EQ(storeFile(dir, "data", "third"), 0);
    fakeMilliseconds += LongestRetryMs;
    EXPECT_EQ(removeStoredFile(dir, "data"), 0);
    refusedDurability = 0;
    fakeMilliseconds += LongestRetryMs;
    EXPECT_EQ(storeFile(dir, "data", "fourth"), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "morlavia: cannot store " + root +
                          "data: No space left on device\n"
                          "morlavia: storing " +
                          root + "data works again\n")
        << "the file's failure said once";
    EXPECT_EQ(readFile(root + "data"), "fourth");
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1) << "no temporary left";
}

TEST_F(Storage, AFailingCardIsTriedAFewTimesAMinuteAndSaidOnceEachWay)
{
    storageSetClock(fakeClock);
    fakeMilliseconds = 5000;
    storageSetStepHook([](const char* step, const std::string& path) {
        countRenames(step, path);
        return failRenames(step, path);
    });
    renames = 0;
    testing::internal::CaptureStderr();
    int stored = 0;
    for (int pass = 0; pass < 60 * 60; ++pass, fakeMilliseconds += 1000 / 60)
        stored += storeFile(dir, "data", "new");
    EXPECT_EQ(stored, 0);
    EXPECT_GE(renames, 5);
    EXPECT_LE(renames, 10) << "the card is tried a few times a minute, not at every pass";
    EXPECT_FALSE(storeDue(dir));

    storageSetStepHook(countRenames);  // the card works again
    fakeMilliseconds += LongestRetryMs;
    EXPECT_TRUE(storeDue(dir));
    EXPECT_EQ(storeFile(dir, "data", "new"), 1);
    EXPECT_TRUE(storeDue(dir)) << "a store that works ends the waiting";
    EXPECT_EQ(storeFile(dir, "other", "new"), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "morlavia: cannot store " + root +
                          "data: Input/output error\n"
                          "morlavia: storing " +
                          root + "data works again\n");
    EXPECT_EQ(readFile(root + "data"), "new");
}

// Another copy storing: tried again a moment later, not doubled as a failing card.
TEST_F(Storage, ALockHeldElsewhereIsTriedAgainAMomentLater)
{
    storageSetClock(fakeClock);
    fakeMilliseconds = 5000;
    Directory other;
    ASSERT_EQ(openDirectory(root, other), 1);  // a second open description: another copy's lock
    ASSERT_EQ(flock(other.fd, LOCK_EX), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(storeFile(dir, "data", "mine"), 0);
    EXPECT_FALSE(storeDue(dir));
    fakeMilliseconds += BusyRetryMs;
    EXPECT_TRUE(storeDue(dir));
    flock(other.fd, LOCK_UN);
    EXPECT_EQ(storeFile(dir, "data", "mine"), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "morlavia: cannot store " + root +
                          "data: another copy of the game is storing there\n"
                          "morlavia: storing " +
                          root + "data works again\n");
    closeDirectory(other);
}

TEST_F(Storage, AFailureIsSaidOnceUntilAStoreWorksAgain)
{
    testing::internal::CaptureStderr();
    reportFailure("a", "cannot store a");  // said
    reportFailure("a", "cannot store a");  // still failing: quiet
    reportFailure("b", "cannot store b");  // another file: said
    noteStored("a");  // works again: said
    noteStored("a");  // and no more
    reportFailure("a", "cannot store a");  // news after a success: said
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "morlavia: cannot store a\nmorlavia: cannot store b\nmorlavia: storing a works again\n"
                      "morlavia: cannot store a\n");
}

// A directory is made for the user alone; two copies making it at the same moment: the
// one that loses the race opens the other's.
TEST_F(Storage, ADirectoryMadeByAnotherCopyMeanwhileIsOpened)
{
    Directory made;
    ASSERT_EQ(openOrMakeDirectoryAt(dir, "game", made), 1);
    struct stat status;
    ASSERT_EQ(fstat(made.fd, &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    closeDirectory(made);
    storageSetStepHook([](const char* step, const std::string& path) {
        // the other copy's mkdir lands just before this one's
        if (std::string(step) == "mkdir")
            mkdir(path.c_str(), 0700);
        return 0;
    });
    ASSERT_EQ(openOrMakeDirectoryAt(dir, "raced", made), 1) << std::strerror(made.error);
    closeDirectory(made);
}

}  // namespace
