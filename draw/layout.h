// Where things are on the 320x240 screen: the cards as drawn and the areas that take
// touches, the seats' panels, the title screen's rows and buttons, and the messages.
// A card is drawn a few pixels away from its touch area; both stand side by side here.
#pragma once

#include "draw/messages.h"

struct Point {
    int x, y;
};

// A rectangle of the screen; contains(x, y) for left <= x < left + width, and so on.
struct Area {
    int left, top, width, height;
};

inline bool contains(const Area& area, int x, int y)
{
    return area.left <= x && x < area.left + area.width && area.top <= y && y < area.top + area.height;
}

constexpr int CardWidth = 32;
constexpr int CardHeight = 50;

// The table: six slots a row; rows of 51 pixels. Slots 0-11 are drawn, slots 0-17 take
// touches, slots 18-20 neither.
constexpr int DrawnTableSlots = 12;
constexpr int TouchableTableSlots = 18;
inline Point tableCardPosition(int slot)
{
    return Point{62 + 33 * (slot % 6), 70 + 51 * (slot / 6)};
}
inline Area tableTouchArea(int slot)
{
    return Area{60 + 33 * (slot % 6), 70 + 51 * (slot / 6), CardWidth, CardHeight};
}
constexpr Area FeltArea = {50, 60, 220, 120};

// The human's hand: cards drawn 34 pixels apart, touched 33 pixels apart.
inline Point humanCardPosition(int slot)
{
    return Point{123 + 34 * slot, 190};
}
inline Area handTouchArea(int slot)
{
    return Area{123 + 33 * slot, 190, CardWidth, CardHeight};
}

// Where a seat's panel lies and where its three cards go.
struct Seat {
    Area panel;
    Point firstCard;
    int stepX, stepY;
};
constexpr Seat HumanSeat = {{50, 185, 270, 55}, {123, 190}, 34, 0};
constexpr Seat TopSeat = {{0, 0, 270, 55}, {123, 1}, 34, 0};
constexpr Seat RightSeat = {{275, 0, 45, 180}, {287, 20}, 0, 52};
constexpr Seat LeftSeat = {{0, 60, 45, 180}, {1, 65}, 0, 52};

// The hand-end summary: a box over the (then empty) table, above the message lines; one
// header row, one row per side and a legend row; a column of side names, then one column
// per category: cards, coins and sevens (each point with the count behind it), the seven
// of coins, sweeps, the hand's points and the total.
constexpr int SummaryLeft = 22;
constexpr int SummaryTop = 45;
constexpr int SummaryWidth = 276;
constexpr int SummaryRowHeight = 11;
constexpr int SummaryNamesX = 28;
constexpr int SummaryColumns = 7;
constexpr int SummaryColumnLeft[SummaryColumns] = {66, 104, 140, 174, 198, 230, 258};
constexpr int SummaryColumnWidth[SummaryColumns] = {38, 36, 34, 24, 32, 28, 34};
// The summary's height with its rows for sides sides.
inline int summaryHeight(int sides)
{
    return 4 + (sides + 2) * SummaryRowHeight + 2;
}

// The sum of the selected table cards, in the human's panel left of the hand.
constexpr Point SelectionSumPosition = {60, 207};

// The seats' labels: the human's panel says who it is (or that it is the human's move)
// left of the hand; the others name the partner or a rival, above the top seat's total,
// above the right seat's cards (under its total), below the left seat's cards.
constexpr Point HumanLabelPosition = {54, 189};
constexpr Point TopLabelPosition = {51, 25};
constexpr int RightLabelY = 11;
constexpr int LeftLabelY = 225;
// The human's panel's two small controls, left of the hand and below the table's touch
// areas: the hint (as the H key) and the help (as F1).
constexpr Area HintControl = {53, 225, 32, 13};
constexpr Area MatchHelpControl = {88, 225, 32, 13};
// While every side's counters show with three players, the right seat's panel reaches
// over the end of the top strip (the top seat's panel stops short of it) to hold the
// right side's counter lines. With four players the top strip is the partner's: each
// rival's counters stand in a dark box in that rival's own panel, over its first card
// (the right seat) or its last (the left seat).
constexpr Area RightSeatTab = {224, 0, 53, 55};
constexpr Area TopPanelBesideTab = {0, 0, 224, 55};
constexpr Area RightRivalCounterBox = {275, 20, 45, 52};
constexpr Area LeftRivalCounterBox = {0, 167, 45, 52};

// Where each seat sits on the screen, by the number of players: player 1 at the top with
// two players, at the right with three or four; player 2 at the top; player 3 at the left.
enum class SeatPlace { Human, Top, Right, Left };
inline SeatPlace seatPlace(int players, int seat)
{
    if (seat == 0)
        return SeatPlace::Human;
    if (seat == 1)
        return players == 2 ? SeatPlace::Top : SeatPlace::Right;
    return seat == 2 ? SeatPlace::Top : SeatPlace::Left;
}

// The seat's place on the screen as its cards are drawn.
inline const Seat& seatAt(SeatPlace place)
{
    switch (place) {
    case SeatPlace::Human:
        return HumanSeat;
    case SeatPlace::Top:
        return TopSeat;
    case SeatPlace::Right:
        return RightSeat;
    case SeatPlace::Left:
        return LeftSeat;
    }
    return HumanSeat;
}

// The small piles by each seat's cards, in its panel: the cards it has taken this hand
// with their count, and while it deals the deck's remaining cards with their count and
// the dealer's mark. A pile is three small cards of 10x14 pixels, each a pixel down and
// right of the one under it; a count is centred on its x. The human's lies left of its
// hand (the deck right of its total), the top seat's left of its cards, the side seats'
// in the strip beside their cards (under the hand summary's box).
constexpr int PileWidth = 12;
constexpr int PileHeight = 16;
constexpr int PileCardWidth = 10;
constexpr int PileCardHeight = 14;
constexpr int DealerMarkSize = 6;
struct PilePlaces {
    Point taken;
    Point takenCount;  // x: the count's centre
    Point deck;
    Point deckCount;  // x: the count's centre
    Point dealerMark;
};
inline PilePlaces pilePlaces(SeatPlace place)
{
    switch (place) {
    case SeatPlace::Human:
        return PilePlaces{{98, 201}, {115, 205}, {285, 222}, {303, 226}, {309, 228}};
    case SeatPlace::Top:
        return PilePlaces{{108, 4}, {102, 8}, {80, 4}, {74, 8}, {60, 9}};
    case SeatPlace::Right:
        return PilePlaces{{275, 146}, {281, 163}, {275, 108}, {281, 125}, {278, 136}};
    case SeatPlace::Left:
        return PilePlaces{{33, 68}, {39, 85}, {33, 118}, {39, 135}, {36, 147}};
    }
    return PilePlaces{{98, 201}, {115, 205}, {285, 222}, {303, 226}, {309, 228}};
}
// A taken pile takes touches over itself and its count: it shows every side's counters
// (or hides them), as the tally key does.
inline Area pileTouchArea(SeatPlace place)
{
    PilePlaces at = pilePlaces(place);
    int left = at.taken.x, right = at.taken.x + PileWidth;
    int top = at.taken.y, bottom = at.taken.y + PileHeight;
    int countLeft = at.takenCount.x - 5, countRight = at.takenCount.x + 5;
    int countBottom = at.takenCount.y + 10;
    left = countLeft < left ? countLeft : left;
    right = countRight > right ? countRight : right;
    bottom = countBottom > bottom ? countBottom : bottom;
    return Area{left, top, right - left, bottom - top};
}
// The mark the hint puts around the hand card to play: a gold frame two pixels wide.
constexpr int HintFrameWidth = 2;

// The score lines: every side's "Total: %i" and, while the tally lines show, its five
// counter lines (cards, coins, sevens, seven of coins, sweeps). A line is 9 pixels high
// and its shadow one more, so lines stand 10 apart; two-digit counters stay clear of one
// another, of the totals, of the cards and of the screen's edges.
// RightPanel and LeftPanel: each rival's own lines in its panel's box, with four players.
enum class ScoreSide { Human, Right, Top, RightPanel, LeftPanel };
constexpr int CounterLineStep = 10;
inline Point totalPosition(ScoreSide side)
{
    switch (side) {
    case ScoreSide::Human:
        return Point{245, 225};
    case ScoreSide::Right:
    case ScoreSide::RightPanel:  // the rival pair's one total
    case ScoreSide::LeftPanel:
        return Point{275, 2};
    case ScoreSide::Top:
        return Point{51, 35};
    }
    return Point{245, 225};
}
// The human side: right of the hand, above the total, in two columns of three and two.
// The right side: right of the top seat's cards, beside its total. The top side: left of
// the top seat's total. A rival's own lines: down its box (the right one's from the
// box's edge, so that two-digit counters stay on the screen).
inline Point counterLinePosition(ScoreSide side, int line)
{
    switch (side) {
    case ScoreSide::Human:
        return line < 3 ? Point{226, 190 + CounterLineStep * line} : Point{273, 190 + CounterLineStep * (line - 3)};
    case ScoreSide::Right:
        return Point{225, 1 + CounterLineStep * line};
    case ScoreSide::Top:
        return Point{5, 1 + CounterLineStep * line};
    case ScoreSide::RightPanel:
        return Point{RightRivalCounterBox.left, RightRivalCounterBox.top + 1 + CounterLineStep * line};
    case ScoreSide::LeftPanel:
        return Point{LeftRivalCounterBox.left + 1, LeftRivalCounterBox.top + 1 + CounterLineStep * line};
    }
    return Point{5, 1 + CounterLineStep * line};
}

// Where each message of the rules is written.
inline Point messagePosition(Message kind)
{
    switch (kind) {
    case Message::DealerSweep:
        return Point{110, 120};
    case Message::LastDeal:
        return Point{120, 110};
    case Message::NewHand:
        return Point{100, 110};
    case Message::Winner:
        return Point{100, 120};
    case Message::Sweep:
        return Point{146, 110};
    case Message::NoCapture:
        return Point{130, 110};
    case Message::NoFifteen:
        return Point{128, 110};
    case Message::GoOn:
        return Point{126, 136};
    }
    return Point{100, 120};
}

// The title screen: the pictures' places, the rows that change an option when touched
// anywhere along them (inclusive bounds), and the two buttons.
constexpr int TitleLabelX = 100;
constexpr int TitleValueX = 200;
constexpr int PlayersRowY = 75;
constexpr int PointsRowY = 100;
constexpr int RulesRowY = 125;
constexpr int TitleRowHeight = 21;  // a row takes touches from its y to y + 20
constexpr int TitleMarkerX = 88;  // the arrow that marks the row chosen with the keys
constexpr Point ExitButton = {25, 175};
constexpr Point PlayButton = {225, 175};
constexpr Area ExitTouchArea = {25, 175, 66, 11};
constexpr Area PlayTouchArea = {225, 175, 76, 11};
constexpr Point AchievementsButton = {127, 175};
constexpr Area AchievementsTouchArea = {127, 175, 66, 11};
// The small buttons under the big ones: the statistics under the achievements, and
// "Continuar" under "Jugar" while an unfinished match waits.
constexpr Area StatisticsButtonArea = {127, 191, 66, 11};
constexpr Area ContinueButtonArea = {225, 191, 76, 11};
constexpr int TitleWarningY = 205;  // a warning's line under them (another copy keeps the profile)
// The statistics screen: a heading, two header rows naming the six tables (2, 3 and 4
// players, each simple and complete), then one row per figure: its name, then the six
// tables' values right-aligned in their columns; "Borrar" and "Volver" under them, and the
// question before clearing in a box over the middle with "S\xed" and "No".
constexpr int StatisticsHeadingY = 3;
constexpr int StatisticsPlayersY = 18;
constexpr int StatisticsRulesY = 28;
constexpr int StatisticsRowsTop = 42;
constexpr int StatisticsRowHeight = 12;
constexpr int StatisticsNamesX = 4;
constexpr int StatisticsFirstColumnX = 110;
constexpr int StatisticsColumnWidth = 35;
constexpr int StatisticsNoteY = 196;
// Between "Borrar" and "Volver": the other view of the figures (by level, or by players
// and rules).
constexpr Area StatisticsViewButton = {127, 181, 66, 11};
constexpr int StatisticsLevelColumnWidth = 70;
constexpr Area ClearButtonArea = {25, 181, 66, 11};
constexpr Area BackButtonArea = {225, 181, 76, 11};
constexpr Area ClearQuestionBox = {40, 80, 240, 66};
constexpr int ClearQuestionY = 94;
constexpr Area ClearYesArea = {70, 122, 66, 11};
constexpr Area ClearNoArea = {184, 122, 66, 11};
// The compact option row under the three rows, in two halves: the pace (left) and the
// computer players' level (right), each touched anywhere in its half from y 148 to 170;
// their labels and values drawn large like the rows above, the key marker left of the
// label. And the help's button under Salir.
constexpr int SpeedRowY = 150;
constexpr Area SpeedTouchArea = {0, 148, 160, 23};
constexpr int SpeedLabelX = 8;
constexpr int SpeedValueX = 94;
constexpr int SpeedMarkerX = 2;
constexpr Area LevelTouchArea = {160, 148, 160, 23};
constexpr int LevelLabelX = 170;
constexpr int LevelValueX = 226;
constexpr int LevelMarkerX = 164;
constexpr Area TitleHelpButton = {25, 191, 66, 11};
// The language's row, above the title picture: "Idioma / Language:" and the language's
// name in the game's small letters, the row touched anywhere along the strip over the
// picture; the key marker left of the label.
constexpr int LanguageRowY = 7;
constexpr int LanguageLabelX = 10;
constexpr int LanguageMarkerX = 2;
constexpr Area LanguageTouchArea = {0, 0, 320, 23};
// The motion's row, left of the credit line and under a warning's line: "Animaciones:
// S\xed" or "No" in the font, touched anywhere from x 0 to 139 and y 216 down, the key
// marker left of it.
constexpr Point MotionRowText = {14, 220};
constexpr Area MotionTouchArea = {0, 216, 140, 24};
constexpr int MotionMarkerX = 4;
// "Consejos" (the coach, on or off), drawn as the motion's row, under the credit line.
constexpr Point CoachRowText = {176, 230};
constexpr Area CoachTouchArea = {150, 229, 170, 11};
constexpr int CoachMarkerX = 166;
// The results of a match: the title picture, a box with the winner and every side's
// total, and the two choices under it.
constexpr int ResultsPictureY = 6;
constexpr Area ResultsBox = {30, 56, 260, 118};
constexpr Area PlayAgainButton = {172, 186, 118, 15};
constexpr Area BackToTitleButton = {30, 186, 118, 15};
// The results' way to the review, under the two choices; the review's own way back, and
// the halves of the screen above it that turn its pages (left back, right on).
constexpr Area ReviewButton = {101, 208, 118, 15};
constexpr Area ReviewBackButton = {122, 222, 76, 11};
constexpr int ReviewPagesBottom = 218;
// The question whether to leave a match, over its middle, with its two answers.
constexpr Area LeaveQuestionBox = {60, 86, 200, 54};
// The coach's and the hint's words over the table, under "Toca para seguir." and the
// table's first row.
constexpr Area AdviceBox = {14, 149, 292, 31};
constexpr Area LeaveYesButton = {88, 116, 60, 15};
constexpr Area LeaveNoButton = {172, 116, 60, 15};
// The help: a page's title and number on the top line, its text and pictures under
// them, and the controls that turn the pages at the bottom corners.
constexpr int HelpMargin = 6;
constexpr int HelpTitleY = 4;
constexpr int HelpTextTop = 20;
constexpr int HelpLineHeight = 10;
// The column the paragraphs are set in: seventy letters, as easy to read as a line gets.
constexpr int HelpTextWidth = 280;
constexpr int HelpParagraphGap = 6;  // between paragraphs
constexpr int HelpListGap = 4;  // between a list and the line that brings it in
constexpr int HelpCaptionGap = 2;  // between a card and its caption
// The page's text and pictures end above the controls.
constexpr int HelpTextBottom = 221;
constexpr Area HelpPreviousButton = {4, 221, 44, 16};
constexpr Area HelpNextButton = {272, 221, 44, 16};
constexpr int HelpFootY = 225;
// The achievements list: a header line, then a row of two lines per achievement with its
// icon at one of two staggered places, text to the right of both.
constexpr int ScreenRight = 316;
constexpr int AchievementRowsTop = 18;
constexpr int AchievementRowHeight = 20;
constexpr int AchievementIconX[2] = {4, 28};
constexpr int AchievementTextX = 56;
constexpr int AchievementPointsX = 150;
// The header line: the heading (the name cut to end clear of what follows it), how to go
// back, and the points right-aligned. Without a profile, a note under it, its lines as
// the text breaks them (within the screen).
constexpr int AchievementsHeaderY = 3;
constexpr int AchievementsHeadingX = 4;
constexpr int AchievementsBackX = 122;
constexpr int AchievementsHeaderGap = 4;
constexpr Point NoProfileNotePosition = {20, 60};
constexpr int NoProfileNoteWidth = ScreenRight - NoProfileNotePosition.x;
constexpr int NoProfileLineHeight = 12;
inline bool inTitleRow(int rowY, int y)
{
    return rowY <= y && y < rowY + TitleRowHeight;
}
