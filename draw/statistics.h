// The statistics screen: every figure of the six tables (2, 3 and 4 players, each under
// the simple and the complete rules) in columns, or of the three levels of the computer
// players; the buttons to clear them, to see the other view and to go back, and the
// question asked before they are cleared.
#pragma once

constexpr int StatisticsColumns = 6;  // by players and rules: 2 simple, 2 complete, 3 simple ...
constexpr int StatisticsLevelColumns = 3;  // by level: Fácil, Normal, Difícil
constexpr int StatisticsLines = 11;  // the figures, in the order the screen lists them

struct StatisticsPage {
    long long values[StatisticsLines][StatisticsColumns];  // lost matches worked out already
    bool byLevel;  // the columns are the levels (the first three of values)
    bool kept;  // stored in the profile; otherwise only this run's matches
    bool guest;  // another copy keeps the profile's: this run's are added, not stored
    bool asking;  // the question before clearing shows over the page
};

// Clears the screen and draws the page.
void drawStatisticsPage(const StatisticsPage& page);
// The name of each line of figures, as the screen shows it.
const char* statisticsLineName(int line);
