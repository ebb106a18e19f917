// The one confirmation dialog: every yes/no question of the game (leaving a match,
// clearing the statistics, giving a kept match up for a new one) is a record of its answers, and one set of functions opens it
// over the screen, takes its touches and keys, draws it and closes it. While a question
// stands, the screen under it takes nothing.
#pragma once

#include "app/session.h"
#include "draw/layout.h"

struct Question {
    // Touches: yes and no areas; a touch elsewhere answers no, or does nothing.
    Area yes;
    Area no;
    bool elsewhereMeansNo;
    // Keys: those that answer yes and no (KeyNone ends each list); any other key answers
    // no, or does nothing (the tally keys then still show or hide the counters).
    int yesKeys[4];
    int noKeys[4];
    bool otherKeyMeansNo;
    // The console's Start button answers yes or no, or goes back from the screen under it.
    enum StartAnswer { StartAnswersYes, StartAnswersNo, StartGoesBack } start;
    // Drawn over the screen (null: the screen shows the question on its own page).
    void (*draw)();
    // The question opens (the match stands still under it) and is answered.
    void (*opened)(Session& session);
    void (*answered)(Session& session, bool yes);
};

// The questions, by their number in ShellState::question (0: none).
enum QuestionId : int {
    NoQuestion = 0,
    LeaveMatchQuestion = 1,
    ClearStatisticsQuestion = 2,
    GiveUpKeptMatchQuestion = 3
};

// Asks `question` over the screen showing.
void ask(Session& session, int question);
// The question standing (or null).
const Question* questionShown(const Session& session);
// A key or a touch while a question stands: true when the question took it.
bool questionKey(Session& session, int key);
void questionTouch(Session& session, int x, int y);
// The console's Start button while a question stands: true when it answered (or the
// question goes back with its screen).
bool questionStart(Session& session);
// Draws the question standing over the canvas, if it draws itself.
void drawQuestion(const Session& session);
