// Forgetting every drawing kept between frames.
#include "draw/kept.h"

#include "draw/backdrop.h"
#include "draw/controls.h"
#include "draw/piles.h"
#include "draw/summary.h"
#include "draw/text.h"

void forgetKeptDrawings()
{
    forgetRenderedText();
    forgetKeptButtons();
    forgetKeptSummaries();
    forgetKeptPiles();
    // Only the still screens' backdrop goes here; useLanguage drops the screen and turn backdrops
    // itself, after this call.
    forgetBackdrop(stillBackdrop());
}
