// A held screen of a match as the program composes it: the game as it is to be shown
// (the cards of a move marked), the hand's summary, and messages written over them. A
// scene can be drawn again at any moment (a window uncovered, the tally lines toggled).
#pragma once

#include "draw/messages.h"
#include "game/points.h"
#include "game/state.h"

struct MessageLine {
    Message kind;
    const char* text;  // a text of draw/messages.h
};

struct Scene {
    GameState state;  // the game as shown: a move's cards selected, its player's panel lit
    bool summary = false;  // the hand's points over the table
    HandPoints points = {};
    MessageLine lines[2] = {};  // written over the rest, in order
    int lineCount = 0;
    bool waiting = false;  // the screen waits for the player, its foot says so
    bool yourTurn = false;  // the human's panel says that it is the human's move
    int dealer = -1;  // who deals the hand shown (the deck lies by its cards), or -1
    int hintSlot = -1;  // the hand card the hint frames, or -1
    char advice[2][72] = {};  // the coach's or the hint's words, in a box over the table
    int adviceLines = 0;
};

// A scene of the game as it stands, nothing over it.
Scene sceneOf(const GameState& state);
// Writes a message over the scene (at most two).
void addLine(Scene& scene, Message kind, const char* text);
// Writes the coach's or the hint's words (at most two lines, each cut to its room) in a
// box over the table.
void addAdvice(Scene& scene, const char* const lines[], int count);
// Draws the scene over the whole screen; with tallyDetail also every side's counters.
void drawScene(const Scene& scene, bool tallyDetail);
