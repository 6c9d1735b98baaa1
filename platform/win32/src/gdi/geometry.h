// Rectangle arithmetic that cannot overflow, for coordinates straight from callers.
#pragma once

#include <algorithm>

#include "windows.h"

namespace w32::gdi {

constexpr long long kCoordLimit = 1 << 28;  // beyond any surface; sums of two still fit

inline LONG clamp_coord(long long v) { return static_cast<LONG>(std::clamp(v, -kCoordLimit, kCoordLimit)); }

// The rectangle from (x, y) with extent (w, h), either of which may be negative.
inline RECT rect_of_extent(int x, int y, int w, int h) {
  long long x2 = static_cast<long long>(x) + w, y2 = static_cast<long long>(y) + h;
  return RECT{clamp_coord(std::min<long long>(x, x2)), clamp_coord(std::min<long long>(y, y2)),
              clamp_coord(std::max<long long>(x, x2)), clamp_coord(std::max<long long>(y, y2))};
}

}  // namespace w32::gdi
