// The coach and the review of a match in the shell: the human's moves noted from the
// rules' events, each judged while the player reads the table (the human's own move held,
// a computer player's move shown), the coach's words after a move graded a mistake or
// worse when "Consejos" is on, and the review ready when the match ends.
#pragma once

#include <cstdint>

#include "app/session.h"

// Whether the coach speaks in the match: "Consejos" as the player set it, or, never set,
// at Fácil only.
bool coachOn(const Session& session);
// The title's touch or key on "Consejos": from what it shows to the other.
void toggleCoach(Session& session);
// A match starts or comes back from its file: its review starts from its record, so that
// a match resumed is reviewed whole. (The session's sink notes each of the human's moves
// in it as it is made, app/presenter.cpp.)
void startCoaching(Session& session);
// With the coach on, the human's latest move judged if it is not yet, and a mistake's
// words queued over the table as it was, the better move's cards marked, waiting for a
// touch: true when it judged. Called while the move itself shows (its hold pays for the
// judging), and at the latest before the next player is asked for its move.
bool adviseOnLatestMove(Session& session);
// In each pass of a match, before the held screens are played: the latest move advised
// on once it shows; otherwise a move not judged yet is judged when the held screen
// showing has time left for one (the rest when the review is opened).
void coachWhileReading(Session& session, uint32_t now);
// Judges every move not judged yet (the review is opened before it is ready).
void finishReview(Session& session);
