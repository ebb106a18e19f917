// The null back end's own calls, beside its table (nullPlatform, platform/platform.h).
#pragma once

#include <string>

#include "platform/platform.h"

// Runs the lines of `text` (as the input file's) on the passes of `pass`, in this process
// (the tests): the first call runs a first pass at 0, as the program's start does, and
// later calls go on from the clock and the pass the last one left. 0; 2 after one line on
// stderr naming a line it cannot read (`name` stands for the text; nothing of it runs);
// 1 for a screen held for ever or a frame it cannot write. Nothing runs once a pass has
// ended the run.
int playNullScript(const std::string& name, const std::string& text, PassFunction pass, void* context);
// An event waiting for the next pass (programs that run the passes themselves: self-play
// touches the cards so, several to one pass).
void queueNullEvent(const InputEvent& event);
// The null platform as it starts: the clock at 0, nothing waiting, no pass run yet.
void resetNullPlatform();
// Whether the last pass let the run go on (no close request, no Escape off the title).
bool nullRunGoesOn();
// The frame as a binary PPM (P6) of the 320x240 canvas, 8 bits a channel, in the colours
// a desktop window shows it with.
std::string canvasAsPpm();
