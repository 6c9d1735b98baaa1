/*
 * Draws each message box icon from plain GDI shapes in a kSize square whose top left corner is x,
 * y. paint_message_box_icon picks the shape and colours, draws the disc or triangle first and then
 * puts the cross or character on top. Each helper creates its own pens, brushes or font and
 * deletes them before returning, leaving the device context's selected objects as they were.
 */
#include "user/message_box_icon.h"

namespace w32::user {
namespace {

constexpr int kSize = kMessageBoxIconSize;

void disc(HDC hdc, int x, int y, COLORREF fill, COLORREF edge) {
  HBRUSH brush = CreateSolidBrush(fill);
  HPEN pen = CreatePen(PS_SOLID, 1, edge);
  HGDIOBJ old_brush = SelectObject(hdc, brush);
  HGDIOBJ old_pen = SelectObject(hdc, pen);
  Ellipse(hdc, x, y, x + kSize, y + kSize);
  // The old objects go back first, since a pen or brush should not be deleted while selected into
  // a device context.
  SelectObject(hdc, old_pen);
  SelectObject(hdc, old_brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

// An upright triangle of one-pixel rows, outlined in `edge`.
void triangle(HDC hdc, int x, int y, COLORREF fill, COLORREF edge) {
  HBRUSH inside = CreateSolidBrush(fill);
  HBRUSH outline = CreateSolidBrush(edge);
  int centre = x + kSize / 2;
  for (int row = 0; row < kSize - 2; ++row) {
    // Widens by one pixel on each side every second row: row 0 is 2 pixels wide, row 29 is 30.
    int half = row / 2 + 1;
    RECT line{centre - half, y + 1 + row, centre + half, y + 2 + row};
    // The last row, 29, is filled with the edge colour to form the base line.
    FillRect(hdc, &line, row == kSize - 3 ? outline : inside);
    RECT left{line.left, line.top, line.left + 1, line.bottom}, right{line.right - 1, line.top, line.right, line.bottom};
    FillRect(hdc, &left, outline);
    FillRect(hdc, &right, outline);
  }
  DeleteObject(outline);
  DeleteObject(inside);
}

void glyph(HDC hdc, int x, int y, const char* text, COLORREF color) {
  // A negative height asks for a character height of 22 rather than a cell height.
  HFONT font = CreateFontA(-22, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Sans");
  HGDIOBJ old_font = SelectObject(hdc, font);
  COLORREF old_color = SetTextColor(hdc, color);
  // Without this the text would paint a background box over the shape already drawn.
  int old_mode = SetBkMode(hdc, TRANSPARENT);
  RECT r{x, y + 2, x + kSize, y + kSize};
  DrawTextA(hdc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SetBkMode(hdc, old_mode);
  SetTextColor(hdc, old_color);
  SelectObject(hdc, old_font);
  DeleteObject(font);
}

// A white cross of three-pixel strokes from corner to corner of the disc's middle.
void cross(HDC hdc, int x, int y) {
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(255, 255, 255));
  HGDIOBJ old = SelectObject(hdc, pen);
  MoveToEx(hdc, x + 10, y + 10, nullptr);
  LineTo(hdc, x + 22, y + 22);
  MoveToEx(hdc, x + 22, y + 10, nullptr);
  LineTo(hdc, x + 10, y + 22);
  SelectObject(hdc, old);
  DeleteObject(pen);
}

}  // namespace

void paint_message_box_icon(HDC hdc, int x, int y, UINT icon) {
  switch (icon) {
    case MB_ICONHAND:
      disc(hdc, x, y, RGB(255, 0, 0), RGB(128, 0, 0));
      cross(hdc, x, y);
      break;
    case MB_ICONQUESTION:
      disc(hdc, x, y, RGB(255, 255, 255), RGB(0, 0, 128));
      glyph(hdc, x, y, "?", RGB(0, 0, 255));
      break;
    case MB_ICONEXCLAMATION:
      triangle(hdc, x, y, RGB(255, 255, 0), RGB(0, 0, 0));
      // Three pixels lower than the other glyphs, towards the wider part of the triangle.
      glyph(hdc, x, y + 3, "!", RGB(0, 0, 0));
      break;
    case MB_ICONASTERISK:
      disc(hdc, x, y, RGB(255, 255, 255), RGB(0, 0, 128));
      glyph(hdc, x, y, "i", RGB(0, 0, 255));
      break;
    default:
      break;
  }
}

}  // namespace w32::user
