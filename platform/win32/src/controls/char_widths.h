// The advance of each ANSI character in a control's font, measured the first
// time it is asked for: a text uses a few dozen of the 256, and measuring one
// means hinting its outline.
#pragma once

#include <array>
#include <bitset>

#include "windows.h"

namespace w32::controls {

class CharWidths {
 public:
  // Measured on window's DC in font (the control's default when null); a tab
  // is as wide as a space, line breaks take no room.
  void use(HWND window, HFONT font);
  int operator[](unsigned char c) const;

 private:
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  mutable std::array<int, 256> widths_{};
  mutable std::bitset<256> known_;
};

}  // namespace w32::controls
