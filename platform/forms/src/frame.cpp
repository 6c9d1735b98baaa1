#include "forms/frame.h"

#include "window_class.h"

namespace forms {

namespace {

// Where the caption starts, in pixels from the frame's left edge.
constexpr int caption_indent = 8;

}  // namespace

void Frame::create(const Creation& creation) {
  if (creation.settings.fore_color) set_fore_color(*creation.settings.fore_color);
  if (creation.settings.back_color) set_back_color(*creation.settings.back_color);
  // Its edge runs along the client area's sides.
  detail::ensure_window_class(window_class, detail::own_control_proc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
  create_window(creation, 0, window_class, WS_CLIPCHILDREN);
}

void Frame::paint_content(HDC dc) {
  HGDIOBJ previous_font = SelectObject(dc, font());
  const std::string caption = text();
  SIZE extent{0, 0};
  GetTextExtentPoint32A(dc, caption.empty() ? " " : caption.c_str(),
                        caption.empty() ? 1 : static_cast<int>(caption.size()), &extent);
  RECT edge;
  GetClientRect(hwnd(), &edge);
  // The etched line runs through the middle of the caption.
  edge.top += extent.cy / 2;
  DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
  if (!caption.empty()) {
    // The opaque background covers the etched line behind the letters, which would otherwise run
    // through them.
    const int previous_mode = SetBkMode(dc, OPAQUE);
    const COLORREF previous_back = SetBkColor(dc, back_color());
    const COLORREF previous_text = SetTextColor(dc, fore_color());
    TextOutA(dc, caption_indent, 0, caption.c_str(), static_cast<int>(caption.size()));
    SetTextColor(dc, previous_text);
    SetBkColor(dc, previous_back);
    SetBkMode(dc, previous_mode);
  }
  // The caller owns the device context, so it gets its former font back, like the colours and mode
  // above.
  SelectObject(dc, previous_font);
}

LRESULT Frame::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SETTEXT) {
    const LRESULT result = Control::handle_message(message, wparam, lparam);
    // The caption is painted by paint_content, so a new text shows after a repaint; erasing
    // removes what a longer one left behind.
    InvalidateRect(hwnd(), nullptr, TRUE);
    return result;
  }
  LRESULT result = 0;
  if (handle_container_message(hwnd(), message, wparam, lparam, result)) return result;
  return Control::handle_message(message, wparam, lparam);
}

bool Frame::read_property(std::string_view name, Value& out) const {
  return read_colour_property(name, out) || Control::read_property(name, out);
}

bool Frame::write_property(std::string_view name, const Value& value) {
  return write_colour_property(name, value) || Control::write_property(name, value);
}

}  // namespace forms
