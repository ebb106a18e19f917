// The title and options screen's touches: the options, exit and play.
#pragma once

// Acts on a touch released at (pointerX, pointerY) while the title screen shows.
void handleTitleTouch();
