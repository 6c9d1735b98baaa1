/*
 * Opens a visible parent window for each test and turns screen-level mouse and keyboard input into
 * messages the tests can check. Input goes out through SendInput, pump() dispatches what it
 * produced, and parent_proc logs the notifications before any hook or default handling sees them.
 * Tests then read the log through notices() and commands(), or read the screen through pixel().
 * The log and the hook are static because a window procedure has no test object, so TearDown must
 * empty both before the next test.
 */
#include "controls_fixture.h"

#include "support/boot.h"
#include "win32_host.h"

namespace controls_test {

std::vector<Notice> ControlsTest::log_;
std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)> ControlsTest::parent_hook_;

namespace {

constexpr char kParentClass[] = "ControlsTestParent";

// Absolute mouse input runs over 65536 steps per axis, and the division rounds up so that scaling
// back down lands on the same pixel. On an 800-pixel-wide screen, x = 1 gives 81.92, sent as 82,
// which maps back to 1; 81 would map to 0.
void send_mouse(POINT p, DWORD flags) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = static_cast<LONG>((p.x * 65536 + width - 1) / width);
  input.mi.dy = static_cast<LONG>((p.y * 65536 + height - 1) / height);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
  SendInput(1, &input, sizeof input);
}

void send_key(WORD vk, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

}  // namespace

void ControlsTest::SetUp() {
  testing_support::boot_headless();
  WNDCLASSA cls{};
  cls.lpfnWndProc = parent_proc;
  cls.lpszClassName = kParentClass;
  cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  cls.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  // Registration returns 0 if the class name is already taken, so a class left over from an
  // earlier test stops this one here.
  ASSERT_NE(RegisterClassA(&cls), 0);
  parent_ = CreateWindowExA(0, kParentClass, "Controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 500, 400, nullptr,
                            nullptr, nullptr, nullptr);
  ASSERT_NE(parent_, nullptr);
  pump();
  // Counted after the parent has handled its first messages, so whatever it holds by then belongs
  // to the baseline TearDown compares with.
  gdi_objects_ = Win32HostCount(WIN32_COUNT_GDI_OBJECTS);
}

void ControlsTest::TearDown() {
  // The hook goes first, since destroying the parent still sends messages and a hook may refer to
  // locals of a finished test body.
  parent_hook_ = nullptr;
  if (IsWindow(parent_)) DestroyWindow(parent_);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), 0) << "every window went with the parent";
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_GDI_OBJECTS), gdi_objects_) << "drawing leaves no GDI object behind";
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_DCS), 0);
  log_.clear();
}

LRESULT CALLBACK ControlsTest::parent_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
    case WM_VSCROLL:
    case WM_HSCROLL:
      // Scroll messages and WM_COMMAND pack two words into wParam alike: the low word is the
      // scroll code or control id, the high word the position or notification code.
      log_.push_back(Notice{message, LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam)});
      break;
    case WM_ENABLE:
    case WM_LBUTTONDOWN:
      log_.push_back(Notice{message, static_cast<WORD>(wparam), 0, hwnd});
      break;
    default:
      break;
  }
  LRESULT answer = 0;
  // The message is already logged here, so a hook that answers it does not hide it from notices().
  if (parent_hook_ && parent_hook_(hwnd, message, wparam, lparam, &answer)) return answer;
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

HWND ControlsTest::create(const char* cls, const char* text, DWORD style, RECT r, int id, DWORD ex_style) {
  // The rectangle holds edges while the call wants a size, and for a child window the menu
  // argument carries the control id.
  HWND hwnd = CreateWindowExA(ex_style, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, parent_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                              nullptr);
  EXPECT_NE(hwnd, nullptr) << cls;
  pump();
  return hwnd;
}

void ControlsTest::pump() {
  MSG msg;
  // The limit ends the loop even if a window never validates itself and so keeps producing
  // WM_PAINT.
  for (int i = 0; i < 100000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

POINT ControlsTest::screen(HWND hwnd, int x, int y) {
  POINT p{x, y};
  ClientToScreen(hwnd, &p);
  return p;
}

POINT ControlsTest::centre(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void ControlsTest::move(POINT p) {
  send_mouse(p, 0);
  pump();
}

void ControlsTest::press(POINT p) {
  send_mouse(p, MOUSEEVENTF_LEFTDOWN);
  pump();
}

void ControlsTest::release(POINT p) {
  send_mouse(p, MOUSEEVENTF_LEFTUP);
  pump();
}

void ControlsTest::click(POINT p) {
  press(p);
  release(p);
}

void ControlsTest::key_down(WORD vk) {
  send_key(vk, 0);
  pump();
}

void ControlsTest::key_up(WORD vk) {
  send_key(vk, KEYEVENTF_KEYUP);
  pump();
}

void ControlsTest::key(WORD vk) {
  key_down(vk);
  key_up(vk);
}

void ControlsTest::shift_key(WORD vk) {
  key_down(VK_SHIFT);
  key(vk);
  key_up(VK_SHIFT);
}

void ControlsTest::type(const std::string& text) {
  for (char c : text) {
    if (c >= 'a' && c <= 'z') {
      // Letter keys are numbered by their capitals, so 'c' becomes 'A' + 2, the C key; digits and
      // the space match their own character codes.
      key(static_cast<WORD>('A' + (c - 'a')));
    } else if ((c >= '0' && c <= '9') || c == ' ') {
      key(static_cast<WORD>(c));
    } else {
      ADD_FAILURE() << "no key for '" << c << "'";
    }
  }
}

COLORREF ControlsTest::pixel(POINT p) {
  HDC dc = GetDC(nullptr);
  COLORREF c = GetPixel(dc, p.x, p.y);
  // TearDown expects no device context to be outstanding, so each read gives its own back.
  ReleaseDC(nullptr, dc);
  return c;
}

bool ControlsTest::is_track(POINT p) {
  COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF a = pixel(p), b = pixel(POINT{p.x + 1, p.y}), c = pixel(POINT{p.x, p.y + 1});
  // Either colour may fall on p, but its right and lower neighbours must both show the other one,
  // which a plain area cannot satisfy.
  return (a == face && b == light && c == light) || (a == light && b == face && c == face);
}

std::string ControlsTest::text_of(HWND hwnd) {
  char buffer[512] = {};
  GetWindowTextA(hwnd, buffer, sizeof buffer);
  return buffer;
}

std::vector<Notice> ControlsTest::notices(UINT message) {
  std::vector<Notice> out;
  for (const Notice& n : log_) {
    if (n.message == message) out.push_back(n);
  }
  return out;
}

int ControlsTest::commands(WORD code, HWND from) {
  int n = 0;
  for (const Notice& notice : notices(WM_COMMAND)) {
    // Different control classes reuse the same code numbers, so the sender has to match as well.
    if (notice.code_or_pos == code && notice.from == from) ++n;
  }
  return n;
}

}  // namespace controls_test
