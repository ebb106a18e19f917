// The review screen in the shell: opened from the results, it shows the review of the
// human's moves of the match that just ended, page by page; back to the results.
#pragma once

#include "platform/platform.h"

#include "app/session.h"

// "Revisión" on the results: every move not judged yet is judged, the review summed up,
// and its first page shown.
void openReview(Session& session);
// A touch: "Volver" goes back to the results; above it, the left half turns back a page,
// the right half on.
void handleReviewTouch(Session& session);
// Left and Right (or Page Up and Down) turn the pages, Escape goes back to the results.
void handleReviewKey(Session& session, int key);
// Back to the results (Escape, the console's Start button, "Volver").
void leaveReview(Session& session);
