// Drawing a held screen of a match: the match screen, the summary, the messages.
#include "draw/scene.h"

#include "draw/frame.h"
#include "draw/summary.h"

Scene sceneOf(const GameState& state)
{
    Scene scene;
    scene.state = state;
    return scene;
}

void addLine(Scene& scene, Message kind, const char* text)
{
    constexpr int Room = sizeof scene.lines / sizeof scene.lines[0];
    if (scene.lineCount < Room)
        scene.lines[scene.lineCount++] = MessageLine{kind, text};
}

void drawScene(const Scene& scene, bool tallyDetail)
{
    MatchLook look;
    look.tallyDetail = tallyDetail;
    look.yourTurn = scene.yourTurn;
    look.dealer = scene.dealer;
    drawMatchScreen(scene.state, look);
    if (scene.summary)
        drawHandSummary(scene.state, scene.points);
    for (int i = 0; i < scene.lineCount; ++i)
        writeMessage(scene.lines[i].kind, scene.lines[i].text);
    if (scene.waiting)
        writeMessage(Message::GoOn, messageText(Message::GoOn));
}
