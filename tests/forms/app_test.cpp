// The application's helpers: DoEvents, MsgBox, the time of day.
#include <string>
#include <vector>

#include "forms_fixture.h"
#include "win32_host.h"

namespace forms_test {
namespace {

class App : public FormsTest {};

TEST_F(App, DoEventsDispatchesEveryWaitingMessageThenReturns) {
  make_form();
  form_->show();
  std::vector<int> seen;
  // Only a lambda without captures converts to a plain window procedure, so this one reaches the
  // test's vector through statics.
  static std::vector<int>* log = nullptr;
  log = &seen;
  static WNDPROC previous = nullptr;
  previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      form_->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == WM_USER) log->push_back(static_cast<int>(wp));
        return CallWindowProcA(previous, w, m, wp, lp);
      })));
  for (int i = 0; i < 3; ++i) PostMessageA(form_->hwnd(), WM_USER, static_cast<WPARAM>(i), 0);
  forms::do_events();
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE));
  // Put back before seen goes out of scope, as the procedure would otherwise write through a
  // dangling pointer.
  SetWindowLongPtrA(form_->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
}

TEST_F(App, DoEventsLeavesAQuitForTheOuterLoop) {
  // The exit code travels in wParam, so the 7 must still be there for whoever reads the queue
  // next; if DoEvents swallowed the quit, an outer message loop would not end.
  PostQuitMessage(7);
  forms::do_events();
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(App, MsgBoxShowsTheTitleAndReturnsTheButton) {
  make_form();
  form_->show();
  forms::set_app_title("Brisquel Test");
  static std::string caption;
  static HWND owner = nullptr;
  // Read the box while it is up, then dismiss it with Enter.
  SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT_PTR id, DWORD) {
    // A timer repeats until killed, and one without a window is known only by the number the
    // system gave it, passed in here.
    KillTimer(nullptr, id);
    HWND box = GetActiveWindow();
    char text[64] = {};
    GetWindowTextA(box, text, sizeof text);
    caption = text;
    owner = GetWindow(box, GW_OWNER);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = VK_RETURN;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
  });
  // Makes the 1 ms timer due beforehand. Its callback runs once the box's own message loop
  // dispatches it, since msg_box does not return until the box is closed.
  Win32HostAdvanceClock(10);
  EXPECT_EQ(forms::msg_box("D"), IDOK);
  EXPECT_EQ(caption, "Brisquel Test");
  EXPECT_EQ(owner, form_->hwnd());
}

TEST_F(App, TimeOfDayIsTheSystemsTimeFormat) {
  char expected[80];
  // The returned length counts the closing null, so more than 1 means real text.
  ASSERT_GT(GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, expected, sizeof expected), 1);
  const std::string text = forms::time_of_day_text();
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text, expected);
  EXPECT_NE(text.find(':'), std::string::npos);
}

TEST_F(App, TheInstanceIsTheProgramsModule) { EXPECT_EQ(forms::app_instance(), GetModuleHandleA(nullptr)); }

}  // namespace
}  // namespace forms_test
