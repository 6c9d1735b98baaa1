// Drawing a Picture into a device context.
#pragma once

#include <windows.h>

#include "forms/picture.h"

namespace forms::detail {

// Draws picture with its top left at (x, y), leaving transparent pixels alone.
void draw_picture(HDC dc, const Picture& picture, int x, int y);

}  // namespace forms::detail
