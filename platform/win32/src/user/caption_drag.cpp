#include "user/caption_drag.h"

#include <functional>

#include "user/frame_metrics.h"
#include "user/nonclient_paint.h"
#include "user/paint_geometry.h"

namespace w32::paint {
namespace {

struct TrackResult {
  bool released = false;  // the button came up; false when cancelled or the capture was lost
  POINT last{};           // screen pixels
};

// Takes the capture and runs the messages until the left button comes up,
// handing every mouse position (screen pixels) to moved. Other messages are
// dispatched as usual, so windows keep painting meanwhile.
TrackResult track_mouse(HWND window, POINT press, const std::function<void(POINT)>& moved) {
  TrackResult result{false, press};
  SetCapture(window);
  MSG msg;
  for (;;) {
    if (GetCapture() != window) break;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!(GetAsyncKeyState(VK_LBUTTON) & 0x8000)) break;
      WaitMessage();
      continue;
    }
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
      result.last = msg.pt;
      moved(msg.pt);
      if (msg.message == WM_LBUTTONUP) {
        result.released = true;
        break;
      }
      continue;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) break;
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  if (GetCapture() == window) ReleaseCapture();
  return result;
}

void move_to(HWND window, const RECT& start, int dx, int dy) {
  RECT moving = start;
  OffsetRect(&moving, dx, dy);
  SendMessageA(window, WM_MOVING, 0, reinterpret_cast<LPARAM>(&moving));
  SetWindowPos(window, nullptr, moving.left, moving.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT close_button_on_screen(const Window& window) {
  return offset_rect(frame::close_button_rect(box_of(window.rect), window.style, window.ex_style), window_origin(window));
}

}  // namespace

void run_move_loop(HWND handle, POINT press) {
  const Window* window = window_from_handle(handle);
  if (!window) return;
  // In the parent's client pixels, where SetWindowPos takes them; a move is
  // the same distance there as on the screen.
  const RECT start = window->rect;
  SendMessageA(handle, WM_ENTERSIZEMOVE, 0, 0);
  TrackResult result = track_mouse(handle, press, [&](POINT p) {
    if (window_from_handle(handle)) move_to(handle, start, p.x - press.x, p.y - press.y);
  });
  if (!window_from_handle(handle)) return;
  if (!result.released) move_to(handle, start, 0, 0);
  SendMessageA(handle, WM_EXITSIZEMOVE, 0, 0);
}

void track_close_button(HWND handle) {
  Window* window = window_from_handle(handle);
  if (!window) return;
  bool pushed = true;
  paint_nonclient(*window, CloseButton::pushed);
  POINT press{};
  GetCursorPos(&press);
  TrackResult result = track_mouse(handle, press, [&](POINT p) {
    Window* w = window_from_handle(handle);
    if (!w) return;
    const RECT button = close_button_on_screen(*w);
    const bool over = PtInRect(&button, p);
    if (over == pushed) return;
    pushed = over;
    paint_nonclient(*w, over ? CloseButton::pushed : CloseButton::up);
  });
  if (!(window = window_from_handle(handle))) return;
  if (pushed) paint_nonclient(*window, CloseButton::up);
  if (result.released && pushed)
    SendMessageA(handle, WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(result.last.x, result.last.y));
}

}  // namespace w32::paint
