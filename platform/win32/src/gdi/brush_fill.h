// Several rectangles filled with one brush as FillRect fills each, with one
// look-up of the DC and one set-up of the brush: drawing code that fills many
// small pieces (the rows of a scroll arrow's triangle) pays that work once.
#pragma once

#include <span>

#include "windows.h"

namespace w32::gdi {

// rects are logical, none overlapping another; false when hdc or brush is not a live one.
bool fill_rects_with_brush(HDC hdc, std::span<const RECT> rects, HBRUSH brush);

}  // namespace w32::gdi
