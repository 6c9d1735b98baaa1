// Shortcut menus driven from inside TrackPopupMenu's own loop: a click on an
// item, the right button, a press outside, a grayed item, the highlight that
// follows the mouse, the menu kept on the screen and the screen left as it was.
#include <vector>

#include "controls_fixture.h"
#include "win32_host.h"

namespace controls_test {
namespace {

// Opens a popup menu in TrackPopupMenu, which blocks, and works it from the parent window's hook.
// while_shown posts kDrive and arms the hook before track is called; the menu's loop dispatches
// that message, the hook queues input with send or send_key, and the same loop consumes it. Once
// the menu closes, track returns the chosen id or 0. The arming has to come first, because nothing
// after track runs while the menu is up.
constexpr UINT kDrive = WM_APP + 2;

// Input only: the menu's loop, not a pump of the test, takes it.
void send(POINT p, DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute input spans 0..65535 across the screen, and rounding up keeps the pixel when the
  // value is scaled back and truncated. On a screen 1000 wide, x = 100 gives 6554, which maps back
  // to 100; rounding down would give 6553 and pixel 99.
  input.mi.dx = (p.x * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) / GetSystemMetrics(SM_CXSCREEN);
  input.mi.dy = (p.y * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) / GetSystemMetrics(SM_CYSCREEN);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
  SendInput(1, &input, sizeof input);
}

void send_key(WORD vk) {
  INPUT input[2]{};
  for (INPUT& i : input) {
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = vk;
  }
  // Both entries are filled as presses, so this flag is what turns the second into the release.
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof input[0]);
}

class MenuTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    menu_ = CreatePopupMenu();
    // Ids start at 1 while item_centre counts rows from 0, so row 1 answers with id 2.
    AppendMenuA(menu_, MF_STRING, 1, "One");
    AppendMenuA(menu_, MF_STRING, 2, "Two");
    AppendMenuA(menu_, MF_STRING | MF_GRAYED, 3, "Three");
  }
  void TearDown() override {
    DestroyMenu(menu_);
    ControlsTest::TearDown();
  }

  // Runs action once the menu is up, with its window.
  void while_shown(std::function<void(HWND menu)> action) {
    // Posted rather than sent: a sent message would be handled at once, before the menu exists.
    // The hook may be set after the post because nothing is dispatched until a message loop runs.
    PostMessageA(parent_, kDrive, 0, 0);
    parent_hook_ = [action](HWND, UINT message, WPARAM, LPARAM, LRESULT*) {
      if (message != kDrive) return false;
      action(FindWindowA("#32768", nullptr));
      return true;
    };
  }

  // The centre of item i (screen pixels): three rows of one height inside a
  // frame of 3 pixels.
  static POINT item_centre(HWND menu, int i) {
    RECT frame{};
    GetWindowRect(menu, &frame);
    // The 6 is the frame's 3 pixels above and below. A window 66 high has rows of 20, so the
    // centre of item 1 is 3 + 20 + 10 = 33 below its top.
    const LONG row = (frame.bottom - frame.top - 6) / 3;
    return POINT{(frame.left + frame.right) / 2, frame.top + 3 + row * i + row / 2};
  }

  // With TPM_RETURNCMD the result is the item's id rather than a success flag, and 0 means that
  // nothing was chosen.
  int track(UINT flags = TPM_RETURNCMD, POINT at = {100, 100}) {
    return TrackPopupMenu(menu_, flags, at.x, at.y, 0, parent_, nullptr);
  }

  HMENU menu_ = nullptr;
};

TEST_F(MenuTest, AClickOnAnItemChoosesIt) {
  while_shown([](HWND menu) {
    send(item_centre(menu, 1), MOUSEEVENTF_LEFTDOWN);
    send(item_centre(menu, 1), MOUSEEVENTF_LEFTUP);
  });
  EXPECT_EQ(track(), 2);
  EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

TEST_F(MenuTest, TheRightButtonChoosesOnlyWithTpmRightButton) {
  while_shown([](HWND menu) {
    send(item_centre(menu, 0), MOUSEEVENTF_RIGHTDOWN);
    send(item_centre(menu, 0), MOUSEEVENTF_RIGHTUP);
  });
  EXPECT_EQ(track(TPM_RETURNCMD | TPM_RIGHTBUTTON), 1);
  while_shown([](HWND menu) {
    send(item_centre(menu, 0), MOUSEEVENTF_RIGHTUP);
    // Escape ends the loop, which the release alone must not do; without it track would wait on.
    send_key(VK_ESCAPE);
  });
  EXPECT_EQ(track(), 0);
}

TEST_F(MenuTest, APressOutsideDismissesItAndReachesNoWindow) {
  RECT owner{};
  GetWindowRect(parent_, &owner);
  // A point inside the owner window, so a press that got past the menu would have a window to land
  // on.
  const POINT outside{owner.left + 5, owner.bottom - 5};
  forget_notices();
  while_shown([&](HWND) {
    send(outside, MOUSEEVENTF_LEFTDOWN);
    send(outside, MOUSEEVENTF_LEFTUP);
  });
  EXPECT_EQ(track(TPM_RETURNCMD, POINT{owner.right - 120, owner.top + 10}), 0);
  pump();
  EXPECT_EQ(notices(WM_LBUTTONDOWN).size(), 0u);
}

TEST_F(MenuTest, AGrayedItemIsNotChosen) {
  while_shown([](HWND menu) {
    send(item_centre(menu, 2), MOUSEEVENTF_LEFTDOWN);
    send(item_centre(menu, 2), MOUSEEVENTF_LEFTUP);
    // A click on a grayed item leaves the menu open, so the key has to close it.
    send_key(VK_ESCAPE);
  });
  EXPECT_EQ(track(), 0);
}

TEST_F(MenuTest, TheItemUnderTheMouseIsHighlighted) {
  COLORREF hot = 0, cold = 0;
  while_shown([&](HWND menu) {
    const POINT one = item_centre(menu, 0);
    send(one, 0);
    // A timer comes after the input before it is taken.
    SetTimer(parent_, kDrive, 10, nullptr);
    // menu and one are copied because the outer lambda has returned by the time the timer fires;
    // hot and cold live in the test, which is still inside track.
    parent_hook_ = [&, menu, one](HWND window, UINT message, WPARAM, LPARAM, LRESULT*) {
      if (message != WM_TIMER) return false;
      KillTimer(window, kDrive);
      // Paints a pending highlight now, so that the pixels read below are up to date.
      UpdateWindow(menu);
      HDC dc = GetDC(nullptr);
      hot = GetPixel(dc, one.x - 30, one.y);
      cold = GetPixel(dc, one.x - 30, item_centre(menu, 1).y);
      ReleaseDC(nullptr, dc);
      send_key(VK_ESCAPE);
      return true;
    };
  });
  track();
  EXPECT_EQ(hot, GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(cold, GetSysColor(COLOR_MENU));
}

TEST_F(MenuTest, ItStaysOnTheScreenAndLeavesItAsItWas) {
  pump();
  int width = 0, height = 0;
  const DWORD* pixels = Win32HostScreenPixels(&width, &height);
  // A copy, since the host's pixels change as the menu is drawn.
  const std::vector<DWORD> before(pixels, pixels + static_cast<size_t>(width) * height);
  RECT shown{};
  while_shown([&](HWND menu) {
    GetWindowRect(menu, &shown);
    send_key(VK_ESCAPE);
  });
  // Five pixels from the corner leave no room for the menu, so it has to be moved to fit.
  EXPECT_EQ(track(TPM_RETURNCMD, POINT{width - 5, height - 5}), 0);
  EXPECT_LE(shown.right, width);
  EXPECT_LE(shown.bottom, height);
  // Without this, a rectangle still all zeros would pass the two checks above.
  EXPECT_GT(shown.right - shown.left, 0);
  pump();
  pixels = Win32HostScreenPixels(&width, &height);
  EXPECT_EQ(std::vector<DWORD>(pixels, pixels + static_cast<size_t>(width) * height), before);
}

TEST_F(MenuTest, BadHandlesFail) {
  EXPECT_EQ(TrackPopupMenu(nullptr, TPM_RETURNCMD, 0, 0, 0, parent_, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
  EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), 0);
  // MF_POPUP makes the third argument a submenu handle; 9 is not one, so nothing is appended and
  // the count stays at 3.
  EXPECT_EQ(AppendMenuA(menu_, MF_POPUP, 9, "Sub"), 0);
  EXPECT_EQ(GetMenuItemCount(menu_), 3);
}

}  // namespace
}  // namespace controls_test
