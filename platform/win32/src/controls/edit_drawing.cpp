// Painting an edit control: the background and text colours its parent
// chooses, the selection in highlight colours while focused, and the caret as
// a solid one-pixel line.
#include <algorithm>
#include <initializer_list>

#include "controls/edit.h"

namespace w32::controls {
namespace {

// A half-open range of positions in shown that is drawn in one set of colours.
struct Run {
  size_t from, to;
  bool selected;
};

}  // namespace

void Edit::paint(HDC hdc) {
  RECT client{};
  GetClientRect(hwnd, &client);
  bool enabled = IsWindowEnabled(hwnd) != FALSE;
  // Read-only and disabled controls ask for static colours, as the classic control does.
  HBRUSH background = parent_colors(hwnd, hdc, enabled && !read_only() ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC);
  // Must follow parent_colors, because the parent sets its text colour on the device context.
  COLORREF text_color = enabled ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT);
  FillRect(hdc, &client, background);

  RECT area = format_rect();
  HGDIOBJ old_font = SelectObject(hdc, control_font(font));
  int old_mode = SetBkMode(hdc, TRANSPARENT);
  bool show_selection = focused || has_style(hwnd, ES_NOHIDESEL);
  // A hidden selection becomes 0 to 0, which clamps to an empty run at the start of a line.
  size_t sel_from = show_selection ? buffer.sel_start() : 0, sel_to = show_selection ? buffer.sel_end() : 0;
  // One line beyond the full ones covers a partly visible line at the bottom.
  size_t last = std::min(layout.line_count(), first_line + static_cast<size_t>(visible_lines()) + 1);
  for (size_t i = first_line; i < last; ++i) {
    const EditLine& l = layout.line(i);
    int top = area.top + static_cast<int>(i - first_line) * line_height;
    int left = line_left(i);
    // Clamping splits the line into before, inside and after the selection. For a line from 10 to
    // 20 and a selection from 5 to 14, the runs are an empty one, 10 to 14 selected, and 14 to 20
    // plain.
    size_t a = std::clamp(sel_from, l.start, l.end), b = std::clamp(sel_to, l.start, l.end);
    for (Run run : {Run{l.start, a, false}, Run{a, b, true}, Run{b, l.end, false}}) {
      if (run.from >= run.to) continue;
      int x = left + layout.x_in(i, run.from);
      if (run.selected) {
        RECT band{x, top, left + layout.x_in(i, run.to), top + line_height};
        FillRect(hdc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
      }
      SetTextColor(hdc, run.selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text_color);
      std::string piece = shown.substr(run.from, run.to - run.from);
      // Matches measure_font, which gives a tab the width of a space.
      std::replace(piece.begin(), piece.end(), '\t', ' ');
      TextOutA(hdc, x, top, piece.c_str(), static_cast<int>(piece.size()));
    }
  }
  SetBkMode(hdc, old_mode);
  SelectObject(hdc, old_font);

  if (focused && enabled) {
    POINT caret = client_pos(buffer.caret());
    // The layout may place the caret outside the scrolled view, where it must not be drawn over
    // the margin; a caret exactly on the right edge still shows.
    if (caret.x >= area.left - 1 && caret.x <= area.right && caret.y >= area.top && caret.y < area.bottom) {
      // Cuts the caret off at the bottom of the rectangle when its line is partly visible.
      RECT line{caret.x, caret.y, caret.x + 1, std::min<LONG>(caret.y + line_height, area.bottom)};
      HBRUSH brush = CreateSolidBrush(text_color);
      FillRect(hdc, &line, brush);
      DeleteObject(brush);
    }
  }
}

}  // namespace w32::controls
