/*
 * Measures a character on first request and answers from the kept width afterwards; use() has to
 * be called again when the font changes, since it forgets the old widths.
 */
#include "controls/char_widths.h"

#include "controls/control_window.h"

namespace w32::controls {

void CharWidths::use(HWND window, HFONT font) {
  window_ = window;
  font_ = font;
  known_.reset();
}

int CharWidths::operator[](unsigned char c) const {
  if (known_[c]) return widths_[c];
  SIZE size{0, 0};
  if (c != '\r' && c != '\n') {
    HDC dc = GetDC(window_);
    // Not marked known, so the next request tries again.
    if (!dc) return 0;
    HGDIOBJ old = SelectObject(dc, control_font(font_));
    const char ch = static_cast<char>(c == '\t' ? ' ' : c);
    GetTextExtentPoint32A(dc, &ch, 1, &size);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
  }
  known_[c] = true;
  widths_[c] = size.cx;
  return size.cx;
}

}  // namespace w32::controls
