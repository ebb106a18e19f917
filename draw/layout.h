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
inline Point tableCardPosition(int slot) { return Point{62 + 33 * (slot % 6), 70 + 51 * (slot / 6)}; }
inline Area tableTouchArea(int slot) { return Area{60 + 33 * (slot % 6), 70 + 51 * (slot / 6), CardWidth, CardHeight}; }
constexpr Area FeltArea = {50, 60, 220, 120};

// The human's hand: cards drawn 34 pixels apart, touched 33 pixels apart.
inline Point humanCardPosition(int slot) { return Point{123 + 34 * slot, 190}; }
inline Area handTouchArea(int slot) { return Area{123 + 33 * slot, 190, CardWidth, CardHeight}; }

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

// The hand-end summary: a box over the (then empty) felt, above the message lines; one
// header row and one row per side; a column of side names, then one column per category.
constexpr int SummaryLeft = 22;
constexpr int SummaryTop = 56;
constexpr int SummaryWidth = 276;
constexpr int SummaryRowHeight = 11;
constexpr int SummaryNamesX = 28;
constexpr int SummaryFirstColumnX = 70;
constexpr int SummaryColumnWidth = 32;

// The sum of the selected table cards, in the human's panel left of the hand.
constexpr Point SelectionSumPosition = {60, 207};

// The score lines: every side's "Total: %i" and, while the tally lines show, its five
// counter lines (cards, coins, sevens, seven of coins, sweeps). A line is 9 pixels high
// and its shadow one more, so lines stand 10 apart; two-digit counters stay clear of one
// another, of the totals, of the cards and of the screen's edges.
enum class ScoreSide { Human, Right, Top };
constexpr int CounterLineStep = 10;
inline Point totalPosition(ScoreSide side)
{
    switch (side) {
    case ScoreSide::Human:
        return Point{245, 225};
    case ScoreSide::Right:
        return Point{275, 2};
    case ScoreSide::Top:
        return Point{51, 35};
    }
    return Point{245, 225};
}
// The human side: right of the hand, above the total, in two columns of three and two.
// The right side: right of the top seat's cards, beside its total. The top side: left of
// the top seat's total.
inline Point counterLinePosition(ScoreSide side, int line)
{
    switch (side) {
    case ScoreSide::Human:
        return line < 3 ? Point{226, 190 + CounterLineStep * line} : Point{273, 190 + CounterLineStep * (line - 3)};
    case ScoreSide::Right:
        return Point{225, 1 + CounterLineStep * line};
    case ScoreSide::Top:
        return Point{5, 1 + CounterLineStep * line};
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
constexpr int TitleMarkerX = 88;     // the arrow that marks the row chosen with the keys
constexpr Point ExitButton = {25, 175};
constexpr Point PlayButton = {225, 175};
constexpr Area ExitTouchArea = {25, 175, 66, 11};
constexpr Area PlayTouchArea = {225, 175, 76, 11};
constexpr Point AchievementsButton = {127, 175};
constexpr Area AchievementsTouchArea = {127, 175, 66, 11};
// The compact option row under the three rows: two halves, each a label and its value
// in the game's font, touched anywhere in its half. The right half is the level.
constexpr int OptionRowY = 150;
constexpr Area LevelTouchArea = {160, 148, 160, 23};  // x 160-319, y 148-170
constexpr Point LevelLabel = {184, 154};
constexpr Point LevelValue = {228, 154};
// The achievements list: a header line, then a row of two lines per achievement with its
// icon at one of two staggered places, text to the right of both.
constexpr int ScreenRight = 316;
constexpr int AchievementRowsTop = 18;
constexpr int AchievementRowHeight = 20;
constexpr int AchievementIconX[2] = {4, 28};
constexpr int AchievementTextX = 56;
constexpr int AchievementPointsX = 150;
inline bool inTitleRow(int rowY, int y) { return rowY <= y && y < rowY + TitleRowHeight; }
