// The 32 by 32 icon Picture1 shows: a form with a selected control framed by
// its eight grab boxes on a dot grid.
#pragma once

#include <forms/picture.h>

namespace demo {

forms::Picture picture1_icon();

}  // namespace demo
