#include "screen/sizing_cursor.h"

#include <cstdlib>

namespace w32::screen {
namespace {

constexpr int kSizeNwse = 32642;
constexpr int kSizeNesw = 32643;

// The arrow fills a square of kSpan pixels; a pixel of margin around it
// leaves room for the outline.
constexpr int kSpan = 19;
constexpr int kSide = kSpan + 2;
constexpr int kHead = 7;  // the heads' legs run kHead + 1 pixels along the edges
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// The top-left to bottom-right arrow, in the square's own coordinates.
bool on_arrow(int u, int v) {
  if (u < 0 || v < 0 || u >= kSpan || v >= kSpan) return false;
  const int far = kSpan - 1;
  return u + v <= kHead || (far - u) + (far - v) <= kHead || std::abs(u - v) <= 1;
}

}  // namespace

CursorImage drawn_diagonal_arrow(bool north_east) {
  CursorImage image;
  image.width = image.height = kSide;
  image.hot_x = image.hot_y = kSide / 2;
  image.argb.assign(kSide * kSide, 0);
  auto black = [&](int x, int y) { return on_arrow((north_east ? kSide - 1 - x : x) - 1, y - 1); };
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      std::uint32_t& pixel = image.argb[y * kSide + x];
      if (black(x, y)) {
        pixel = kBlack;
        continue;
      }
      for (int dy = -1; dy <= 1 && !pixel; ++dy)
        for (int dx = -1; dx <= 1 && !pixel; ++dx)
          if (black(x + dx, y + dy)) pixel = kWhite;
    }
  }
  return image;
}

std::optional<CursorImage> sizing_cursor_image(int id) {
  if (id != kSizeNwse && id != kSizeNesw) return std::nullopt;
  const bool north_east = id == kSizeNesw;
  // The names themes give the diagonal double arrows, newest first.
  const std::vector<std::string> names = north_east
                                             ? std::vector<std::string>{"nesw-resize", "size_bdiag", "fd_double_arrow"}
                                             : std::vector<std::string>{"nwse-resize", "size_fdiag", "bd_double_arrow"};
  if (auto themed = theme_cursor(names)) return themed;
  return drawn_diagonal_arrow(north_east);
}

}  // namespace w32::screen
