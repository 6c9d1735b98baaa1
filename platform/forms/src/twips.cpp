#include "forms/twips.h"

#include <windows.h>

#include <cstdint>

namespace forms {

namespace {

constexpr int twips_per_inch = 1440;

int query_screen_dpi(int axis) {
  HDC dc = GetDC(nullptr);
  const int dpi = dc ? GetDeviceCaps(dc, axis) : 0;
  if (dc) ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi : 96;
}

// The screen DC reports the system resolution, which stays as it is while the
// program runs; asked once, it spares every mouse move a DC of its own.
int screen_dpi(int axis) {
  static const int x = query_screen_dpi(LOGPIXELSX), y = query_screen_dpi(LOGPIXELSY);
  return axis == LOGPIXELSX ? x : y;
}

// n / d rounded to the nearest integer, halves away from zero; d > 0.
int divide_rounded(std::int64_t n, std::int64_t d) {
  const std::int64_t magnitude = ((n < 0 ? -n : n) * 2 + d) / (2 * d);
  return static_cast<int>(n < 0 ? -magnitude : magnitude);
}

}  // namespace

int twips_per_pixel_x() { return divide_rounded(twips_per_inch, screen_dpi(LOGPIXELSX)); }
int twips_per_pixel_y() { return divide_rounded(twips_per_inch, screen_dpi(LOGPIXELSY)); }

int twips_to_pixels_x(int twips) {
  return divide_rounded(static_cast<std::int64_t>(twips) * screen_dpi(LOGPIXELSX), twips_per_inch);
}
int twips_to_pixels_y(int twips) {
  return divide_rounded(static_cast<std::int64_t>(twips) * screen_dpi(LOGPIXELSY), twips_per_inch);
}
int pixels_to_twips_x(int pixels) {
  return divide_rounded(static_cast<std::int64_t>(pixels) * twips_per_inch, screen_dpi(LOGPIXELSX));
}
int pixels_to_twips_y(int pixels) {
  return divide_rounded(static_cast<std::int64_t>(pixels) * twips_per_inch, screen_dpi(LOGPIXELSY));
}

}  // namespace forms
