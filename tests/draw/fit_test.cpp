// Every text in every language, with the game's font, where the game puts it: each within
// its room, none cut off, none over another text or a picture. The check is shown to fail
// on a text planted too long for its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/boxes.h"
#include "draw/help.h"
#include "draw/layout.h"
#include "draw/text.h"
#include "draw/language.h"
#include "draw/texts.h"
#include "tests/support/test_screen.h"

namespace {

constexpr Language PlayerLanguageList[] = {Language::Spanish, Language::English};

const char* nameOf(Language language) { return language == Language::Spanish ? "Spanish" : "English"; }

bool overlap(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const SDL_Rect& inner, const SDL_Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A line of text as drawn: its glyphs and their shadow one pixel right and down.
SDL_Rect textRect(const std::string& text, int x, int y) { return makeRect(x, y, textWidth(text.c_str()) + 1, 10); }

struct Placed {
    std::string what;
    SDL_Rect rect;
    SDL_Rect room;  // where it must stay
};

// What is wrong with things placed together: each must stay in its room, none may
// overlap another.
std::vector<std::string> placementProblems(const std::vector<Placed>& placed)
{
    std::vector<std::string> problems;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!inside(placed[i].rect, placed[i].room))
            problems.push_back("\"" + placed[i].what + "\" leaves its room");
        for (size_t j = i + 1; j < placed.size(); ++j)
            if (overlap(placed[i].rect, placed[j].rect))
                problems.push_back("\"" + placed[i].what + "\" overlaps \"" + placed[j].what + "\"");
    }
    return problems;
}

// A help page's text in its column, the pictures on the page, all above the controls.
std::vector<Placed> helpPlacements(const HelpLayout& layout)
{
    SDL_Rect column = makeRect(HelpMargin, HelpTextTop, HelpTextWidth + 1, HelpTextBottom - HelpTextTop);
    SDL_Rect page = makeRect(0, HelpTextTop, 320, HelpTextBottom - HelpTextTop);
    std::vector<Placed> placed;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const HelpLine& line = layout.lines[i];
        placed.push_back({line.text, textRect(line.text, line.x, line.y), i < layout.paragraphLines ? column : page});
    }
    for (const PlacedHelpCard& card : layout.cards)
        placed.push_back({"a card", makeRect(card.x, card.y, CardWidth, CardHeight), page});
    for (const PlacedHelpBox& box : layout.boxes) {
        SDL_Rect area = makeRect(box.area.left, box.area.top, box.area.width, box.area.height);
        placed.push_back({std::string("the box of ") + box.word, area, page});
    }
    return placed;
}

// A box's word must stand inside it, clear of its edge.
std::vector<std::string> boxWordProblems(const HelpLayout& layout)
{
    std::vector<std::string> problems;
    for (const PlacedHelpBox& box : layout.boxes)
        if (textWidth(box.word) + 1 > box.area.width - 2)
            problems.push_back(std::string("\"") + box.word + "\" is wider than its box");
    return problems;
}

class FitTest : public ScreenTest {
protected:
    void TearDown() override { useLanguage(Language::Spanish); }
};

} // namespace

TEST_F(FitTest, EveryHelpPageFitsItsColumnAndPage)
{
    for (Language language : PlayerLanguageList) {
        useLanguage(language);
        for (int page = 0; page < HelpPageCount; ++page) {
            HelpLayout layout = layOutHelpPage(page);
            std::string where = std::string(nameOf(language)) + " help page " + std::to_string(page + 1);
            for (const std::string& problem : placementProblems(helpPlacements(layout)))
                ADD_FAILURE() << where << ": " << problem;
            for (const std::string& problem : boxWordProblems(layout))
                ADD_FAILURE() << where << ": " << problem;
            EXPECT_LE(textWidth(layout.title) + HelpMargin, 320 - HelpMargin - textWidth("8/8") - 4) << where;
        }
    }
}

// The check finds a text too long for its place: a line planted across the column, and
// one planted below the last, into the controls.
TEST_F(FitTest, APlantedOverlongTextIsFound)
{
    HelpLayout layout = layOutHelpPage(0);
    ASSERT_TRUE(placementProblems(helpPlacements(layout)).empty());
    HelpLayout wide = layout;
    wide.lines.insert(wide.lines.begin(), HelpLine{std::string(80, 'x'), HelpMargin, 200});
    ++wide.paragraphLines;
    std::vector<std::string> problems = placementProblems(helpPlacements(wide));
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0], "\"" + std::string(80, 'x') + "\" leaves its room");
    HelpLayout low = layout;
    low.lines.push_back(HelpLine{"x", HelpMargin, HelpTextBottom - 5});
    EXPECT_FALSE(placementProblems(helpPlacements(low)).empty());
}
