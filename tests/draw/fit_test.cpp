// Every text in every language, with the game's font, where the game puts it: every
// screen drawn as the game draws it (the title with each of its values, matches of two,
// three and four players with and without the counters, every message, the summaries, the
// results, the questions before leaving and before a new match, the other copy's warnings,
// the statistics, the achievements list with and
// without a profile, the help's pages) with each text, picture, button and box it draws
// recorded; no text leaves the screen, crosses a box or button it stands on, is cut off by
// one drawn over it, or overlaps another text or a picture. The seats' labels stay in their
// panels, the help's text in its column, and the banners' texts within the banner. The
// check is shown to fail on texts planted too long for their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "achievements/internal/notifier.h"
#include "app/screens/achievements.h"
#include "app/screens/confirm.h"
#include "app/view.h"
#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/controls.h"
#include "draw/help.h"
#include "draw/images.h"
#include "draw/kept.h"
#include "draw/language.h"
#include "draw/layout.h"
#include "draw/messages.h"
#include "draw/scene.h"
#include "draw/table.h"
#include "draw/text.h"
#include "draw/texts.h"
#include "draw/title.h"
#include "game/deal.h"
#include "game/scoring.h"
#include "tests/support/test_screen.h"

namespace {

constexpr Language PlayerLanguageList[] = {Language::Spanish, Language::English};

const char* nameOf(Language language)
{
    return language == Language::Spanish ? "Spanish" : "English";
}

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
SDL_Rect textRect(const std::string& text, int x, int y)
{
    return makeRect(x, y, textWidth(text.c_str()) + 1, 10);
}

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

// What is wrong with a frame's drawings, in the order drawn: a text off the screen, over
// another text or a picture (or a picture drawn over it), or crossing the box or button it
// stands on. A box or button hides what it is drawn over.
std::vector<std::string> frameProblems(const std::vector<DrawnItem>& drawn)
{
    const SDL_Rect screen = makeRect(0, 0, 320, 240);
    std::vector<DrawnItem> texts, pictures, grounds;  // grounds: boxes and buttons
    std::vector<std::string> problems;
    auto said = [](const DrawnItem& item) { return "\"" + item.words + "\""; };
    for (const DrawnItem& item : drawn) {
        const SDL_Rect& r = item.rect;
        if (item.kind == DrawnItem::Box || item.kind == DrawnItem::Button) {
            std::vector<DrawnItem> shown;
            for (const DrawnItem& text : texts)
                if (!overlap(text.rect, r))
                    shown.push_back(text);
            texts.swap(shown);
            std::vector<DrawnItem> uncovered;
            for (const DrawnItem& picture : pictures)
                if (!overlap(picture.rect, r))
                    uncovered.push_back(picture);
            pictures.swap(uncovered);
            grounds.push_back(item);
            continue;
        }
        if (item.kind == DrawnItem::Picture) {
            for (const DrawnItem& text : texts)
                if (overlap(text.rect, r))
                    problems.push_back(said(text) + " is under a picture");
            pictures.push_back(item);
            continue;
        }
        // The same text drawn again in its place (a panel drawn over, a backdrop copied)
        // is the one text.
        texts.erase(std::remove_if(texts.begin(), texts.end(),
                                   [&](const DrawnItem& text) {
                                       return text.words == item.words && text.rect.x == r.x && text.rect.y == r.y;
                                   }),
                    texts.end());
        if (!inside(r, screen))
            problems.push_back(said(item) + " leaves the screen");
        for (const DrawnItem& text : texts)
            if (overlap(text.rect, r))
                problems.push_back(said(item) + " overlaps " + said(text));
        for (const DrawnItem& picture : pictures)
            if (overlap(picture.rect, r))
                problems.push_back(said(item) + " overlaps a picture");
        // The text stands on the last box or button drawn under it (which covers those
        // before it), and must keep within it.
        for (auto ground = grounds.rbegin(); ground != grounds.rend(); ++ground)
            if (overlap(ground->rect, r)) {
                if (!inside(r, ground->rect))
                    problems.push_back(said(item) + " crosses the edge of " +
                                       (ground->kind == DrawnItem::Button ? "the button " + said(*ground) : "a box"));
                break;
            }
        texts.push_back(item);
    }
    return problems;
}

class FitTest : public ScreenTest {
protected:
    void TearDown() override
    {
        recordDrawings(nullptr);
        notifierReset();
        useLanguage(Language::Spanish);
    }

    // The frame as the game composes it (or a held scene as it shows), every drawing
    // afresh, recorded.
    std::vector<DrawnItem> drawnFrame(const Scene* scene = nullptr)
    {
        forgetKeptDrawings();
        forgetBackdrop(screenBackdrop());
        forgetBackdrop(turnBackdrop());
        std::vector<DrawnItem> drawn;
        recordDrawings(&drawn);
        if (scene)
            showScene(session, *scene);
        else
            composeFrame(session);
        recordDrawings(nullptr);
        return drawn;
    }

    // The frame's problems, each a failure naming the language and the screen.
    std::vector<DrawnItem> expectFits(const std::string& where, const Scene* scene = nullptr)
    {
        std::vector<DrawnItem> drawn = drawnFrame(scene);
        EXPECT_GT(drawn.size(), 3u) << where << ": the frame was drawn";
        for (const std::string& problem : frameProblems(drawn))
            ADD_FAILURE() << nameOf(currentLanguage()) << ", " << where << ": " << problem;
        return drawn;
    }

    // A match dealt for `players`, its counters as wide as a hand makes them (two digits
    // for the cards and the totals), the human to move.
    void deal(int players)
    {
        resetForTest();
        shell.screenMode = Playing;
        game.settings.playerCount = players;
        game.currentPlayer = 0;
        std::srand(1);
        newHand(game, shuffledDeck(session.random));
        for (int p = 0; p < players; ++p)
            game.tallies[p] = PlayerTally{12 + p, 3 + p, 1, p == 1, 9, 30 + p};
    }
};

}  // namespace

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

TEST_F(FitTest, TheTitleWithEveryValue)
{
    for (Language language : PlayerLanguageList)
        for (int speed = 0; speed < 3; ++speed)
            for (int level = 0; level < 3; ++level) {
                resetForTest();
                useLanguage(language);
                session.presentation.speed = speed;
                game.settings.level = level;
                game.settings.rules = level % 2;
                game.settings.playerCount = 2 + speed;
                session.keeping.offered = level == 2;
                session.keeping.guest = speed == 1;  // another copy keeps the profile: the warning
                shell.question = speed == 2 && level == 2 ? GiveUpKeptMatchQuestion : NoQuestion;  // before a new match
                shell.titleRow = (3 * speed + level) % TitleOptionRows;  // the keys' marker, every row
                std::vector<DrawnItem> drawn =
                    expectFits("the title, pace " + std::to_string(speed) + ", level " + std::to_string(level));
                for (const char* word : {speedName(speed), levelName(level), text(Text::LanguageLabel),
                                         languageName(language), text(Text::StatisticsWord)})
                    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const DrawnItem& item) {
                        return item.words == word;
                    })) << word;
            }
}

// Every seat's label in its own panel: the human's, the top seat's, the right and left
// seats', as the match screen lays them out.
TEST_F(FitTest, TheMatchItsLabelsCountersAndControls)
{
    for (Language language : PlayerLanguageList)
        for (int players : {2, 3, 4})
            for (int detail : {0, 1}) {
                deal(players);
                useLanguage(language);
                shell.showTallyDetail = detail;
                game.table.slots[0].selected = 1;  // the selection's sum shows
                std::string where = std::to_string(players) + " players" + (detail ? ", the counters shown" : "");
                expectFits(where);
                std::vector<DrawnItem> drawn = drawnFrame();
                for (int seat = 0; seat < players; ++seat) {
                    const Seat& place = seat == 0                  ? HumanSeat
                                        : seat == 1 && players > 2 ? RightSeat
                                        : seat == 3                ? LeftSeat
                                                                   : TopSeat;
                    SDL_Rect panel = makeRect(place.panel.left, place.panel.top, place.panel.width, place.panel.height);
                    std::string label = seatLabel(game.settings, seat, seat == 0);
                    bool found = false;
                    for (const DrawnItem& item : drawn)
                        if (item.kind == DrawnItem::Words && item.words == label && overlap(item.rect, panel)) {
                            found = true;
                            EXPECT_TRUE(inside(item.rect, panel))
                                << nameOf(language) << ", " << where << ": \"" << label << "\" leaves its panel";
                        }
                    EXPECT_TRUE(found) << nameOf(language) << ", " << where << ": no \"" << label << "\"";
                }
            }
}

TEST_F(FitTest, EveryMessageTheSummariesAndTheWinners)
{
    const Message kinds[] = {Message::DealerSweep, Message::LastDeal,  Message::NewHand,
                             Message::Sweep,       Message::NoCapture, Message::NoFifteen};
    for (Language language : PlayerLanguageList)
        for (int players : {2, 3, 4}) {
            deal(players);
            useLanguage(language);
            for (Message kind : kinds) {
                Scene scene = sceneOf(game);
                addLine(scene, kind, messageText(kind));
                expectFits(std::to_string(players) + " players, the message \"" + messageText(kind) + "\"", &scene);
            }
            HandPoints points = scoreHandPoints(game);
            Scene waiting = sceneOf(game);
            waiting.summary = true;
            waiting.points = points;
            addLine(waiting, Message::NewHand, messageText(Message::NewHand));
            waiting.waiting = true;
            expectFits(std::to_string(players) + " players, a summary waiting", &waiting);
            for (int side = 0; side < sideCount(game.settings); ++side) {
                Scene won = sceneOf(game);
                won.summary = true;
                won.points = points;
                addLine(won, Message::NewHand, messageText(Message::NewHand));
                addLine(won, Message::Winner, winnerText(game.settings, side));
                expectFits(std::to_string(players) + " players, the last summary, side " + std::to_string(side) +
                               " the winner",
                           &won);
            }
        }
}

TEST_F(FitTest, TheResultsAndTheQuestionBeforeLeaving)
{
    for (Language language : PlayerLanguageList)
        for (int players : {2, 3, 4}) {
            deal(players);
            useLanguage(language);
            shell.question = LeaveMatchQuestion;
            expectFits(std::to_string(players) + " players, asked whether to leave");
            shell.question = NoQuestion;
            shell.screenMode = Results;
            for (int side = 0; side < sideCount(game.settings); ++side)
                for (int hands : {1, 12}) {
                    session.record.winner = side;
                    session.record.hands.resize(hands);
                    game.tallies[side].total = 131;
                    expectFits(std::to_string(players) + " players' results, side " + std::to_string(side) +
                               " the winner, " + std::to_string(hands) + " hands");
                }
        }
}

TEST_F(FitTest, TheStatistics)
{
    for (Language language : PlayerLanguageList)
        for (bool kept : {false, true})
            for (bool asking : {false, true}) {
                resetForTest();
                useLanguage(language);
                shell.screenMode = StatisticsScreen;
                for (Figures& figures : session.keeping.statistics.tables)
                    figures = Figures{99999, 55555, 4444, 99999, 999999, 999999, 9999, 999, 99, 31, 99};
                session.keeping.saves.fd = kept ? 1000 : -1;  // as if a profile kept them
                session.keeping.guest = kept && asking;  // and another copy kept them
                shell.question = asking ? ClearStatisticsQuestion : NoQuestion;
                expectFits(std::string("the statistics") + (kept ? "" : ", no profile") + (asking ? ", asking" : ""));
                session.keeping.saves.fd = -1;
            }
}

// The review's summary of twelve hands with every count at two digits, and a worst move
// with the longest card names, for every reason its words give.
TEST_F(FitTest, TheReview)
{
    for (Language language : PlayerLanguageList)
        for (int reason = 1; reason < LossReasonCount; ++reason) {
            deal(2);
            useLanguage(language);
            setTable({card(Cups, 6), card(Coins, 7), card(Swords, 8), card(Clubs, 9)});
            setHand(0, {card(Swords, 9), card(Clubs, 9), card(Clubs, 8)});
            Judgement j;
            j.judged = true;
            j.count = 2;
            j.moves[0] = JudgedMove{Move{1, 0}, 0.0};
            j.moves[1] = JudgedMove{Move{0, 0b0001}, 1.0};
            j.best = 1;
            j.played = 0;
            j.grade = Grade::SeriousMistake;
            j.loss = 12.3;
            j.reason = static_cast<LossReason>(reason);
            session.review.decisions = {Decision{11, game, Move{1, 0}}};
            session.review.judgements = {j};
            session.review.judged = {true};
            HandReview hand;
            hand.graded = 99;
            for (int& count : hand.grades)
                count = 88;
            session.matchReview.hands.assign(12, hand);
            session.matchReview.worst = {0};
            shell.screenMode = ReviewScreen;
            for (int page : {0, 1}) {
                shell.reviewPage = page;
                expectFits(std::string("the review's page ") + std::to_string(page) + ", reason " +
                           std::to_string(reason));
            }
            session.matchReview.worst.clear();
            shell.reviewPage = 0;
            expectFits("the review with no mistake");
        }
}

// The list with every achievement's title and description in the language, some earned,
// under the longest heading a name gives; and without a profile.
TEST_F(FitTest, TheAchievementsList)
{
    for (Language language : PlayerLanguageList) {
        resetForTest();
        useLanguage(language);
        AchievementsPage page = readAchievementsPage();  // for the icons
        page.signedIn = 1;
        page.userName = "Maximiliana Etxeberria-Goikoetxea";
        page.earnedPoints = 500;
        page.totalPoints = 500;
        for (int i = 0; i < ListedAchievements; ++i) {
            page.lines[i].points = 100;
            page.lines[i].unlocked = i % 2;
            page.lines[i].title = text(Text(int(Text::Achievement1Title) + 2 * i));
            page.lines[i].description = text(Text(int(Text::Achievement1Text) + 2 * i));
        }
        forgetKeptDrawings();
        std::vector<DrawnItem> drawn;
        recordDrawings(&drawn);
        drawAchievementsList(page);
        page.signedIn = 0;
        std::vector<DrawnItem> none;
        recordDrawings(&none);
        forgetKeptDrawings();
        drawAchievementsList(page);
        recordDrawings(nullptr);
        for (const std::string& problem : frameProblems(drawn))
            ADD_FAILURE() << nameOf(language) << ", the list: " << problem;
        for (const std::string& problem : frameProblems(none))
            ADD_FAILURE() << nameOf(language) << ", the list without a profile: " << problem;
    }
}

TEST_F(FitTest, TheHelpsPagesAsDrawn)
{
    for (Language language : PlayerLanguageList)
        for (int page = 0; page < HelpPageCount; ++page) {
            resetForTest();
            useLanguage(language);
            shell.screenMode = Help;
            shell.helpPage = page;
            expectFits("the help's page " + std::to_string(page + 1));
        }
}

// The banners: an achievement's title and its description in one or two lines, each within
// the banner, nothing of it dropped; the service keeps a title of 20 bytes and a
// description of 100.
TEST_F(FitTest, TheBannersTexts)
{
    constexpr int BannerTextLeft = 50, BannerRight = 294;
    for (Language language : PlayerLanguageList)
        for (int number = 1; number <= ListedAchievements; ++number) {
            const char* title = textIn(language, Text(int(Text::Achievement1Title) + 2 * (number - 1)));
            const char* description = textIn(language, Text(int(Text::Achievement1Text) + 2 * (number - 1)));
            std::string where = std::string(nameOf(language)) + ", achievement " + std::to_string(number);
            EXPECT_LE(std::string(title).size(), 20u) << where;
            EXPECT_LE(std::string(description).size(), 100u) << where;
            notifierReset();
            notifierPush(number, 10, title, description);
            ASSERT_EQ(notifierState().queue.size(), 1u);
            const Notification& shown = notifierState().queue[0];
            std::string whole = shown.line1 + (shown.line2.empty() ? "" : " " + shown.line2);
            EXPECT_EQ(whole, description) << where << ": the description shown whole";
            for (const std::string& line : {shown.heading, shown.line1, shown.line2})
                EXPECT_LE(BannerTextLeft + textWidth(line.c_str()), BannerRight) << where << ": \"" << line << "\"";
        }
}

// The check finds what is too long for its place when the game draws it: a word planted
// in a button too narrow for it, a line planted off the screen's edge and over another,
// one across a box's edge, and a card drawn over two.
TEST_F(FitTest, PlantedOverlongTextsDrawnByTheGameAreFound)
{
    std::vector<DrawnItem> drawn;
    recordDrawings(&drawn);
    drawButton("Una palabra larga de verdad", TitleHelpButton, BlueButton);
    recordDrawings(nullptr);
    std::vector<std::string> problems = frameProblems(drawn);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0],
              "\"Una palabra larga de verdad\" crosses the edge of the button \"Una palabra larga de verdad\"");

    drawn.clear();
    recordDrawings(&drawn);
    drawText(canvas.screen, "Velocidad", 200, 150, 255, 255, 255);
    drawText(canvas.screen, "Un texto que pasa del borde", 220, 150, 255, 255, 255);
    drawBoxedText("Sobre la caja", 100, 50);
    drawText(canvas.screen, "Saliendo", 70, 60, 255, 255, 255);  // over the box's lower edge
    blitPicture(images.cardBack, 230, 140);
    recordDrawings(nullptr);
    problems = frameProblems(drawn);
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0], "\"Un texto que pasa del borde\" leaves the screen");
    EXPECT_EQ(problems[1], "\"Un texto que pasa del borde\" overlaps \"Velocidad\"");
    EXPECT_EQ(problems[2], "\"Saliendo\" crosses the edge of a box");
    EXPECT_EQ(problems[3], "\"Velocidad\" is under a picture");
    EXPECT_EQ(problems[4], "\"Un texto que pasa del borde\" is under a picture");
}
