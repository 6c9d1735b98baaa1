// Small parts of the mouse API: drag detection and beeps.
#include "common/platform.h"
#include "user/input_state.h"

using namespace w32;

// True when the cursor has already left the drag rectangle around pt with the
// left button down; input still waiting in the queue stays there.
BOOL WINAPI DragDetect(HWND, POINT pt) {
  ensure_booted();
  POINT now = input::cursor();
  int dx = GetSystemMetrics(SM_CXDRAG) / 2, dy = GetSystemMetrics(SM_CYDRAG) / 2;
  bool outside = now.x < pt.x - dx || now.x > pt.x + dx || now.y < pt.y - dy || now.y > pt.y + dy;
  return input::is_down_now(VK_LBUTTON) && outside;
}

BOOL WINAPI MessageBeep(UINT) { return TRUE; }
