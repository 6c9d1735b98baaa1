// Painting a list box: the parent's colours, the selected item in highlight
// colours, the focus rectangle on the caret item.
#include <algorithm>

#include "controls/list_box.h"

namespace w32::controls {
namespace {

constexpr int kTextIndent = 2;

}  // namespace

void ListBox::paint(HDC hdc) {
  RECT client{};
  GetClientRect(hwnd, &client);
  bool enabled = IsWindowEnabled(hwnd) != FALSE;
  HBRUSH background = parent_colors(hwnd, hdc, WM_CTLCOLORLISTBOX);
  COLORREF text_color = enabled ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT);
  RECT area = items_rect();
  FillRect(hdc, &area, background);
  int rows = (area.bottom - area.top + item_height - 1) / item_height;
  int last = std::min(count(), top + rows);
  for (int i = top; i < last; ++i) {
    RECT r = item_rect(i);
    bool selected = i == selection;
    if (selected) FillRect(hdc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    RECT text = r;
    text.left += kTextIndent;
    draw_text(hdc, font, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text_color, items[static_cast<size_t>(i)].text,
              &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  if (focused && valid(caret) && caret >= top && caret < last) {
    RECT r = item_rect(caret);
    DrawFocusRect(hdc, &r);
  }
}

}  // namespace w32::controls
