/*
 * Creates test windows, records every message they receive and reads the result back from the
 * screen. create() passes a colour to the window procedure, which logs a message, offers it to the
 * test's handler and otherwise paints or falls back to DefWindowProcA. The colours, handlers and
 * log are static because that procedure is a plain callback without a fixture object, so TearDown
 * has to empty them between tests. Tests usually create windows, pump until the queue is empty,
 * clear the log, act, and then look at pixels, counts or update rectangles.
 */
#include "paint_fixture.h"

#include <algorithm>

#include "support/boot.h"
#include "win32_host.h"

namespace paint_test {

std::map<HWND, COLORREF> PaintTest::colours_;
std::map<HWND, Handler> PaintTest::handlers_;
std::vector<Logged> PaintTest::log_;

namespace {

constexpr char kClassName[] = "PaintTestWindow";
// Carries the colour into messages that arrive inside CreateWindowExA, before create() has a
// handle to store it under.
COLORREF pending_colour = 0;

void send_mouse(int x, int y, DWORD flags) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // The smallest normalised value that lands on the pixel.
  input.mi.dx = static_cast<LONG>((x * 65536 + width - 1) / width);
  // Rounding up matters: on a 1000 pixel axis, pixel 1 gives (65536 + 999) / 1000 = 66, and 66 *
  // 1000 / 65536 is 1 again, while 65 would fall back to pixel 0.
  input.mi.dy = static_cast<LONG>((y * 65536 + height - 1) / height);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
  SendInput(1, &input, sizeof input);
}

}  // namespace

void PaintTest::SetUp() {
  testing_support::boot_headless();
  WNDCLASSA cls{};
  cls.lpfnWndProc = procedure;
  cls.lpszClassName = kClassName;
  cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // The class has no background brush, so the default erase paints nothing and colour comes from
  // the WM_PAINT fill. Registering a name still in use returns 0, so each test needs the name to
  // be free.
  ASSERT_NE(RegisterClassA(&cls), 0);
}

void PaintTest::TearDown() {
  colours_.clear();
  // Handlers often capture a test's locals by reference, so they must not outlive it.
  handlers_.clear();
  log_.clear();
}

HWND PaintTest::create(DWORD style, RECT rect, COLORREF colour, HWND parent, DWORD ex_style) {
  // A window shown at creation paints before CreateWindowExA returns.
  pending_colour = colour;
  HWND hwnd = CreateWindowExA(ex_style, kClassName, "Paint test", style, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
  colours_[hwnd] = colour;
  return hwnd;
}

LRESULT CALLBACK PaintTest::procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Logged ahead of the handler, so that count() and only() also see messages a handler answers
  // itself.
  log_.push_back(Logged{hwnd, message, wparam});
  if (!colours_.count(hwnd)) colours_[hwnd] = pending_colour;
  // The handler runs from inside the map, so it must not call handle() for its own window, which
  // would replace the function being executed.
  if (auto it = handlers_.find(hwnd); it != handlers_.end())
    if (std::optional<LRESULT> answer = it->second(hwnd, message, wparam, lparam)) return *answer;
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    fill(dc, ps.rcPaint, colours_[hwnd]);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

void PaintTest::pump() {
  MSG msg;
  // A window whose handler leaves its region invalid keeps getting WM_PAINT, so the limit stops a
  // loop that might otherwise not end.
  for (int i = 0; i < 100000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

int PaintTest::count(HWND hwnd, UINT message) const {
  return static_cast<int>(
      std::count_if(log_.begin(), log_.end(), [&](const Logged& l) { return l.hwnd == hwnd && l.message == message; }));
}

std::vector<Logged> PaintTest::only(std::vector<UINT> messages) const {
  std::vector<Logged> out;
  for (const Logged& l : log_)
    if (std::find(messages.begin(), messages.end(), l.message) != messages.end()) out.push_back(l);
  return out;
}

COLORREF PaintTest::pixel(int x, int y) {
  // The screen DC shows what is visible at that point, whichever window drew it.
  HDC dc = GetDC(nullptr);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(nullptr, dc);
  return colour;
}

void PaintTest::mouse_move(int x, int y) { send_mouse(x, y, 0); }
void PaintTest::mouse_down(int x, int y) { send_mouse(x, y, MOUSEEVENTF_LEFTDOWN); }
void PaintTest::mouse_up(int x, int y) { send_mouse(x, y, MOUSEEVENTF_LEFTUP); }

void fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void fill_client(HWND hwnd, COLORREF colour) {
  RECT client;
  GetClientRect(hwnd, &client);
  fill_rect(hwnd, client, colour);
}

void fill_rect(HWND hwnd, RECT rect, COLORREF colour) {
  HDC dc = GetDC(hwnd);
  fill(dc, rect, colour);
  ReleaseDC(hwnd, dc);
}

std::string text(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

std::string update_rect(HWND hwnd) {
  RECT r{};
  // FALSE asks without triggering an erase, so looking at the region does not change it.
  return GetUpdateRect(hwnd, &r, FALSE) ? text(r) : "none";
}

}  // namespace paint_test
