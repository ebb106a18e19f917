// Declared achievements: the registration rules, "exp.dat" and "exp.summary" bytes, and
// the "update" marker.
#include "support.h"

#include <climits>

namespace {

// Each test starts signed in on a new profile, so the sign-in count is already 1 in the summaries
// expected below.
class Items : public ExpTest {
protected:
    void SetUp() override
    {
        ExpTest::SetUp();
        userDir = makeProfile();
        ASSERT_EQ(signIn(), 1);
    }

    std::string userDir;
};

// The game's catalogue: number and points of its eleven achievements.
const int32_t CataloguePoints[11] = {30, 30, 40, 70, 50, 50, 100, 100, 10, 10, 10};

TEST_F(Items, TheGamesElevenRegistrationsWriteTheirRecordsAndCounters)
{
    for (int number = 1; number <= 11; ++number)
        ASSERT_EQ(expRegisterItem(static_cast<unsigned>(number), CataloguePoints[number - 1], 0), 1);

    Bytes expected;
    for (int number = 1; number <= 11; ++number) {
        // A record is four 32-bit values: number, points, the third argument of expRegisterItem
        // and the unlocked flag. That is 16 bytes, so eleven take 176.
        const Bytes record = le32({number, CataloguePoints[number - 1], 0, 0});
        expected.insert(expected.end(), record.begin(), record.end());
    }
    EXPECT_EQ(readBytes(gameDir() + "exp.dat"), expected);
    EXPECT_EQ(expected.size(), 176u);
    // The counters are, in order, unlocked items, items, unlocked points, item points and
    // sign-ins. The eleven point values add up to 500.
    EXPECT_EQ(readBytes(gameDir() + "exp.summary"), le32({0, 11, 0, 500, 1}));

    expResetState();  // the next run finds them all and writes nothing
    expSetBaseDir(base);
    ASSERT_EQ(signIn(), 2);
    // Removing the file after sign-in shows that duplicates are found in memory: if any of the
    // calls below stored something, exp.dat would be back.
    std::filesystem::remove(gameDir() + "exp.dat");
    for (int number = 1; number <= 11; ++number)
        EXPECT_EQ(expRegisterItem(static_cast<unsigned>(number), CataloguePoints[number - 1], 0), 0);
    EXPECT_FALSE(exists(gameDir() + "exp.dat"));
}

TEST_F(Items, NumbersOutsideOneToFiftyAreRefusedWithoutWriting)
{
    const struct {
        unsigned number;
        int added;
    } cases[] = {{0, 0}, {51, 0}, {UINT_MAX, 0}, {1, 1}, {50, 1}};
    // The refused numbers come first, while no item exists yet, so a file written by one of them
    // would show. UINT_MAX would turn into -1 if it were treated as signed.
    for (const auto& c : cases) {
        EXPECT_EQ(expRegisterItem(c.number, 10, 0), c.added) << c.number;
        EXPECT_EQ(exists(gameDir() + "exp.dat"), expState().items.size() > 0) << c.number;
    }
    EXPECT_EQ(expState().summary.itemCount, 2);
}

TEST_F(Items, SecondRegistrationOfANumberKeepsTheFirstValues)
{
    ASSERT_EQ(expRegisterItem(3, 40, 7), 1);
    EXPECT_EQ(expRegisterItem(3, 90, 8), 0);
    EXPECT_EQ(readBytes(gameDir() + "exp.dat"), le32({3, 40, 7, 0}));
    EXPECT_EQ(expPoints(3), 40);
    EXPECT_EQ(expState().summary.itemPoints, 40);
}

TEST_F(Items, PointLimitIsTestedAgainstUnlockedPointsOnly)
{
    // The limit is 1000 for unlocked points plus the new item's: 900 + 101 is refused and 900 +
    // 100 accepted. Items that are registered but locked do not count, which is how the total
    // below reaches 100 + 1000 + 1000 = 2100.
    expState().summary.unlockedPoints = 900;
    EXPECT_EQ(expRegisterItem(1, 101, 0), 0);
    EXPECT_EQ(expRegisterItem(1, 100, 0), 1);

    expState().summary.unlockedPoints = 0;
    EXPECT_EQ(expRegisterItem(2, 1001, 0), 0);
    EXPECT_EQ(expRegisterItem(2, 1000, 0), 1);
    EXPECT_EQ(expRegisterItem(3, 1000, 0), 1);
    EXPECT_EQ(expState().summary.itemPoints, 2100);

    expState().summary.unlockedPoints = INT_MAX;  // no wrap-around lets a large sum through
    EXPECT_EQ(expRegisterItem(4, 1, 0), 0);
}

TEST_F(Items, EveryRegistrationRecreatesAnEmptyUpdateMarker)
{
    // The marker is removed first so that its return can be credited to the registration; the
    // second call must also empty one that has content.
    std::filesystem::remove(userDir + "update");
    ASSERT_EQ(expRegisterItem(1, 10, 0), 1);
    ASSERT_TRUE(exists(userDir + "update"));
    writeFile(userDir + "update", "stale");
    ASSERT_EQ(expRegisterItem(2, 10, 0), 1);
    EXPECT_EQ(std::filesystem::file_size(userDir + "update"), 0u);
}

TEST_F(Items, QueriesFindTheFirstRecordAndZeroForUnknownNumbers)
{
    // Two whole records with the same number take 32 bytes, and 8 stray bytes bring the file to
    // 40. The first record wins, so 5 is worth 50 and is unlocked; the one with 99 points is
    // dropped.
    Bytes damaged = le32({5, 50, 0, 1, 5, 99, 0, 0});
    damaged.resize(40, 0xAB);  // a trailing partial record
    writeBytes(gameDir() + "exp.dat", damaged);
    // SetUp has already signed in, so memory must be cleared before the damaged file can be
    // loaded.
    expResetState();
    expSetBaseDir(base);
    testing::internal::CaptureStderr();
    ASSERT_EQ(signIn(), 2);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(expState().items.size(), 1u);
    EXPECT_EQ(expPoints(5), 50);
    EXPECT_EQ(expIsUnlocked(5), 1);
    EXPECT_EQ(expIsRegistered(6), 0);
    EXPECT_EQ(expPoints(6), 0);
    EXPECT_EQ(expIsUnlocked(6), 0);
    // Damaged: kept aside whole, with one line, and replaced by its good record.
    EXPECT_EQ(readBytes(gameDir() + "exp.dat.damaged"), damaged);
    EXPECT_EQ(readBytes(gameDir() + "exp.dat"), le32({5, 50, 0, 1}));
    EXPECT_EQ(lineCount(errors), 1) << errors;
    EXPECT_NE(errors.find("exp.dat is damaged (it ends inside a record); kept as exp.dat.damaged"), std::string::npos)
        << errors;
}

TEST_F(Items, StoresTakeWhatAnotherCopyStoredMeanwhile)
{
    ASSERT_EQ(expRegisterItem(1, 10, 0), 1);
    // Another copy of the game, on the same profile, signed in twice and unlocked 7.
    writeBytes(gameDir() + "exp.dat", le32({1, 10, 0, 0, 7, 70, 0, 1}));
    // Registering 2 must build on these counters, not on the ones in memory: items go from 2 to 3,
    // item points from 80 to 100, and the sign-in count stays 3 although this run knows of 1.
    writeBytes(gameDir() + "exp.summary", le32({1, 2, 70, 80, 3}));
    ASSERT_EQ(expRegisterItem(2, 20, 0), 1);
    EXPECT_EQ(readBytes(gameDir() + "exp.dat"), le32({1, 10, 0, 0, 7, 70, 0, 1, 2, 20, 0, 0}));
    EXPECT_EQ(readBytes(gameDir() + "exp.summary"), le32({1, 3, 70, 100, 3}));
    EXPECT_EQ(expIsUnlocked(7), 1);  // memory has it too now
}

TEST_F(Items, ShortOrLongSummarySetsOnlyItsWholeCountersAndIsDamaged)
{
    // The sevens show which counters were left alone. Ten bytes hold two whole counters and half
    // of the third, so just the first two change.
    ExpSummary s{7, 7, 7, 7, 7};
    Bytes bytes = le32({1, 2, 3});
    bytes.resize(10);
    parseSummary(std::string(bytes.begin(), bytes.end()), s);
    EXPECT_EQ(std::vector<int32_t>({s.unlockedCount, s.itemCount, s.unlockedPoints, s.itemPoints, s.signInCount}),
              std::vector<int32_t>({1, 2, 7, 7, 7}));
    // The second argument tells whether the file goes on after the 20 bytes passed in; exactly 20
    // with nothing after them is no damage.
    EXPECT_STREQ(summaryDamage(std::string(10, 'x'), false), "it is shorter than 20 bytes");
    EXPECT_STREQ(summaryDamage(std::string(20, 'x'), true), "it is longer than 20 bytes");
    EXPECT_EQ(summaryDamage(std::string(20, 'x'), false), nullptr);

    // A summary of 24 bytes: the first 20 count, and it is kept aside before replaced.
    writeBytes(gameDir() + "exp.summary", le32({1, 2, 3, 4, 5, 6}));
    testing::internal::CaptureStderr();
    ASSERT_EQ(expRegisterItem(1, 10, 0), 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    // The item counters follow the records, here one locked item of 10 points, while the sign-in
    // count of 5 is taken from the file.
    EXPECT_EQ(readBytes(gameDir() + "exp.summary"), le32({0, 1, 0, 10, 5}));
    EXPECT_EQ(readBytes(gameDir() + "exp.summary.damaged"), le32({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(lineCount(errors), 1) << errors;
}

TEST_F(Items, SummaryRemovedDuringTheRunIsStoredFromMemory)
{
    // With no file to merge with, the sign-in count of 1 can come from memory alone.
    std::filesystem::remove(gameDir() + "exp.summary");
    ASSERT_EQ(expRegisterItem(4, 40, 0), 1);
    EXPECT_EQ(readBytes(gameDir() + "exp.summary"), le32({0, 1, 0, 40, 1}));
}

TEST_F(Items, UnwritableGameDirectoryKeepsTheRegistrationInMemory)
{
    // The user directory stays valid and the game directory does not exist, so the marker can be
    // written but the records and summary cannot. The call still returns 1, because the item is
    // held in memory.
    expUseDirectories(userDir, base + "missing/");
    std::filesystem::remove(userDir + "update");
    EXPECT_EQ(expRegisterItem(1, 10, 0), 1);
    EXPECT_EQ(expIsRegistered(1), 1);
    EXPECT_TRUE(exists(userDir + "update"));  // the marker does not depend on the summary
}

}  // namespace
