// The one confirmation dialog: opening a question, its answers by touch and key, and its
// drawing; the questions themselves (what each answer does) live with their screens.
#include "app/screens/confirm.h"

namespace {

bool listed(const int (&keys)[4], int key)
{
    for (int listedKey : keys) {
        if (listedKey == KeyNone)
            return false;
        if (listedKey == key)
            return true;
    }
    return false;
}

// The question closes, then its answer acts (which may show another screen).
void answer(Session& session, const Question& question, bool yes)
{
    session.shell.question = NoQuestion;
    session.shown.valid = false;  // the screen changes without a change of screen
    question.answered(session, yes);
}

}  // namespace

// Defined with the screens they stand over (app/screens/match.cpp, app/screens/statistics.cpp,
// app/screens/title.cpp).
extern const Question LeaveMatch;
extern const Question ClearStatistics;
extern const Question NewMatch;

const Question* questionShown(const Session& session)
{
    switch (session.shell.question) {
    case LeaveMatchQuestion:
        return &LeaveMatch;
    case ClearStatisticsQuestion:
        return &ClearStatistics;
    case GiveUpKeptMatchQuestion:
        return &NewMatch;
    default:
        return nullptr;
    }
}

void ask(Session& session, int question)
{
    session.shell.question = question;
    session.shown.valid = false;
    if (const Question* asked = questionShown(session))
        if (asked->opened)
            asked->opened(session);
}

bool questionKey(Session& session, int key)
{
    const Question* question = questionShown(session);
    if (!question)
        return false;
    if (listed(question->yesKeys, key))
        answer(session, *question, true);
    else if (listed(question->noKeys, key) || question->otherKeyMeansNo)
        answer(session, *question, false);
    else
        return !isTallyKey(key);
    return true;
}

void questionTouch(Session& session, int x, int y)
{
    const Question* question = questionShown(session);
    if (!question)
        return;
    if (contains(question->yes, x, y))
        answer(session, *question, true);
    else if (contains(question->no, x, y) || question->elsewhereMeansNo)
        answer(session, *question, false);
}

bool questionStart(Session& session)
{
    const Question* question = questionShown(session);
    if (!question || question->start == Question::StartGoesBack)
        return false;
    answer(session, *question, question->start == Question::StartAnswersYes);
    return true;
}

void drawQuestion(const Session& session)
{
    const Question* question = questionShown(session);
    if (question && question->draw)
        question->draw();
}
