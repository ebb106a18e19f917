// The game's language with a temporary profile: which one a start picks (the command
// line, the title's kept choice, the profile), and the achievements' texts in both
// languages, followed by the list and the banners without registering anything again.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "achievements/internal/notifier.h"
#include "achievements/internal/service.h"
#include "app/catalogue.h"
#include "app/language.h"
#include "app/saves/keeping.h"
#include "draw/language.h"
#include "storage/faults.h"
#include "tests/support/test_screen.h"

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names of the files stored while the hook is on.
std::vector<std::string> stored;
int noteStores(const char* step, const std::string& path)
{
    if (std::string(step) == "rename")
        stored.push_back(path.substr(path.rfind('/') + 1));
    return 0;
}

class LanguageTest : public ScreenTest {
protected:
    std::string base;

    void SetUp() override
    {
        ScreenTest::SetUp();
        char pattern[] = "/tmp/morlavia-language-XXXXXX";
        base = std::string(mkdtemp(pattern)) + "/";
    }

    void TearDown() override
    {
        storageSetStepHook(nullptr);
        closeKeeping(session.keeping);
        useLanguage(Language::Spanish);
        expResetState();
        notifierReset();
        std::system(("rm -rf '" + base + "'").c_str());
    }

    std::string gameDir()
    {
        return base + "ana/velmor_morlavia/";
    }

    // The profile of "ana" with this exp.cfg (and the options file, when given).
    void makeProfile(const std::string& config, const std::string& options = "")
    {
        writeFile(base + "activeexp", "ana\n");
        mkdir((base + "ana").c_str(), 0777);
        writeFile(base + "ana/exp.cfg", config);
        if (!options.empty()) {
            mkdir(gameDir().c_str(), 0777);
            mkdir((gameDir() + "saves").c_str(), 0777);
            writeFile(gameDir() + "saves/options", options);
        }
    }

    // A start of the game as far as its language: sign-in, the options, the language.
    Language start(const std::string& named = "")
    {
        closeKeeping(session.keeping);  // the last start's copy ends
        expResetState();
        notifierReset();
        expSetBaseDir(base);
        session.keeping = Keeping{};
        declareAchievements();
        openKeeping(session);
        Language language = startingLanguage(session, named);
        speakLanguage(language);
        return language;
    }
};

const char NoChoice[] = "morlavia options 1\nplayers 2\ntarget 31\nrules 0\nspeed 1\nlevel 1\n";
std::string choosing(const char* language)
{
    return "morlavia options 1\nplayers 2\ntarget 31\nrules 0\nspeed 1\nlevel 1\nlanguage " + std::string(language) +
           "\n";
}

}  // namespace

TEST_F(LanguageTest, TheCommandLineThenTheTitlesChoiceThenTheProfileDecide)
{
    struct Case {
        const char* config;
        std::string options;
        const char* commandLine;
        Language language;
    } cases[] = {
        {"lang=English\nname=Ana\n", "", nullptr, Language::English},
        {"lang=english\n", NoChoice, nullptr, Language::English},
        {"lang=Spanish\nname=Ana\n", "", nullptr, Language::Spanish},
        {"name=Ana\n", "", nullptr, Language::Spanish},
        {"lang=Klingon\n", "", nullptr, Language::Spanish},
        {"lang=English\n", choosing("es"), nullptr, Language::Spanish},
        {"lang=Spanish\n", choosing("en"), nullptr, Language::English},
        {"lang=English\n", choosing("en"), "es", Language::Spanish},
        {"lang=Spanish\n", "", "en", Language::English},
    };
    for (const Case& c : cases) {
        std::system(("rm -rf '" + base + "'*").c_str());
        makeProfile(c.config, c.options);
        EXPECT_EQ(start(c.commandLine ? c.commandLine : ""), c.language)
            << c.config << c.options << (c.commandLine ? c.commandLine : "");
        EXPECT_EQ(currentLanguage(), c.language);
    }
}

// A profile that asks for English and was played in Spanish before there was English:
// its first start speaks English (the service had fallen back on the game's language, as
// there were no English texts yet), and the Spanish texts stay as they were.
TEST_F(LanguageTest, AProfileAskingForEnglishGetsItAtItsFirstStartWithEnglish)
{
    makeProfile("lang=English\nname=Ana\n");
    start();
    std::string spanish = readFile(gameDir() + "exp.desc.Spanish");
    ASSERT_EQ(spanish.size(), 1408u);
    ASSERT_EQ(readFile(gameDir() + "exp.desc.English").size(), 1408u);
    std::remove((gameDir() + "exp.desc.English").c_str());  // as an older game left the profile
    EXPECT_EQ(start(), Language::English);
    EXPECT_STREQ(expTitle(1), "Solo.");
    EXPECT_STREQ(expDescription(4), "You won, leaving your rivals on 5 points or fewer.");
    EXPECT_EQ(readFile(gameDir() + "exp.desc.Spanish"), spanish);
    EXPECT_EQ(readFile(gameDir() + "exp.lang"), "Spanish") << "the game's own language";
}

TEST_F(LanguageTest, TheListAndTheBannersFollowTheLanguageShownWithoutRegisteringAgain)
{
    makeProfile("lang=Spanish\nname=Ana\n");
    start();
    installBanners();
    ASSERT_EQ(notifierState().queue.size(), 1u);
    EXPECT_EQ(notifierState().queue[0].heading, "Login... Ana");
    notifierState().queue.clear();
    stored.clear();
    storageSetStepHook(noteStores);
    speakLanguage(Language::English);
    EXPECT_TRUE(stored.empty()) << stored.front();
    EXPECT_STREQ(expTitle(11), "Squeaky clean.");
    expUnlock(5);
    ASSERT_EQ(notifierState().queue.size(), 1u);
    EXPECT_EQ(notifierState().queue[0].heading, "28.");
    EXPECT_EQ(notifierState().queue[0].line1, "You took all four sevens.");
    speakLanguage(Language::Spanish);
    EXPECT_STREQ(expTitle(11), "100 por 100 legal.");
    expUnlock(6);
    ASSERT_EQ(notifierState().queue.size(), 2u);
    EXPECT_EQ(notifierState().queue[1].heading, "Soy rico.");
    storageSetStepHook(nullptr);
    EXPECT_EQ(stored, (std::vector<std::string>{"exp.dat", "exp.summary", "exp.dat", "exp.summary"}))
        << "the unlocks alone are stored";

    speakLanguage(Language::English);
    installBanners();
    ASSERT_FALSE(notifierState().queue.empty());
    EXPECT_EQ(notifierState().queue.back().heading, "Signed in: Ana");
}

// The title's choice is kept with the options, at once, and wins at the next start over
// the profile; a file without a choice stays as an older game wrote it.
TEST_F(LanguageTest, TheTitlesChoiceIsKeptWithTheOptionsAndWinsAtTheNextStart)
{
    makeProfile("lang=Spanish\nname=Ana\n", NoChoice);
    start();
    EXPECT_EQ(readFile(gameDir() + "saves/options"), NoChoice);
    chooseNextLanguage(session);
    EXPECT_EQ(currentLanguage(), Language::English);
    EXPECT_EQ(readFile(gameDir() + "saves/options"), choosing("en"));
    EXPECT_EQ(start(), Language::English);
    EXPECT_STREQ(expTitle(6), "I'm rich.");
    chooseNextLanguage(session);
    EXPECT_EQ(readFile(gameDir() + "saves/options"), choosing("es"));
    EXPECT_EQ(start(), Language::Spanish);
}
