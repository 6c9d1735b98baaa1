// Cursor pictures from the desktop's cursor theme: Xcursor files, looked up
// as the X libraries do (XCURSOR_PATH, XCURSOR_THEME and the themes it
// inherits, XCURSOR_SIZE).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace w32::screen {

struct CursorImage {
  int width = 0, height = 0;
  int hot_x = 0, hot_y = 0;
  std::vector<std::uint32_t> argb;  // row after row, alpha not premultiplied
};

// The image of an Xcursor file whose nominal size is nearest to size; nullopt
// for bytes that are not a well-formed Xcursor file with an image.
std::optional<CursorImage> read_xcursor(std::string_view bytes, int size);

// The first of names that the desktop's theme, or one it inherits, has.
std::optional<CursorImage> theme_cursor(const std::vector<std::string>& names);

}  // namespace w32::screen
