// Drawing a held screen of a match: the match screen, the summary, the messages.
#include "draw/scene.h"

#include <cstdio>

#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/frame.h"
#include "draw/layout.h"
#include "draw/summary.h"
#include "draw/text.h"

namespace {

// The advice's lines, centred in their box.
void drawAdvice(const Scene& scene)
{
    drawDarkBox(makeRect(AdviceBox.left, AdviceBox.top, AdviceBox.width, AdviceBox.height));
    // Lines are 12 pixels apart from 5 below the box's top, each centred by its own width; the box
    // does not grow with their number.
    for (int i = 0; i < scene.adviceLines; ++i) {
        const char* line = scene.advice[i];
        drawText(canvas.screen, line, AdviceBox.left + (AdviceBox.width - textWidth(line)) / 2,
                 AdviceBox.top + 5 + 12 * i, 255, 255, 255);
    }
}

}  // namespace

// Only the state is filled in; the rest keeps Scene's defaults until the caller sets it or adds
// lines.
Scene sceneOf(const GameState& state)
{
    Scene scene;
    scene.state = state;
    return scene;
}

// Lines are written in the order they were added; one that finds no room is dropped without
// notice.
void addLine(Scene& scene, Message kind, const char* text)
{
    constexpr int Room = sizeof scene.lines / sizeof scene.lines[0];
    if (scene.lineCount < Room)
        scene.lines[scene.lineCount++] = MessageLine{kind, text};
}

// Adds after any advice already there, copying the characters, so the caller's strings may go
// afterwards. Too long a line is cut to its buffer, and lines beyond the room are dropped.
void addAdvice(Scene& scene, const char* const lines[], int count)
{
    constexpr int Room = sizeof scene.advice / sizeof scene.advice[0];
    for (int i = 0; i < count && scene.adviceLines < Room; ++i)
        std::snprintf(scene.advice[scene.adviceLines++], sizeof scene.advice[0], "%s", lines[i]);
}

// The order is the layering: the summary covers the match screen, the advice box comes over both,
// and the messages go last so that nothing hides them.
void drawScene(const Scene& scene, bool tallyDetail)
{
    MatchLook look;
    look.tallyDetail = tallyDetail;
    look.yourTurn = scene.yourTurn;
    look.dealer = scene.dealer;
    look.hintSlot = scene.hintSlot;
    drawMatchScreen(scene.state, look);
    if (scene.summary)
        drawHandSummary(scene.state, scene.points);
    if (scene.adviceLines > 0)
        drawAdvice(scene);
    for (int i = 0; i < scene.lineCount; ++i)
        writeMessage(scene.lines[i].kind, scene.lines[i].text);
    if (scene.waiting)
        writeMessage(Message::GoOn, messageText(Message::GoOn));
}
