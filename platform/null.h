// The null back end's own calls, beside its table (nullPlatform, platform/platform.h).
#pragma once

#include <string>

// Plays the script `text` instead of reading the file the request names (programs that
// run the game in process: the tests); `name` stands for it in the messages.
void useNullScript(const std::string& name, const std::string& text);
// The frame as a binary PPM (P6) of the 320x240 canvas, 8 bits a channel, in the colours
// a desktop window shows it with.
std::string canvasAsPpm();
