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

// Twips in a pixel when the resolution divides an inch's twips (96 dpi: 15),
// else 0. Then a pixel count turns into twips by a multiplication, exactly
// as the rounded division gives it, sparing every mouse move two divisions.
int whole_twips_per_pixel(int axis) {
  static const int x = twips_per_inch % screen_dpi(LOGPIXELSX) ? 0 : twips_per_inch / screen_dpi(LOGPIXELSX);
  static const int y = twips_per_inch % screen_dpi(LOGPIXELSY) ? 0 : twips_per_inch / screen_dpi(LOGPIXELSY);
  return axis == LOGPIXELSX ? x : y;
}

int pixels_to_twips(int pixels, int axis) {
  if (const int per_pixel = whole_twips_per_pixel(axis)) return static_cast<int>(std::int64_t{pixels} * per_pixel);
  return divide_rounded(static_cast<std::int64_t>(pixels) * twips_per_inch, screen_dpi(axis));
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
int pixels_to_twips_x(int pixels) { return pixels_to_twips(pixels, LOGPIXELSX); }
int pixels_to_twips_y(int pixels) { return pixels_to_twips(pixels, LOGPIXELSY); }

}  // namespace forms
