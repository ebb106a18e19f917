// The screen and font of the run, set at start-up.
#include "draw/canvas.h"

Canvas canvas = {nullptr, nullptr};
