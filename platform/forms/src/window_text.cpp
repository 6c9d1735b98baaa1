/*
 * Reads a window's text into a buffer with room for the terminator, then cuts it to the length
 * actually copied.
 */
#include "window_text.h"

namespace forms::detail {

std::string window_text(HWND window) {
  if (!window) return {};
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  const int length = GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(length > 0 ? length : 0));
  return text;
}

}  // namespace forms::detail
