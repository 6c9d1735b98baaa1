/*
 * Runs an edit control: buffer holds the text and caret, layout holds where the lines fall, and
 * handle() turns messages into changes to them. An edit such as WM_CLEAR ends in changed(), which
 * lays the text out again, brings the caret into view and tells the parent. client_pos and
 * pos_from_point convert between text positions and client pixels, both allowing for the scroll
 * state in first_line and x_offset. measure_font has to run before relayout, which uses the widths
 * and the line height.
 */
#include "controls/edit.h"

#include <algorithm>
#include <cstring>

#include "controls/class_procs.h"
#include "controls/scroll_bar.h"
#include "controls/window_scroll_bars.h"

namespace w32::controls {
namespace {

constexpr int kMargin = 1;
constexpr int kWheelLines = 3;

}  // namespace

Edit::Edit(HWND window)
    : Control(window),
      wants_vertical_bar(has_style(window, WS_VSCROLL)),
      wants_horizontal_bar(has_style(window, WS_HSCROLL)) {}

RECT Edit::format_rect() const {
  RECT r{};
  GetClientRect(hwnd, &r);
  InflateRect(&r, -kMargin, -kMargin);
  // A client area too small for the margins gives an empty rectangle, not an inverted one: when it
  // is 1 pixel wide, left is 1 and right is raised from 0 to 1.
  r.right = std::max(r.right, r.left);
  r.bottom = std::max(r.bottom, r.top);
  return r;
}

int Edit::visible_lines() const {
  RECT r = format_rect();
  return std::max(1, static_cast<int>(r.bottom - r.top) / line_height);
}

int Edit::line_left(size_t line) const {
  RECT r = format_rect();
  int room = r.right - r.left - layout.width_of(line);
  int align = 0;
  if (room > 0 && has_style(hwnd, ES_RIGHT)) {
    // With 40 pixels of room, right alignment shifts by 39 and centring by 20; a line as wide as
    // the view or wider is not shifted.
    align = room - 1;
  } else if (room > 0 && has_style(hwnd, ES_CENTER)) {
    align = room / 2;
  }
  return r.left - x_offset + align;
}

POINT Edit::client_pos(size_t pos) const {
  size_t line = layout.line_of(pos);
  RECT r = format_rect();
  int row = static_cast<int>(line) - static_cast<int>(first_line);
  return POINT{line_left(line) + layout.x_of(pos), r.top + row * line_height};
}

size_t Edit::pos_from_point(POINT point) const {
  RECT r = format_rect();
  int dy = point.y - r.top;
  // Rounds down above the top edge too: with lines of 16, a point 1 pixel above gives row -1,
  // where plain division would give 0.
  int rows = dy >= 0 ? dy / line_height : -((-dy + line_height - 1) / line_height);
  int line = std::clamp(static_cast<int>(first_line) + rows, 0, static_cast<int>(layout.line_count()) - 1);
  return layout.pos_at(static_cast<size_t>(line), point.x - line_left(static_cast<size_t>(line)));
}

void Edit::drag_to(POINT point) {
  RECT r = format_rect();
  POINT step = point;
  // Held to one row beyond the view, so each call scrolls by at most one line and the drag timer
  // sets the pace however far out the mouse is.
  step.y = std::clamp<LONG>(point.y, r.top - line_height, r.top + visible_lines() * line_height);
  buffer.move_caret(pos_from_point(step), true);
  scroll_to_caret();
  invalidate();
}

void Edit::measure_font() {
  widths.use(hwnd, font);
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, control_font(font));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  // At least 1, since visible_lines and pos_from_point divide by it.
  line_height = std::max<int>(1, metrics.tmHeight);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
}

void Edit::relayout() {
  if (has_style(hwnd, ES_PASSWORD) && !multiline()) {
    // One star per character, so that a position in shown is the same position in buffer.
    shown.assign(buffer.size(), '*');
  } else {
    shown = buffer.text();
  }
  RECT r = format_rect();
  // 0 is passed for no wrapping, so a wrapping view with no room passes 1 instead.
  layout.build(shown, widths, multiline(), wraps() ? std::max(1, static_cast<int>(r.right - r.left)) : 0);
  first_line = std::min(first_line, layout.line_count() - 1);
  update_scroll_bar();
}

int Edit::text_width() const {
  RECT r = format_rect();
  return std::max(1, static_cast<int>(r.right - r.left));
}

// The control keeps its bars, disabled while everything shows: lines
// vertically, pixels sideways.
void Edit::update_scroll_bar() {
  const UINT mask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  if (has_vertical_bar()) {
    // The range's end is inclusive: 10 lines with 3 visible give 0 to 9 and a page of 3, so the
    // thumb stops at 9 - 3 + 1 = 7, which is last_top().
    SCROLLINFO info{sizeof info, mask, 0, static_cast<int>(layout.line_count()) - 1, static_cast<UINT>(visible_lines()),
                    static_cast<int>(first_line), 0};
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
  }
  if (has_horizontal_bar()) {
    // Reaches to the right edge of the view when that lies past the widest line, as after a jump
    // in scroll_to_caret; otherwise the bar would pull the position back.
    SCROLLINFO info{sizeof info, mask, 0, std::max(layout.widest(), x_offset + text_width()) - 1,
                    static_cast<UINT>(text_width()), x_offset, 0};
    SetScrollInfo(hwnd, SB_HORZ, &info, TRUE);
  }
}

// Brings the caret into view: whole lines vertically, and a third of the
// width at a time sideways, as the classic control jumps.
void Edit::scroll_to_caret() {
  size_t line = layout.line_of(buffer.caret());
  size_t visible = static_cast<size_t>(visible_lines());
  if (multiline()) {
    if (line < first_line) first_line = line;
    if (line >= first_line + visible) first_line = line - visible + 1;
  }
  if (!wraps()) {
    int width = text_width();
    int x = layout.x_of(buffer.caret());
    if (x < x_offset) x_offset = std::max(0, x - width / 3);
    // In a view 90 wide at offset 0, a caret at 100 moves the offset to 40 and ends 30 pixels from
    // the right edge.
    if (x >= x_offset + width) x_offset = x - width + width / 3;
  }
  update_scroll_bar();
}

void Edit::scroll_lines(int delta) {
  int line = std::clamp(static_cast<int>(first_line) + delta, 0, last_top());
  if (static_cast<size_t>(line) == first_line) return;
  first_line = static_cast<size_t>(line);
  update_scroll_bar();
  invalidate();
}

int Edit::last_top() const { return std::max(0, static_cast<int>(layout.line_count()) - visible_lines()); }

void Edit::vscroll(int code, int thumb) {
  int to = scrolled_position(code, thumb, static_cast<int>(first_line), 1, visible_lines(), last_top());
  scroll_lines(to - static_cast<int>(first_line));
}

void Edit::hscroll(int code, int thumb) {
  int last = std::max(0, layout.widest() - text_width());
  int to = scrolled_position(code, thumb, x_offset, std::max(1, widths['x']), text_width(), std::max(last, x_offset));
  if (to == x_offset) return;
  x_offset = to;
  update_scroll_bar();
  invalidate();
}

void Edit::changed() {
  modified = true;
  goal_x = -1;
  // Layout first, because the caret's line and x come from it; the parent hears last, since it may
  // read the text or destroy the window.
  relayout();
  scroll_to_caret();
  invalidate();
  notify_parent(hwnd, EN_UPDATE);
  notify_parent(hwnd, EN_CHANGE);
}

LRESULT Edit::get_text(WPARAM size, LPSTR out) const {
  if (!out || size == 0) return 0;
  // size counts the terminating zero: with 4, hello is returned as hel and the result is 3.
  size_t n = std::min(static_cast<size_t>(size) - 1, buffer.size());
  std::memcpy(out, buffer.text().data(), n);
  out[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT Edit::handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if ((wants_vertical_bar || wants_horizontal_bar) && route_to_window_scroll_bars(hwnd, message, wparam, lparam)) return 0;
  if (handle_drag(message, wparam, lparam)) return 0;
  switch (message) {
    case WM_NCCREATE: {
      auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
      if (create && create->lpszName) buffer.set_text(create->lpszName);
      // The font is measured before the layout, which needs the widths; the break lets
      // DefWindowProcA go on with the creation.
      measure_font();
      relayout();
      break;
    }
    case WM_SIZE:
      relayout();
      scroll_to_caret();
      invalidate();
      return 0;
    case WM_SETFONT:
      font = reinterpret_cast<HFONT>(wparam);
      measure_font();
      relayout();
      scroll_to_caret();
      if (LOWORD(lparam)) invalidate();
      return 0;
    case WM_SETTEXT: {
      buffer.set_text(lparam ? reinterpret_cast<LPCSTR>(lparam) : "");
      first_line = 0;
      x_offset = 0;
      goal_x = -1;
      // changed() is not used here: it would mark the text modified and notify for multi-line
      // controls too.
      modified = false;
      relayout();
      invalidate();
      // A single-line control reports text set from code; a multi-line one does not.
      if (!multiline()) {
        notify_parent(hwnd, EN_UPDATE);
        notify_parent(hwnd, EN_CHANGE);
      }
      return TRUE;
    }
    case WM_GETTEXT:
      return get_text(wparam, reinterpret_cast<LPSTR>(lparam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(buffer.size());
    case WM_SETFOCUS:
      focused = true;
      invalidate();
      notify_parent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      focused = false;
      invalidate();
      notify_parent(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      buffer.move_caret(pos_from_point(point_from_lparam(lparam)), (wparam & MK_SHIFT) != 0);
      goal_x = -1;
      start_drag();
      scroll_to_caret();
      invalidate();
      return 0;
    }
    case WM_LBUTTONDBLCLK:
      buffer.select_word(pos_from_point(point_from_lparam(lparam)));
      invalidate();
      return 0;
    case WM_VSCROLL:
      if (multiline()) vscroll(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_HSCROLL:
      if (!wraps()) hscroll(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_MOUSEWHEEL:
      // One notch forward, 120, gives -3: three lines towards the start.
      if (multiline()) scroll_lines(-static_cast<short>(HIWORD(wparam)) / WHEEL_DELTA * kWheelLines);
      return 0;
    case WM_KEYDOWN:
      if (key_down(wparam)) return 0;
      break;
    case WM_CHAR:
      char_typed(static_cast<char>(wparam));
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (multiline() ? DLGC_WANTALLKEYS : 0);
    case WM_CLEAR:
      // Without a selection nothing is erased, and changed() runs only when erase_back reports
      // success.
      if (!read_only() && buffer.has_selection() && buffer.erase_back()) changed();
      return 0;
    case WM_UNDO:
      return edit_message(EM_UNDO, 0, 0);
    default:
      if (message >= EM_GETSEL && message <= EM_CHARFROMPOS) return edit_message(message, wparam, lparam);
      break;
  }
  return handle_default(message, wparam, lparam);
}

LRESULT CALLBACK edit_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return control_proc<Edit>(hwnd, message, wparam, lparam);
}

}  // namespace w32::controls
