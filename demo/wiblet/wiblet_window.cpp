/*
 * Draws the Wiblet and handles its input with all state held in window properties and the window
 * text. A click, a new caption or a new font changes that state and invalidates the window; the
 * next WM_PAINT then draws the panel, lamp, name and wave afresh from it. The class must be
 * registered before a window is created, and the properties are removed as the window is
 * destroyed.
 */
#include "demo/wiblet/wiblet_window.h"

#include <forms/app.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace wiblet {
namespace {

constexpr const char* kLitProperty = "WibletLit";
constexpr const char* kFontProperty = "WibletFont";

constexpr COLORREF kFaceColor = RGB(214, 236, 230);
constexpr COLORREF kInkColor = RGB(0, 96, 96);
constexpr COLORREF kLampOff = RGB(64, 84, 80);
constexpr COLORREF kLampOn = RGB(64, 232, 96);
constexpr COLORREF kWaveColor = RGB(0, 150, 140);

void fill(HDC dc, const RECT& area, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

// The lamp is at most 12 pixels across and leaves 6 pixels of the face's height free. A face 25
// high would allow 19, so 12 is used with 6 above it; a face 9 high leaves 3, and nothing is
// drawn.
void draw_lamp(HDC dc, const RECT& face, bool lit) {
  int size = std::min(12, static_cast<int>(face.bottom - face.top) - 6);
  if (size < 4) return;
  int left = face.left + 4;
  int top = face.top + (face.bottom - face.top - size) / 2;
  HPEN pen = CreatePen(PS_SOLID, 1, kInkColor);
  HBRUSH brush = CreateSolidBrush(lit ? kLampOn : kLampOff);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, brush);
  Ellipse(dc, left, top, left + size, top + size);
  // The old objects go back first, because a pen or brush must not be deleted while it is selected
  // into a DC.
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  DeleteObject(brush);
  DeleteObject(pen);
}

// One and a half periods of a sine along the bottom of the face.
void draw_wave(HDC dc, const RECT& area) {
  constexpr int kPoints = 24;
  int width = area.right - area.left;
  int height = area.bottom - area.top;
  if (width < 8 || height < 2) return;
  std::array<POINT, kPoints> points{};
  for (int i = 0; i < kPoints; ++i) {
    // Runs from 0 to exactly 1, so the first and last points fall on the area's left and right
    // edges.
    double t = static_cast<double>(i) / (kPoints - 1);
    points[i].x = area.left + static_cast<LONG>(std::lround(t * (width - 1)));
    // Screen y grows downwards, hence 1 - sin: a crest gives 0 and a trough height - 1. In an area
    // 7 high the curve starts at row 3 and swings between rows 0 and 6.
    points[i].y = area.top + static_cast<LONG>(std::lround((1.0 - std::sin(t * 3.0 * 3.14159265358979)) * (height - 1) / 2.0));
  }
  HPEN pen = CreatePen(PS_SOLID, 1, kWaveColor);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  Polyline(dc, points.data(), kPoints);
  SelectObject(dc, old_pen);
  DeleteObject(pen);
}

// Names longer than 63 characters are cut by the buffer, and one too wide for the area ends in an
// ellipsis. Without a stored font the DC's current font is used and there is nothing to put back.
void draw_name(HDC dc, HWND window, RECT area) {
  std::array<char, 64> name{};
  GetWindowTextA(window, name.data(), static_cast<int>(name.size()));
  HFONT font = static_cast<HFONT>(GetPropA(window, kFontProperty));
  HGDIOBJ old_font = font ? SelectObject(dc, font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kInkColor);
  DrawTextA(dc, name.data(), -1, &area, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (old_font) SelectObject(dc, old_font);
}

void paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT face;
  GetClientRect(window, &face);
  // BF_ADJUST shrinks face to the inside of the edge, and everything below is laid out in that
  // smaller rectangle.
  DrawEdge(dc, &face, EDGE_RAISED, BF_RECT | BF_ADJUST);
  fill(dc, face, kFaceColor);
  draw_lamp(dc, face, window_lit(window));
  int text_left = face.left + 20;
  int face_height = face.bottom - face.top;
  // The name gets the upper two thirds and the wave the rest. With a face from 2 to 27 the text
  // ends at 2 + 25 * 2 / 3 = 18, and the wave takes 18 to 25.
  RECT text{text_left, face.top, face.right - 2, face.top + face_height * 2 / 3};
  draw_name(dc, window, text);
  RECT wave{text_left, text.bottom, face.right - 4, face.bottom - 2};
  draw_wave(dc, wave);
  EndPaint(window, &ps);
}

LRESULT CALLBACK wiblet_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      paint(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers the whole window
    case WM_LBUTTONDOWN:
      set_window_lit(window, !window_lit(window));
      return 0;
    case WM_SETFONT:
      // Only the handle is kept; the font is not deleted here, so it must outlive its use by this
      // window.
      SetPropA(window, kFontProperty, reinterpret_cast<HANDLE>(wparam));
      if (LOWORD(lparam)) InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(GetPropA(window, kFontProperty));
    case WM_SETTEXT: {
      // The default procedure stores the new text first, so that the repaint finds it.
      LRESULT result = DefWindowProcA(window, message, wparam, lparam);
      InvalidateRect(window, nullptr, TRUE);
      return result;
    }
    // Properties have to be removed before the window is gone, and this is the last message it
    // receives.
    case WM_NCDESTROY:
      RemovePropA(window, kLitProperty);
      RemovePropA(window, kFontProperty);
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

void register_window_class() {
  WNDCLASSA window_class{};
  // The layout depends on the window's size, so a resize must repaint all of it, not just the
  // newly exposed strip.
  window_class.style = CS_HREDRAW | CS_VREDRAW;
  window_class.lpfnWndProc = wiblet_window_proc;
  window_class.hInstance = forms::app_instance();
  window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  window_class.lpszClassName = kWindowClass;
  RegisterClassA(&window_class);  // fails harmlessly once the class exists
}

// The window starts hidden, without WS_VISIBLE, at the parent's top left corner. The result is
// null when creation fails.
HWND create_wiblet_window(HWND parent, int width, int height) {
  HWND window = CreateWindowExA(0, kWindowClass, "", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, width, height, parent,
                                nullptr, forms::app_instance(), nullptr);
  // A control placed on a form lies over those already there.
  if (window) SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return window;
}

// The property's presence is the state: 1 serves only as a value that is not null, and a window
// that was never set reads as unlit.
bool window_lit(HWND window) { return GetPropA(window, kLitProperty) != nullptr; }

void set_window_lit(HWND window, bool lit) {
  if (lit)
    SetPropA(window, kLitProperty, reinterpret_cast<HANDLE>(1));
  else
    RemovePropA(window, kLitProperty);
  InvalidateRect(window, nullptr, FALSE);
}

}  // namespace wiblet
