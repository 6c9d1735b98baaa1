// The pixels that pens and filled shapes cover, in surface pixels.
// Wide pens are round: the band around each segment with round caps and
// joins, centred on the path (an even width leans half a pixel up and left).
// Every shape is built only within `within`, so huge coordinates cost nothing.
#pragma once

#include <span>
#include <vector>

#include "gdi/region.h"

namespace w32::gdi {

// A geometric (width > 1) pen along the segments of pts: into out, rectangles
// that share no pixel, row band by row band.
void wide_path(std::span<const POINT> pts, int width, const RECT& within, std::vector<RECT>& out);

// A geometric pen along the four sides of the rectangle with corners a and c:
// rectangles that share no pixel, row band by row band, held until the next
// call, where they lie once moved by offset (an outline drawn again at its
// last size is the one built then, not copied), and their bounds so moved.
struct WideOutline {
  std::span<const RECT> rects;
  POINT offset;
  RECT bounds;
};
WideOutline wide_rectangle(POINT a, POINT c, int width, const RECT& within);

// A one-pixel pen from a to b, b itself excluded. Styled pens split the pixels
// into dashes (on) and gaps (off); step counts the pixels drawn before this
// segment so the style runs on across a path.
struct ThinLine {
  Region on;
  Region off;
};
void thin_segment(POINT a, POINT b, int style, int* step, const RECT& within, ThinLine* out);
// The pixels of a one-pixel solid line from a to b along a row or a column, b
// itself excluded, as one rectangle (empty when a == b); false for a styled
// pen or a slanted line. The points are read by reference: callers store them
// coordinate by coordinate, and loading a whole point from such stores waits for them.
bool thin_axis_line(const POINT& a, const POINT& b, int style, RECT* out);

// The pixels of a filled ellipse inscribed in box (right and bottom exclusive).
Region ellipse_area(const RECT& box, const RECT& within);

}  // namespace w32::gdi
