/*
 * Copies a picture to a device context pixel by pixel, skipping those whose top byte is zero.
 */
#include "picture_paint.h"

namespace forms::detail {

void draw_picture(HDC dc, const Picture& picture, int x, int y) {
  // A pixel array shorter than width * height draws nothing, which keeps the index below in
  // bounds.
  if (picture.empty() || picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height) return;
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      const std::uint32_t pixel = picture.pixels[static_cast<size_t>(row) * picture.width + column];
      if ((pixel >> 24) == 0) continue;
      SetPixelV(dc, x + column, y + row, RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
    }
  }
}

}  // namespace forms::detail
