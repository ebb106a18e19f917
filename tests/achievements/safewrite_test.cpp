// Whole-file rewrites: a write that fails midway leaves the old file intact and no
// temporary file behind; the state in memory stays, and the next good write (once the
// card's wait after the failure is over) stores it.
#include "support.h"

#include <functional>

namespace {

class SafeWrites : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        makeProfile();
        ASSERT_EQ(signIn(), 1);
        ASSERT_EQ(expRegisterItem(1, 10, 0), 1);
        ASSERT_EQ(expDescribe(1, "One", "first", "Spanish"), 1);
    }
};

struct TornCase {
    const char* file;
    long budget;  // bytes written before the failure
    std::function<void()> change;
};

TEST_F(SafeWrites, FailedWriteLeavesTheOldFileAndNoTemporary)
{
    const TornCase cases[] = {
        {"exp.dat", 8, [] { expRegisterItem(2, 20, 0); }},
        {"exp.summary", 48 + 8, [] { expRegisterItem(3, 30, 0); }},  // exp.dat (48 bytes) gets through
        {"exp.dat", 8, [] { expUnlock(1); }},
        {"exp.desc.Spanish", 100, [] { expDescribe(2, "Two", "second", "Spanish"); }},
    };
    for (const TornCase& c : cases) {
        const std::vector<std::string> before = listDir(gameDir());
        const Bytes old = readBytes(gameDir() + c.file);
        storageFailWritesAfter(c.budget);
        c.change();
        storageFailWritesAfter(-1);
        EXPECT_EQ(readBytes(gameDir() + c.file), old) << c.file;
        EXPECT_EQ(listDir(gameDir()), before) << c.file;
    }
    EXPECT_STREQ(expTitle(2), "Two");  // the list stays plain after a failed write
}

TEST_F(SafeWrites, NextGoodWriteStoresWhatAFailedOneMissed)
{
    useTestClock();
    storageFailWritesAfter(0);
    ASSERT_EQ(expRegisterItem(2, 20, 0), 1);
    storageFailWritesAfter(-1);
    EXPECT_EQ(readBytes(gameDir() + "exp.dat").size(), 16u);
    ASSERT_EQ(expRegisterItem(3, 30, 0), 1);  // the card is left alone a moment after a failure
    EXPECT_EQ(readBytes(gameDir() + "exp.dat").size(), 16u);
    waitOutTheCard();
    ASSERT_EQ(expRegisterItem(4, 40, 0), 1);
    EXPECT_EQ(readBytes(gameDir() + "exp.dat"), le32({1, 10, 0, 0, 2, 20, 0, 0, 3, 30, 0, 0, 4, 40, 0, 0}));
    EXPECT_EQ(readBytes(gameDir() + "exp.summary"), le32({0, 4, 0, 100, 1}));
}

std::vector<std::string> createdFiles;
int recordCreation(const char* step, const std::string& path)
{
    if (std::string(step) == "create")
        createdFiles.push_back(path);
    return 0;
}

TEST_F(SafeWrites, EachStoreWritesAFreshHiddenTemporaryBesideTheFile)
{
    createdFiles.clear();
    storageSetStepHook(recordCreation);
    expRegisterItem(2, 20, 0);
    expRegisterItem(3, 30, 0);
    storageSetStepHook(nullptr);
    std::vector<std::string> forItems;
    for (const std::string& path : createdFiles)
        if (path.rfind(gameDir() + ".exp.dat.tmp.", 0) == 0)
            forItems.push_back(path);
    ASSERT_EQ(forItems.size(), 2u);
    EXPECT_NE(forItems[0], forItems[1]);
    EXPECT_EQ(listDir(gameDir()), (std::vector<std::string>{"exp.dat", "exp.desc.Spanish", "exp.lang", "exp.summary",
                                                            "exp.title", "saves"}));
}

}  // namespace
