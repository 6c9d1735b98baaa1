/*
 * Both functions take the frame off the usable area first, so zoom and position rest on the same
 * room.
 */
#include "screen/window_place.h"

#include <algorithm>

namespace w32::screen {

namespace {

Area room(const Area& usable, const FrameEdges& frame) {
  // At least 1, even where the frame outgrows the area.
  return {usable.x + frame.left, usable.y + frame.top, std::max(1, usable.width - frame.left - frame.right),
          std::max(1, usable.height - frame.top - frame.bottom)};
}

}  // namespace

int fitting_scale(int width, int height, const Area& usable, const FrameEdges& frame) {
  const Area inside = room(usable, frame);
  // Whole zooms only: 640x480 in 1920x1048 gives min(3, 2) = 2. A screen too large gives 0, raised
  // to 1; place_window then cuts the size.
  return std::clamp(std::min(inside.width / std::max(1, width), inside.height / std::max(1, height)), 1, 8);
}

Area place_window(int width, int height, int scale, const Area& usable, const FrameEdges& frame) {
  const Area inside = room(usable, frame);
  const int shown_width = std::min(width * scale, inside.width);
  const int shown_height = std::min(height * scale, inside.height);
  return {inside.x + (inside.width - shown_width) / 2, inside.y + (inside.height - shown_height) / 2, shown_width,
          shown_height};
}

}  // namespace w32::screen
