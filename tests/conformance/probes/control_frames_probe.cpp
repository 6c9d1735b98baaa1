// The system classes' own names, the frames controls get from their styles
// (border, client edge, scroll bar), and what a push button shows by the time
// its parent hears of the click.
#include "probe.h"

using namespace probe;

namespace {

std::string class_name(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// How far the client area sits inside each edge of the window rectangle.
std::string insets(HWND window, int less_right = 0) {
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return std::to_string(origin.x - outer.left) + " " + std::to_string(origin.y - outer.top) + " " +
         std::to_string(outer.right - origin.x - client.right - less_right) + " " +
         std::to_string(outer.bottom - origin.y - client.bottom);
}

std::string face(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  std::string pixels;
  for (int x = r.left; x < r.right; x += 3) pixels += hex(screen_pixel(x, r.top + 1)) + hex(screen_pixel(x, r.bottom - 2));
  return pixels;
}

std::string face_at_click;
LRESULT note_click(HWND, UINT message, WPARAM wparam, LPARAM lparam, bool&) {
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) face_at_click = face(reinterpret_cast<HWND>(lparam));
  return 0;
}

}  // namespace

int main() {
  const char* cls = register_class("ProbeControlFrames");
  HWND top = make("top", cls, WS_POPUP | WS_VISIBLE, 100, 100, 300, 300);
  handlers()[top] = note_click;
  struct Made {
    const char* name;
    const char* asked;  // the class as the program spells it
    DWORD style;
    DWORD ex_style;
  };
  int y = 10;
  for (const Made& m : {Made{"push", "BUTTON", BS_PUSHBUTTON, 0}, Made{"check", "button", BS_AUTOCHECKBOX, 0},
                        Made{"edit", "EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
                        Made{"bordered edit", "edit", ES_MULTILINE | WS_BORDER, 0},
                        Made{"label", "STATIC", SS_LEFT, 0},
                        Made{"list", "LISTBOX", LBS_NOTIFY | WS_VSCROLL, WS_EX_CLIENTEDGE},
                        Made{"bordered list", "ListBox", WS_BORDER | WS_VSCROLL, 0},
                        Made{"scroll bar", "SCROLLBAR", SBS_VERT, 0},
                        Made{"window with scroll bar", cls, WS_VSCROLL, WS_EX_CLIENTEDGE},
                        Made{"bordered window with scroll bar", cls, WS_VSCROLL | WS_BORDER, 0}}) {
    HWND w = make(m.name, m.asked, WS_CHILD | WS_VISIBLE | m.style, 10, y, 120, 30, top, m.ex_style);
    y += 32;
    const std::string name = m.name;
    fact(name + " class name", class_name(w));
    fact(name + " WS_BORDER kept", (GetWindowLongA(w, GWL_STYLE) & WS_BORDER) != 0);
    // A window's own scroll bar is SM_CXVSCROLL wide, whatever that is; an
    // empty list box hides its bar.
    const int bar = m.asked == cls ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    fact(name + (bar ? " insets less the scroll bar" : " insets"), insets(w, bar));
  }
  fact("SM_CXEDGE", GetSystemMetrics(SM_CXEDGE));
  fact("SM_CXBORDER", GetSystemMetrics(SM_CXBORDER));
  pump();

  HWND push = make("push", "BUTTON", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 150, 10, 100, 30, top, 0, "Push");
  pump();
  RECT r{};
  GetWindowRect(push, &r);
  mouse_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  button(true);
  pump();
  const std::string pushed = face(push);
  button(false);
  pump();
  fact("push face pushed differs from released", pushed != face(push));
  fact("push face at BN_CLICKED is the released one", face_at_click == face(push));
  DestroyWindow(top);
  return 0;
}
