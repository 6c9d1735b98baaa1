// Small parts of the mouse API: drag detection and beeps.
#include "common/platform.h"

using namespace w32;

// Captures the mouse and follows it until it leaves the drag rectangle
// around pt (TRUE) or the left button comes up or Escape is pressed (FALSE).
// Other messages stay in the queue.
BOOL WINAPI DragDetect(HWND hwnd, POINT pt) {
  ensure_booted();
  if (!IsWindow(hwnd)) return FALSE;
  int dx = GetSystemMetrics(SM_CXDRAG) / 2, dy = GetSystemMetrics(SM_CYDRAG) / 2;
  RECT still{pt.x - dx, pt.y - dy, pt.x + dx + 1, pt.y + dy + 1};
  SetCapture(hwnd);
  MSG msg;
  for (;;) {
    while (PeekMessageA(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE) ||
           PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
      bool dragged = msg.message == WM_MOUSEMOVE && !PtInRect(&still, msg.pt);
      bool ended = msg.message == WM_LBUTTONUP || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE);
      if (dragged || ended || !IsWindow(hwnd)) {
        if (GetCapture() == hwnd) ReleaseCapture();
        return dragged;
      }
    }
    WaitMessage();
  }
}

BOOL WINAPI MessageBeep(UINT) { return TRUE; }
