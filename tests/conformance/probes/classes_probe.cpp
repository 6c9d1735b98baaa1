// Class styles and what goes with them: the styles of the system's control
// classes, a CS_OWNDC window's DC that keeps its attributes, and the class of
// the message box's window.
#include "probe.h"

using namespace probe;

namespace {

std::string box_class = "not found";
std::string box_style;

// MessageBoxA does not return until its box is closed, so this runs from the box's own message
// loop while main waits in that call.
void CALLBACK find_box(HWND, UINT, UINT_PTR timer, DWORD) {
  // A thread timer repeats until it is killed, and its id is known only from this argument, since
  // main drops what SetTimer returns.
  KillTimer(nullptr, timer);
  HWND box = FindWindowA(nullptr, "Probe box");
  if (!box) return;
  char name[64] = "";
  GetClassNameA(box, name, sizeof name);
  box_class = name;
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the whole mask is compared; a window with
  // a border alone would give a non-zero AND as well.
  box_style = (GetWindowLongA(box, GWL_STYLE) & WS_CAPTION) == WS_CAPTION ? "captioned" : "no caption";
  // Answering OK ends the box's loop and lets main go on to report what was noted here.
  PostMessageA(box, WM_COMMAND, IDOK, 0);
}

}  // namespace

int main() {
  for (const char* name : {"Button", "Edit", "Static", "ListBox", "ScrollBar"}) {
    WNDCLASSA cls{};
    GetClassInfoA(nullptr, name, &cls);
    // Only these bits are reported; others in the class style, such as CS_GLOBALCLASS, are masked
    // off.
    const UINT drawing = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC | CS_CLASSDC | CS_PARENTDC;
    fact(std::string("class style of ") + name, hex(cls.style & drawing));
  }

  const char* own = register_class("ProbeOwnDc", CS_OWNDC);
  const char* plain = register_class("ProbeCacheDc");
  for (const char* cls : {own, plain}) {
    HWND window = make("window", cls, WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    pump();
    const std::string which = cls == own ? "CS_OWNDC" : "no CS_OWNDC";
    HDC first = GetDC(window);
    // Neither value is a fresh DC's default (black text, OPAQUE), so the facts below can tell kept
    // attributes from reset ones.
    SetTextColor(first, RGB(10, 20, 30));
    SetBkMode(first, TRANSPARENT);
    fact(which + ": ReleaseDC", ReleaseDC(window, first));
    HDC second = GetDC(window);
    // A cache DC may come back under the same handle, reset.
    if (cls == own) fact(which + ": the same DC again", first == second);
    fact(which + ": text colour kept", hex(GetTextColor(second)));
    fact(which + ": background mode kept", GetBkMode(second) == TRANSPARENT);
    ReleaseDC(window, second);
    PAINTSTRUCT ps;
    InvalidateRect(window, nullptr, TRUE);
    HDC painting = BeginPaint(window, &ps);
    if (cls == own) fact(which + ": BeginPaint gives that DC", painting == second);
    fact(which + ": text colour in BeginPaint", hex(GetTextColor(painting)));
    EndPaint(window, &ps);
    DestroyWindow(window);
    pump();
  }

  SetTimer(nullptr, 0, 100, find_box);
  MessageBoxA(nullptr, "Which class?", "Probe box", MB_OK);
  fact("message box class", box_class);
  fact("message box caption", box_style);
  return 0;
}
