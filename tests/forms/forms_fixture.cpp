/*
 * Puts user input and forms at a test's disposal: the helpers turn screen pixels and virtual keys
 * into SendInput events, then pump the queue so that the form's handlers see them. SetUp boots the
 * headless host, make_form builds the form that the fixture owns, and the test itself shows it.
 * Clicks also move the host's clock forward, as the spacing in time decides whether two presses
 * make a double-click.
 */
#include "forms_fixture.h"

#include <cctype>

#include "support/boot.h"
#include "win32_host.h"

namespace forms_test {

namespace {

// Queues without pumping, so that a caller can line up several events. On a screen 1024 wide, x =
// 100 becomes (6553600 + 32768) / 1024 = 6432, which scales back to 100.5 and so falls inside
// pixel 100. The 64-bit operands keep the product from overflowing a LONG.
void queue_mouse(POINT screen, DWORD flags) {
  const long long width = GetSystemMetrics(SM_CXSCREEN);
  const long long height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Normalised to 0..65535, at the centre of the pixel.
  input.mi.dx = static_cast<LONG>((screen.x * 65536LL + 32768) / width);
  input.mi.dy = static_cast<LONG>((screen.y * 65536LL + 32768) / height);
  // Move and button travel in one event, so a press lands on the point without a move before it.
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof(INPUT));
}

void send_mouse(POINT screen, DWORD flags) {
  queue_mouse(screen, flags);
  pump();
}

// Leaves the pumping to the caller, so key can queue press and release together.
void send_key(WORD virtual_key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtual_key;
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof(INPUT));
}

}  // namespace

void FormsTest::SetUp() { testing_support::boot_headless(); }

void FormsTest::TearDown() {
  // The form goes before the last pump, so that messages left by its destruction are not met by
  // the next test.
  form_.reset();
  pump();
}

// Replaces the form of an earlier call, so the returned reference holds until the next make_form
// or TearDown. Settings are in twips, 15 to a pixel: the origin of 100 pixels is passed as 1500.
TestForm& FormsTest::make_form(std::function<void(TestForm&)> describe) {
  form_ = std::make_unique<TestForm>(forms::FormSettings{.name = "TestForm",
                                                     .caption = "Test",
                                                     .left = kClientOrigin.x * 15,
                                                     .top = kClientOrigin.y * 15,
                                                     .width = 400 * 15,
                                                     .height = 300 * 15,
                                                     .start_up_position = forms::StartUpPosition::manual});
  form_->describe = std::move(describe);
  return *form_;
}

void pump() { forms::do_events(); }

POINT screen_point(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  return point;
}

POINT centre_of(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return screen_point(window, client.right / 2, client.bottom / 2);
}

void mouse_move(POINT screen) { send_mouse(screen, 0); }
void mouse_down(POINT screen) { send_mouse(screen, MOUSEEVENTF_LEFTDOWN); }
void mouse_up(POINT screen) { send_mouse(screen, MOUSEEVENTF_LEFTUP); }

void click(POINT screen) {
  // Both queued before either is taken, as a loop that tracks the press (a
  // scroll bar arrow) wants the release waiting.
  queue_mouse(screen, MOUSEEVENTF_LEFTDOWN);
  queue_mouse(screen, MOUSEEVENTF_LEFTUP);
  pump();
  // Far apart in time from the next click, so no double-click comes of it.
  Win32HostAdvanceClock(1000);
}

// The presses are 50 ms apart, well inside the usual double-click time of 500 ms; the last second
// keeps a later click from joining them.
void double_click(POINT screen) {
  mouse_down(screen);
  mouse_up(screen);
  Win32HostAdvanceClock(50);
  mouse_down(screen);
  mouse_up(screen);
  Win32HostAdvanceClock(1000);
}

void key(WORD virtual_key) {
  send_key(virtual_key, 0);
  send_key(virtual_key, KEYEVENTF_KEYUP);
  pump();
}

void type(std::string_view text) {
  // The virtual keys of letters are the capitals; unshifted they type lower case.
  for (char c : text) key(static_cast<WORD>(c == ' ' ? VK_SPACE : std::toupper(static_cast<unsigned char>(c))));
}

COLORREF screen_pixel(POINT screen) {
  HDC screen_dc = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen_dc, screen.x, screen.y);
  ReleaseDC(nullptr, screen_dc);
  return colour;
}

}  // namespace forms_test
