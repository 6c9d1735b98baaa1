// Text through a DC: the face of its font, the width of a run of characters,
// and drawing a run at a baseline.
#pragma once

#include <string_view>

#include "gdi/dc.h"
#include "gdi/font_face.h"

namespace w32::gdi {

// The face of the font selected into dc (its stock font if that is gone).
FontFace& face_of(Dc& dc);
// The advance of text, including the overhang of synthesised bold.
int text_width(FontFace& face, std::string_view text);
// Draws text with its left end at logical x and baseline at logical y, in the
// text colour, clipped to the DC (and to `limit`, surface pixels, if given).
// Draws no background; lpDx, when given, spaces the characters.
void draw_run(Dc& dc, FontFace& face, int x, int y, std::string_view text, const INT* dx, const RECT* limit);

}  // namespace w32::gdi
