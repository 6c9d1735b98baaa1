// Moving pixels on the screen, as a window that moves takes its picture along.
#pragma once

#include "gdi/region.h"
#include "windows.h"

namespace w32::screen {

// The picture moves by `by`: each pixel p of destination (screen pixels)
// takes the value p - by had before. Sources may overlap destinations.
void copy_pixels(const Region& destination, POINT by);

}  // namespace w32::screen
