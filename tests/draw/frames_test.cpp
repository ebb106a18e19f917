// Reference frames: whole frames of the title (with and without the unfinished match
// offered), of the statistics screen, of matches with and without the tally lines, of a
// held message, of a computer move, of a hand's summary with the winner, of a summary
// waiting for the player, of the hint, the question whether to leave, the help, the
// results, of cards in flight (a capture, a deal), and of a banner mid-animation, hashed
// and compared with the hash of the same frame as the game drew it when it rendered every
// text line afresh. Each frame is drawn
// twice, the second time from the kept text lines: both must match pixel for pixel. A
// frame that does not match is written as a picture (the failure names the file).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "achievements/internal/notifier.h"
#include "app/screens/confirm.h"
#include "app/session.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/frame.h"
#include "draw/help.h"
#include "draw/kept.h"
#include "draw/layout.h"
#include "draw/motion.h"
#include "draw/moving.h"
#include "draw/scene.h"
#include "draw/text.h"
#include "game/deal.h"
#include "game/moves.h"
#include "game/scoring.h"
#include "tests/support/test_screen.h"

namespace {

// FNV-1a over the screen's rows of pixels.
std::string screenHash()
{
    uint64_t h = 1469598103934665603ull;
    SDL_Surface* s = canvas.screen;
    for (int y = 0; y < s->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w * 2; ++x) {
            h ^= row[x];
            h *= 1099511628211ull;
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

Uint32 fixedNow = 0;
Uint32 fixedClock()
{
    return fixedNow;
}

// Where a frame that does not match its reference is written, to be looked at.
std::string failedFramePath(const std::string& what)
{
    std::string name;
    for (char c : what)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return std::string(MORLAVIA_FAILED_FRAMES_DIR) + "/" + name + ".bmp";
}

class FramesTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        forgetKeptDrawings();
        session.presentation.motion = true;  // the title as a new player sees it: "Animaciones: S\xed"
    }
    void TearDown() override
    {
        notifierSetClock(nullptr);
        notifierReset();
    }

    // A freshly dealt match (seed 1) with two-digit counters.
    void deal(int players, int detail)
    {
        resetForTest();
        shell.screenMode = Playing;
        game.settings.playerCount = players;
        shell.showTallyDetail = detail;
        game.currentPlayer = 0;
        session.random = seededRandom(1);
        newHand(game, shuffledDeck(session.random));
        session.record.hands.push_back(HandRecord{game.deck, players - 1, {}});  // the deck by player players - 2
        for (int p = 0; p < players; ++p)
            game.tallies[p] = PlayerTally{12 + p, 3 + p, 1, p == 1, 2, 10 + p};
    }

    // The frame on the screen against its reference hash; a frame that differs is
    // written out as a picture, and the failure says where.
    void expectHash(const char* hash, const std::string& what)
    {
        std::string drawn = screenHash();
        if (drawn == hash)
            return;
        std::string path = failedFramePath(what);
        mkdir(MORLAVIA_FAILED_FRAMES_DIR, 0755);
        bool written = SDL_SaveBMP(canvas.screen, path.c_str()) == 0;
        ADD_FAILURE() << what << ": the frame's hash is " << drawn << ", not " << hash << "; "
                      << (written ? "the frame drawn is in " + path : "it could not be written to " + path);
    }

    // Draws the frame with every line rendered afresh, then again from the kept lines.
    void expectFrame(const std::function<void()>& draw, const char* hash, const char* what)
    {
        forgetKeptDrawings();
        draw();
        expectHash(hash, std::string(what) + ", rendered afresh");
        draw();
        expectHash(hash, std::string(what) + ", from the kept lines");
    }

    // The title: the whole frame, and without the language's row (its strip over the title
    // picture cleared) the very frame the game drew before it had the row: the row moves
    // nothing else.
    void expectTitle(const std::function<void()>& draw, const char* hash, const char* withoutLanguageRow,
                     const char* what)
    {
        expectFrame(draw, hash, what);
        SDL_Rect strip =
            makeRect(LanguageTouchArea.left, LanguageTouchArea.top, LanguageTouchArea.width, LanguageTouchArea.height);
        SDL_FillRect(canvas.screen, &strip, 0);
        expectHash(withoutLanguageRow, std::string(what) + ", its language row cleared");
    }

    // A held screen as the program shows it, the deck by the hand's dealer.
    void showHeld(Scene scene)
    {
        scene.dealer = handDealer(session);
        showScene(session, scene);
    }
};

}  // namespace

TEST_F(FramesTest, ReferenceFramesAreDrawnPixelForPixelAsBefore)
{
    auto compose = [this] { composeFrame(session); };
    expectTitle(compose, "0ccda4730ff30239", "8e5ceac2af8d5d7d",
                "title, with the Logros, Estadisticas and Ayuda buttons, the pace, the level, Animaciones, Consejos "
                "and the language");
    session.keeping.offered = true;
    expectTitle(compose, "07891de0a9740caf", "56c76edf2d466153", "title, an unfinished match offered");
    session.keeping.offered = false;
    deal(2, 0);
    expectFrame(compose, "9b76591ec39393fc", "two players");
    deal(2, 1);
    expectFrame(compose, "7ddf32ace1b0ddbf", "two players with the tally lines");
    deal(3, 1);
    expectFrame(compose, "5faeb7f95dd35244", "three players with the tally lines");
    deal(4, 1);
    expectFrame(compose, "203c21158137bc58", "four players with the tally lines");
    deal(2, 0);
    expectFrame(
        [this] {
            Scene scene = sceneOf(game);
            addLine(scene, Message::LastDeal, messageText(Message::LastDeal));
            showHeld(scene);
        },
        "8fa63ebd231b283c", "a held message, on its dark box");
    deal(3, 0);
    game.currentPlayer = 1;
    game.table.slots[0].selected = 1;
    game.table.slots[2].selected = 1;
    game.hands[1].slots[1].selected = 1;
    expectFrame(compose, "18d8a63cbc29a1b4", "a computer move shown");
    deal(3, 0);
    for (Hand& hand : game.hands)
        for (Card& c : hand.slots)
            emptySlot(c);
    for (Card& c : game.table.slots)
        emptySlot(c);
    Earned earned{};
    HandPoints points = scoreHand(game, earned);
    expectFrame(
        [&] {
            Scene scene = sceneOf(game);
            scene.summary = true;
            scene.points = points;
            addLine(scene, Message::Winner, winnerText(game.settings, 1));
            showHeld(scene);
        },
        "8d226ee5028b77f1", "the last hand's summary and the winner");
    expectFrame(
        [&] {
            Scene scene = sceneOf(game);
            scene.summary = true;
            scene.points = points;
            addLine(scene, Message::NewHand, messageText(Message::NewHand));
            scene.waiting = true;
            showHeld(scene);
        },
        "838b9652446c550f", "a hand's summary waiting for the player");
    shell.screenMode = Results;
    session.record.winner = 1;
    session.record.hands.resize(3);
    // Each hand's points per side: 4 2 6, 5 7 4, 3 5 6 (the totals 12, 14, 16).
    const int handPoints[3][3] = {{4, 2, 6}, {5, 7, 4}, {3, 5, 6}};
    for (int h = 0; h < 3; ++h) {
        GameEvent end;
        end.kind = EventKind::HandEnd;
        end.points.sides = 3;
        for (int side = 0; side < 3; ++side)
            end.points.side[side].cards = handPoints[h][side];
        session.record.hands[static_cast<size_t>(h)].events.push_back(end);
    }
    expectFrame(compose, "0025d63fdc90575a",
                "the results of a three-player match, hand by hand, and the review's button");
    deal(2, 0);
    game.table.slots[1].selected = 1;
    game.table.slots[2].selected = 1;
    shell.hintSlot = 2;
    expectFrame(compose, "73ce2819afec8c24", "the hint: table cards selected, a hand card framed");
    shell.hintSlot = -1;
    expectFrame(
        [&] {
            Scene scene = sceneOf(game);
            scene.yourTurn = true;
            scene.hintSlot = 0;
            const char* words[2] = {"As\xed dejabas escoba al siguiente.", "Mejor: echar el as de espadas."};
            addAdvice(scene, words, 2);
            scene.waiting = true;
            showHeld(scene);
        },
        "0e9692925322a22c", "the coach's words over the table as it was, the better move's cards marked");
    shell.question = LeaveMatchQuestion;
    expectFrame(compose, "bbc167c2458fa1bf", "the question whether to leave the match");
    shell.question = NoQuestion;
    shell.screenMode = Help;
    const char* pages[HelpPageCount] = {"7d8249ec4bee21c0", "543c7471cb62a5d6", "259aa5abffd73765", "ce9cead846d6ad37",
                                        "7b1231bb3047de03", "9929c9f313577eb4", "ac70f1a69d161e83", "4c9fff18ce9fb05b"};
    for (int page = 0; page < HelpPageCount; ++page) {
        shell.helpPage = page;
        expectFrame(compose, pages[page], ("the help's page " + std::to_string(page + 1)).c_str());
    }
    resetForTest();
    session.presentation.motion = true;
    session.presentation.speed = FastSpeed;
    shell.titleRow = 3;
    expectTitle(compose, "e6a790fec7506858", "1e50c12f9ae46dac",
                "the title at the pace Rapida, its row chosen with the keys");
}

TEST_F(FramesTest, TheStatisticsScreenIsDrawnAsBefore)
{
    auto compose = [this] { composeFrame(session); };
    shell.screenMode = StatisticsScreen;
    expectFrame(compose, "de859cc6d7d82e06", "statistics, none yet and no profile");
    Figures& two = session.keeping.statistics.tables[figureTableOf(2, Simple)];
    two = Figures{12, 7, 2, 61, 214, 187, 19, 1, 15, 4, 1};
    Figures& four = session.keeping.statistics.tables[figureTableOf(4, Complete)];
    four = Figures{1234, 655, 10, 9876, 31000, 29999, 2345, 33, 27, 12, 0};
    session.keeping.saves.fd = 1000;  // as if a profile kept them (nothing is read or stored here)
    expectFrame(compose, "225802ad2fd900ad", "statistics of two tables");
    session.keeping.statistics.levels[EasyLevel] = Figures{30, 21, 1, 90, 640, 410, 40, 3, 18, 7, 2};
    session.keeping.statistics.levels[HardLevel] = Figures{9, 2, 0, 31, 150, 260, 6, 0, 4, 1, 0};
    session.keeping.statisticsByLevel = true;
    expectFrame(compose, "6c2abd76190d7f09", "statistics by the computer players' level");
    session.keeping.statisticsByLevel = false;
    session.shell.question = ClearStatisticsQuestion;
    expectFrame(compose, "302cf3fe2091a2e6", "statistics, asking before clearing");
    session.keeping.saves.fd = -1;
}

TEST_F(FramesTest, ABannerMidAnimationIsDrawnAsBefore)
{
    deal(2, 0);
    notifierInit(canvas.screen);
    notifierSetClock(fixedClock);
    fixedNow = 1000;
    composeFrame(session);
    notifierPush(11, 10, "100 por 100 legal.", "No has robado nada en una ronda.");
    struct Moment {
        Uint32 now;
        const char* hash;
    } moments[] = {{1100, "72d1f53f3081df42"}, {1300, "8733db801daf70a4"}, {4200, "371b50a319460a4b"}};
    for (const Moment& m : moments) {
        fixedNow = m.now;
        composeFrame(session);
        expectHash(m.hash, "banner at " + std::to_string(m.now) + " ms");
        composeFrame(session);
        expectHash(m.hash, "banner at " + std::to_string(m.now) + " ms, again");
    }
}

// Cards in flight over the kept still picture: a computer's capture halfway to its pile
// (three players), and a four-player deal halfway through.
TEST_F(FramesTest, CardsInFlightAreDrawnAsBefore)
{
    MovingPicture picture;
    deal(3, 0);
    session.record.hands.clear();
    game.currentPlayer = 1;
    setTable({card(Cups, 4), card(Swords, 9), card(Clubs, 5)});
    setHand(1, {card(Coins, 1), card(Cups, 6), card(Swords, 2)});
    GameState before = game;
    Recorder seen;
    applyMove(game, seen.sink(), Move{1, 0b101});
    ASSERT_NE(seen.first(EventKind::MovePlayed), nullptr);
    Animation capture = eventAnimation(before, *seen.first(EventKind::MovePlayed), NormalSpeed);
    struct Moment {
        int t;
        const char* hash;
        const char* what;
    } moments[] = {
        {MoveMs / 2, "84efb5bef8b1acae", "a computer's card turning up on its way to the cards it takes, marked"},
        {MoveMs + MoveMs / 2, "68a703f575726dfa", "a capture halfway to its taker's pile"}};
    GameState still = game;  // the game after the move, the mover's panel lit, its pile as it was
    still.currentPlayer = 1;
    std::copy(before.tallies, before.tallies + MaxPlayers, still.tallies);
    MatchLook look;
    drawMatchScreen(still, look);
    ASSERT_TRUE(keepStillPicture(picture));
    for (const Moment& m : moments) {
        drawMovingFrame(picture, capture, m.t);
        expectHash(m.hash, m.what);
    }

    deal(4, 0);
    Animation dealing = dealAnimation(game, 0, 2, NormalSpeed);
    still = game;  // nothing dealt yet
    for (Hand& hand : still.hands)
        for (Card& c : hand.slots)
            emptySlot(c);
    for (Card& c : still.table.slots)
        emptySlot(c);
    look.dealer = 2;
    drawMatchScreen(still, look);
    ASSERT_TRUE(keepStillPicture(picture));
    drawMovingFrame(picture, dealing, DealMs / 2);
    expectHash("1a8e063fc2f500dd", "a four-player deal halfway through");
    forgetStillPicture(picture);
}
