// Everything the drawing keeps from one frame to the next, forgotten at once.
#pragma once

// Forgets the kept text lines and dimmed pictures, the kept buttons, the kept hand
// summaries, the piles' pictures and the still screens' backdrop: the next frame draws
// them all afresh (for tests that draw without them, and before the font closes).
void forgetKeptDrawings();
