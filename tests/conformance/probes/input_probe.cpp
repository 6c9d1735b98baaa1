// Mouse input: hit testing through HTTRANSPARENT, hidden and disabled
// windows, ChildWindowFromPoint and WindowFromPoint, capture and its
// coordinates, double-clicks and CS_DBLCLKS, the cursor position.
#include "probe.h"

using namespace probe;

namespace {

// The one window that answers HTTRANSPARENT at the moment, or null for none; main moves it between
// over and inner.
HWND transparent_one = nullptr;

// Serves both over and inner, so the window check is what makes just one of them transparent.
// HTTRANSPARENT sends the search on to other windows of the same thread below.
LRESULT answer_transparent(HWND window, UINT message, WPARAM, LPARAM, bool& handled) {
  if (message == WM_NCHITTEST && window == transparent_one) {
    handled = true;
    return HTTRANSPARENT;
  }
  return 0;
}

// Kept packed as it came; the reader must take the halves as signed, since captured positions can
// be negative.
LPARAM last_lparam = 0;
LRESULT remember_position(HWND, UINT message, WPARAM, LPARAM lparam, bool&) {
  if (message == WM_MOUSEMOVE || message == WM_LBUTTONUP || message == WM_LBUTTONDOWN) last_lparam = lparam;
  return 0;
}

// The log is emptied again after the move, so the result has only what the press and release
// brought, without the hit tests of getting there.
std::string press_at(int x, int y) {
  Sleep(GetDoubleClickTime() + 100);  // no double-click with the press before
  take_log();
  mouse_to(x, y);
  pump();
  take_log();
  button(true);
  button(false);
  pump();
  return take_log();
}

}  // namespace

int main() {
  watched() = {{WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"},
               {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"}, {WM_NCHITTEST, "WM_NCHITTEST"}};
  const char* plain = register_class("ProbeInput");
  const char* clicky = register_class("ProbeInputDbl", CS_DBLCLKS);
  HWND top = make("top", clicky, WS_POPUP | WS_VISIBLE, 100, 100, 400, 300);
  // The top window has no border, so its client origin is (100,100) on the screen. There under
  // covers 110 to 309 both ways, over 150 to 249 and inner 160 to 189. Hence (200,200) hits over
  // but not inner, and (165,165) hits inner.
  HWND under = make("under", plain, WS_CHILD | WS_VISIBLE, 10, 10, 200, 200, top);
  HWND over = make("over", plain, WS_CHILD | WS_VISIBLE, 50, 50, 100, 100, top);
  // under and over overlap, and this settles that over is in front.
  BringWindowToTop(over);
  HWND inner = make("inner", plain, WS_CHILD | WS_VISIBLE, 10, 10, 30, 30, over);
  handlers()[over] = handlers()[inner] = answer_transparent;
  pump();

  fact("WindowFromPoint on over", name_of(WindowFromPoint(POINT{200, 200})));
  fact("ChildWindowFromPoint on over", name_of(ChildWindowFromPoint(top, POINT{100, 100})));
  // Inside top but in none of its children, where the function gives the parent itself; the next
  // point is outside top and gives null.
  fact("ChildWindowFromPoint outside the children", name_of(ChildWindowFromPoint(top, POINT{300, 250})));
  fact("ChildWindowFromPoint outside the parent", name_of(ChildWindowFromPoint(top, POINT{-5, 10})));
  // over covers columns 50 to 149, so 150 is the first one beyond it, still within under.
  fact("ChildWindowFromPoint right edge", name_of(ChildWindowFromPoint(top, POINT{150, 100})));
  fact("press on over", press_at(200, 200));
  transparent_one = over;
  fact("press on transparent over", press_at(200, 200));
  fact("WindowFromPoint on transparent over", name_of(WindowFromPoint(POINT{200, 200})));
  transparent_one = inner;
  fact("press on transparent inner", press_at(165, 165));
  // The tests of hidden and disabled windows need ordinary hit testing again.
  transparent_one = nullptr;

  ShowWindow(over, SW_HIDE);
  fact("WindowFromPoint over hidden", name_of(WindowFromPoint(POINT{200, 200})));
  fact("ChildWindowFromPoint over hidden", name_of(ChildWindowFromPoint(top, POINT{100, 100})));
  fact("press over hidden", press_at(200, 200));
  ShowWindow(over, SW_SHOWNA);
  EnableWindow(over, FALSE);
  fact("WindowFromPoint over disabled", name_of(WindowFromPoint(POINT{200, 200})));
  fact("ChildWindowFromPoint over disabled", name_of(ChildWindowFromPoint(top, POINT{100, 100})));
  fact("press over disabled", press_at(200, 200));
  EnableWindow(over, TRUE);

  // Double-clicks: only a class with CS_DBLCLKS gets them; a third press is plain.
  struct Clicks {
    // (450,350) is in top, clear of its children, and (120,120) is in under; their classes differ
    // in CS_DBLCLKS.
    const char* where;
    int x, y;
  } places[] = {{"CS_DBLCLKS", 450, 350}, {"no CS_DBLCLKS", 120, 120}};
  for (const Clicks& c : places) {
    Sleep(GetDoubleClickTime() + 100);
    mouse_to(c.x, c.y);
    pump();
    take_log();
    for (int i = 0; i < 3; ++i) {
      button(true);
      button(false);
    }
    pump();
    fact(std::string("three presses, ") + c.where, take_log());
  }
  Sleep(GetDoubleClickTime() + 100);
  mouse_to(450, 350);
  button(true);
  button(false);
  // No wait comes between the presses, so only the distance can keep the second from being a
  // double-click.
  mouse_to(454, 350);
  button(true);
  button(false);
  pump();
  fact("second press 4 pixels away", take_log());

  // Capture: everything goes to the capture window in its client coordinates.
  handlers()[under] = remember_position;
  SetCapture(under);
  fact("GetCapture", name_of(GetCapture()));
  // The client origin of under is (110,110) on the screen, so this move should be reported as
  // -110,-110. Without the casts to short below, each half would read as 65426.
  mouse_to(0, 0);
  pump();
  fact("captured move to the screen origin", std::to_string(static_cast<short>(LOWORD(last_lparam))) + "," +
                                                 std::to_string(static_cast<short>(HIWORD(last_lparam))));
  Sleep(GetDoubleClickTime() + 100);
  take_log();
  // This point lies outside top, which ends at 500 and 400, so under hears of the press only
  // through the capture.
  mouse_to(600, 500);
  button(true);
  button(false);
  pump();
  fact("captured press outside", take_log());
  // Letting the button go does not end a capture made with SetCapture; that takes the
  // ReleaseCapture below.
  fact("capture after the release", name_of(GetCapture()));
  ReleaseCapture();
  fact("GetCapture after ReleaseCapture", name_of(GetCapture()));

  SetCursorPos(123, 234);
  POINT cursor{};
  GetCursorPos(&cursor);
  fact("GetCursorPos after SetCursorPos", text(cursor));
  mouse_to(300, 200);
  pump();
  GetCursorPos(&cursor);
  fact("GetCursorPos after SendInput", text(cursor));
  return 0;
}
