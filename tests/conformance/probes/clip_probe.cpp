// Clipping as the styles say: a parent without WS_CLIPCHILDREN draws over its
// children, a sibling without WS_CLIPSIBLINGS over the siblings above it, in
// DCs from GetDC and BeginPaint alike; and how far validating a parent reaches
// into its children.
#include "probe.h"

using namespace probe;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
HBRUSH red_brush;

// Paints its client area red when told to, and nothing else.
bool paint_red = false;
LRESULT handler(HWND window, UINT message, WPARAM, LPARAM, bool& handled) {
  if (message != WM_PAINT || !paint_red) return 0;
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT all;
  GetClientRect(window, &all);
  FillRect(dc, &all, red_brush);
  EndPaint(window, &ps);
  handled = true;
  return 0;
}

void fill_red_through_get_dc(HWND window) {
  HDC dc = GetDC(window);
  RECT all;
  GetClientRect(window, &all);
  FillRect(dc, &all, red_brush);
  ReleaseDC(window, dc);
}

std::string update_of(HWND window) {
  RECT u{};
  return GetUpdateRect(window, &u, FALSE) ? text(u) : "none";
}

}  // namespace

int main() {
  red_brush = CreateSolidBrush(kRed);
  const char* cls = register_class("ProbeClip", 0, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HWND host = make("host", cls, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100, 400, 300);
  pump();

  // A parent with and without WS_CLIPCHILDREN, each with one child at
  // client (20, 20)-(80, 60); the parent draws red over all its client area.
  for (DWORD style : {DWORD{0}, DWORD{WS_CLIPCHILDREN}}) {
    HWND parent = make("parent", cls, WS_CHILD | WS_VISIBLE | style, 10, 10, 200, 150, host);
    HWND child = make("child", cls, WS_CHILD | WS_VISIBLE, 20, 20, 60, 40, parent);
    handlers()[parent] = handler;
    pump();
    const std::string which = std::string(style ? "clipping" : "plain") + " parent";
    fill_red_through_get_dc(parent);
    fact(which + ": GetDC draws over the child", screen_pixel(150, 150) == kRed);

    InvalidateRect(parent, nullptr, TRUE);
    fact(which + ": invalidating it reaches the child", update_of(child));
    paint_red = true;
    RedrawWindow(parent, nullptr, nullptr, RDW_UPDATENOW | RDW_NOCHILDREN);
    paint_red = false;
    fact(which + ": BeginPaint draws over the child", screen_pixel(150, 150) == kRed);
    ValidateRect(parent, nullptr);
    fact(which + ": ValidateRect of it validates the child", update_of(child) == "none");
    DestroyWindow(parent);
    pump();
  }

  // Two overlapping siblings: upper (created first, so on top) at host
  // (20, 20)-(120, 100), lower at (80, 60)-(180, 140); they share (80, 60)-(120, 100).
  for (DWORD style : {DWORD{0}, DWORD{WS_CLIPSIBLINGS}}) {
    HWND upper = make("upper", cls, WS_CHILD | WS_VISIBLE | style, 20, 20, 100, 80, host);
    HWND lower = make("lower", cls, WS_CHILD | WS_VISIBLE | style, 80, 60, 100, 80, host);
    handlers()[lower] = handler;
    pump();
    const std::string which = std::string(style ? "clipping" : "plain") + " siblings";
    fill_red_through_get_dc(lower);
    fact(which + ": GetDC of the lower draws over the upper", screen_pixel(200, 170) == kRed);
    fact(which + ": GetDC of the lower draws its own part", screen_pixel(250, 220) == kRed);
    InvalidateRect(lower, nullptr, TRUE);
    pump();
    paint_red = true;
    InvalidateRect(lower, nullptr, FALSE);
    RedrawWindow(lower, nullptr, nullptr, RDW_UPDATENOW);
    paint_red = false;
    fact(which + ": BeginPaint of the lower draws over the upper", screen_pixel(200, 170) == kRed);
    HDC dc = GetDC(lower);
    fact(which + ": the shared part is visible to the lower", PtVisible(dc, 10, 10) != 0);
    ReleaseDC(lower, dc);
    DestroyWindow(upper);
    DestroyWindow(lower);
    pump();
  }

  DeleteObject(red_brush);
  DestroyWindow(host);
  return 0;
}
