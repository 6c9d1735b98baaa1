// The classic look of buttons: raised face, sunken while pushed, a black
// frame on the default button, a focus rectangle inside; 13x13 check boxes,
// 12x12 round radio buttons, etched group frames.
#include "controls/button.h"

namespace w32::controls {
namespace {

constexpr int kCheckSize = 13;
constexpr int kRadioSize = 12;
constexpr int kTextGap = 4;

// The colour the parent chose in its WM_CTLCOLOR* answer, grey when disabled.
COLORREF text_color(HWND hwnd, HDC hdc) { return IsWindowEnabled(hwnd) ? GetTextColor(hdc) : GetSysColor(COLOR_GRAYTEXT); }

// The classic check mark: seven columns three pixels tall, down then up.
void paint_check_mark(HDC hdc, int left, int top, HBRUSH brush) {
  // Each column's first row below top: the third covers rows 4 to 6 and the last rows 0 to 2, so
  // the mark fills 7 by 7 pixels.
  static const int kColumnTop[7] = {2, 3, 4, 3, 2, 1, 0};
  for (int i = 0; i < 7; ++i) {
    RECT column{left + i, top + kColumnTop[i], left + i + 1, top + kColumnTop[i] + 3};
    FillRect(hdc, &column, brush);
  }
}

void paint_ellipse(HDC hdc, const RECT& r, COLORREF pen_color, HBRUSH brush) {
  HPEN pen = CreatePen(PS_SOLID, 1, pen_color);
  HGDIOBJ old_pen = SelectObject(hdc, pen);
  HGDIOBJ old_brush = SelectObject(hdc, brush);
  Ellipse(hdc, r.left, r.top, r.right, r.bottom);
  SelectObject(hdc, old_brush);
  // The old pen goes back first, since a pen still selected into a DC must not be deleted; the
  // brush stays the caller's.
  SelectObject(hdc, old_pen);
  DeleteObject(pen);
}

}  // namespace

// WM_ERASEBKGND erases nothing, so each of the three painters has to cover the client area itself:
// the push face through BF_MIDDLE, the others with FillRect.
void Button::paint(HDC hdc) {
  RECT client{};
  GetClientRect(hwnd, &client);
  if (type() == BS_GROUPBOX) {
    paint_group_box(hdc, client);
  } else if ((is_check_box() || is_radio()) && !has_style(hwnd, BS_PUSHLIKE)) {
    paint_check_or_radio(hdc, client);
  } else {
    paint_push(hdc, client);
  }
}

// BS_MULTILINE: the caption wraps at words inside the edge and the lines
// stand centred both ways.
void Button::draw_wrapped_caption(HDC hdc, RECT area) {
  InflateRect(&area, -3, -3);
  const std::string caption = window_text(hwnd);
  const LONG spare = (area.bottom - area.top) - wrapped_caption_height(hdc, caption, area);
  // DT_VCENTER works only on single lines, hence the shift by hand: 14 spare pixels move the text
  // down 7. A caption taller than the area starts at its top.
  if (spare > 0) area.top += spare / 2;
  draw_text(hdc, font, text_color(hwnd, hdc), caption, &area, DT_CENTER | DT_WORDBREAK);
}

LONG Button::wrapped_caption_height(HDC hdc, const std::string& caption, const RECT& area) {
  CaptionMeasure& kept = caption_measure;
  const LONG width = area.right - area.left;
  if (kept.font == font && kept.width == width && kept.text == caption) return kept.height;
  // DT_CALCRECT writes its result into the rectangle and draws nothing, so a copy is passed and
  // the colour does not matter.
  RECT measured = area;
  draw_text(hdc, font, 0, caption, &measured, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
  kept = CaptionMeasure{caption, font, width, measured.bottom - measured.top};
  return kept.height;
}

// A BS_PUSHLIKE check box or radio button looks like a push button that
// stays in while checked.
void Button::paint_push(HDC hdc, const RECT& client) {
  bool sunken = pushed || check != BST_UNCHECKED;
  // Called for the text colour the parent leaves in the DC, which text_color reads below; the
  // brush is not needed because DrawEdge fills the face.
  parent_colors(hwnd, hdc, WM_CTLCOLORBTN);
  RECT face = client;
  if (type() == BS_DEFPUSHBUTTON) {
    FrameRect(hdc, &face, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&face, -1, -1);
  }
  // BF_MIDDLE fills what the edge leaves with the face colour.
  DrawEdge(hdc, &face, sunken ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
  RECT text = face;
  if (sunken) OffsetRect(&text, 1, 1);
  if (has_style(hwnd, BS_MULTILINE))
    draw_wrapped_caption(hdc, text);
  else
    draw_text(hdc, font, text_color(hwnd, hdc), window_text(hwnd), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (focused) {
    RECT focus = face;
    InflateRect(&focus, -3, -3);
    // DrawFocusRect inverts pixels, so it needs the freshly filled face under it: a second call on
    // the same pixels would remove the rectangle.
    DrawFocusRect(hdc, &focus);
  }
}

void Button::paint_check_or_radio(HDC hdc, const RECT& client) {
  HBRUSH background = parent_colors(hwnd, hdc, WM_CTLCOLORSTATIC);
  FillRect(hdc, &client, background);
  int size = is_radio() ? kRadioSize : kCheckSize;
  bool box_right = has_style(hwnd, BS_LEFTTEXT);
  int top = client.top + (client.bottom - client.top - size) / 2;
  int left = box_right ? client.right - size : client.left;
  RECT box{left, top, left + size, top + size};
  HBRUSH inside = GetSysColorBrush(pushed || !IsWindowEnabled(hwnd) ? COLOR_BTNFACE : COLOR_WINDOW);
  HBRUSH mark = GetSysColorBrush(check == BST_INDETERMINATE || !IsWindowEnabled(hwnd) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
  if (is_radio()) {
    paint_ellipse(hdc, box, GetSysColor(COLOR_BTNSHADOW), inside);
    if (check) {
      int cx = left + size / 2, cy = top + size / 2;
      paint_ellipse(hdc, RECT{cx - 2, cy - 2, cx + 2, cy + 2}, GetSysColor(COLOR_WINDOWTEXT), mark);
    }
  } else {
    FillRect(hdc, &box, inside);
    DrawEdge(hdc, &box, EDGE_SUNKEN, BF_RECT);
    // Three pixels in on each side centres the 7 pixel mark in the 13 pixel box.
    if (check) paint_check_mark(hdc, left + 3, top + 3, mark);
  }
  RECT text = client;
  if (box_right) {
    text.right = left - kTextGap;
  } else {
    text.left = left + size + kTextGap;
  }
  std::string caption = window_text(hwnd);
  draw_text(hdc, font, text_color(hwnd, hdc), caption, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  if (focused && !caption.empty()) {
    RECT measured = text;
    draw_text(hdc, font, 0, caption, &measured, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    int height = measured.bottom - measured.top;
    // The measured rectangle starts at the top of the text area, but the caption is drawn centred,
    // so its place is worked out again: a 13 pixel line in a 20 pixel area lies 3 down, and the
    // focus rectangle goes from 2 to 17.
    RECT focus{measured.left - 1, text.top + (text.bottom - text.top - height) / 2 - 1, measured.right + 1, 0};
    focus.bottom = focus.top + height + 2;
    IntersectRect(&focus, &focus, &client);
    DrawFocusRect(hdc, &focus);
  }
}

void Button::paint_group_box(HDC hdc, const RECT& client) {
  HBRUSH background = parent_colors(hwnd, hdc, WM_CTLCOLORSTATIC);
  FillRect(hdc, &client, background);
  std::string caption = window_text(hwnd);
  HGDIOBJ old_font = SelectObject(hdc, control_font(font));
  SIZE extent{0, 0};
  // An empty caption is measured as X, so the top line of the frame still lies half a text line
  // down.
  GetTextExtentPoint32A(hdc, caption.empty() ? "X" : caption.c_str(), caption.empty() ? 1 : static_cast<int>(caption.size()), &extent);
  SelectObject(hdc, old_font);
  RECT frame = client;
  frame.top += extent.cy / 2;
  DrawEdge(hdc, &frame, EDGE_ETCHED, BF_RECT);
  if (caption.empty()) return;
  // Filling this strip cuts the gap in the frame's top line. It is 4 pixels wider than the
  // caption, and the InflateRect below takes 2 off each side, so the text keeps its exact width
  // and starts 10 pixels in.
  RECT label{client.left + 8, client.top, client.left + 8 + extent.cx + 4, client.top + extent.cy};
  IntersectRect(&label, &label, &client);
  FillRect(hdc, &label, background);
  InflateRect(&label, -2, 0);
  draw_text(hdc, font, text_color(hwnd, hdc), caption, &label, DT_LEFT | DT_TOP | DT_SINGLELINE);
}

}  // namespace w32::controls
