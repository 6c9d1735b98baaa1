// What every standard control shares: a C++ object per window, kept in the
// window's extra bytes, notifications to the parent, and the colours and font
// it draws with.
#pragma once

#include <string>

#include "windows.h"

namespace w32::controls {

// The extra window bytes each control class reserves for its object.
constexpr int kControlExtraBytes = sizeof(void*);

// Base of every control's per-window object. A notification can make the
// parent destroy the control while one of its handlers still runs, so the
// object outlives WM_NCDESTROY until the outermost message returns.
struct Control {
  explicit Control(HWND window) : hwnd(window) {}
  virtual ~Control() = default;
  virtual LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) = 0;
  virtual void paint(HDC hdc) = 0;

  // What every control does alike: WM_PAINT through paint(), no separate
  // erasing, WM_SETFONT/WM_GETFONT, redrawing on WM_ENABLE and WM_SETTEXT;
  // everything else goes to DefWindowProcA.
  LRESULT handle_default(UINT message, WPARAM wparam, LPARAM lparam);
  void invalidate() const { InvalidateRect(hwnd, nullptr, FALSE); }

  // A drag that selects with the mouse: start_drag takes the capture; every
  // move goes to drag_to, and so does a timer while the mouse is held still
  // past the control's edge; the release or a lost capture ends it.
  // handle_drag takes those messages while a drag runs.
  void start_drag();
  virtual void drag_to(POINT point) {}
  bool handle_drag(UINT message, WPARAM wparam, LPARAM lparam);
  bool dragging = false;

  HWND hwnd;
  HFONT font = nullptr;
  int depth = 0;
  bool destroyed = false;
};

LRESULT dispatch(Control* control, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
Control* control_of(HWND hwnd);
void attach(HWND hwnd, Control* control);

// The window procedure of a class whose windows are each driven by a T.
template <class T>
LRESULT CALLBACK control_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Control* control = control_of(hwnd);
  if (!control && message == WM_NCCREATE) {
    control = new T(hwnd);
    attach(hwnd, control);
  }
  return dispatch(control, hwnd, message, wparam, lparam);
}

// WM_COMMAND to the parent with the control's id and this notification code.
void notify_parent(HWND hwnd, WORD code);

// Asks the parent for the brush and DC colours with a WM_CTLCOLOR* message,
// after setting the colours DefWindowProcA would; a parent that answers 0
// gets those defaults.
HBRUSH parent_colors(HWND hwnd, HDC hdc, UINT ctlcolor_message);

// The font a control draws with: the one set by WM_SETFONT, else DEFAULT_GUI_FONT.
HFONT control_font(HFONT chosen);

// Mouse position from a mouse message's lParam (signed client pixels).
POINT point_from_lparam(LPARAM lparam);

bool has_style(HWND hwnd, DWORD style_bits);



std::string window_text(HWND hwnd);

// Draws text with the control's font and colours, restoring the DC after.
void draw_text(HDC hdc, HFONT font, COLORREF color, const std::string& text, RECT* rect, UINT format);

}  // namespace w32::controls
