// Pixels a DC draws on: the screen framebuffer or a bitmap, seen as rows of
// 32-bit pixels. A monochrome bitmap keeps each pixel as 0 (black, bit 0) or
// 0x00FFFFFF (white, bit 1), so every raster operation works on it unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#include "windows.h"

namespace w32 {
class Damage;
}

namespace w32::gdi {

struct Surface {
  uint32_t* base = nullptr;  // row 0
  ptrdiff_t stride = 0;      // pixels from one row to the next; negative for bottom-up bitmaps
  int width = 0;
  int height = 0;
  // The bits an operation may change: the screen shows 24 bits and keeps the
  // top byte zero; a 32-bit bitmap keeps all 32.
  uint32_t keep = 0xFFFFFFFFu;
  bool mono = false;
  Damage* damage = nullptr;  // set for the screen

  uint32_t* row(int y) const { return base + static_cast<ptrdiff_t>(y) * stride; }
  RECT bounds() const { return RECT{0, 0, width, height}; }
};

// COLORREF is 0x00BBGGRR; pixels are 0x00RRGGBB.
inline uint32_t pixel_of(COLORREF c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }
inline COLORREF colorref_of(uint32_t p) { return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu); }

// The pixel value that stands for a colour on this surface: monochrome
// surfaces take the nearer of black and white.
inline uint32_t surface_color(const Surface& s, COLORREF c) {
  if (!s.mono) return pixel_of(c);
  unsigned sum = (c & 0xFFu) + ((c >> 8) & 0xFFu) + ((c >> 16) & 0xFFu);
  return sum >= 384 ? 0x00FFFFFFu : 0u;
}

}  // namespace w32::gdi
