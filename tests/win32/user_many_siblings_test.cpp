// A form with 10,000 children, moved, raised, lowered, shown, hidden,
// destroyed and replaced at random (seeded): after each step the visible
// regions of the windows it touched and of a few others, and from time to
// time the whole screen, are what the simple way says, walking every
// sibling: a region is the window's rectangle less every shown sibling
// above it, and the screen is every window painted from the bottom up.
#include <array>
#include <random>
#include <vector>

#include "gdi/region.h"
#include "user/visible_region.h"
#include "user/window.h"
#include "user_fixture.h"

namespace testing_support {
namespace {

// A region's rectangles, so that two regions compare and print.
std::vector<std::array<LONG, 4>> boxes(const w32::Region& region) {
  std::vector<std::array<LONG, 4>> out;
  for (const RECT& r : region.rects()) out.push_back({r.left, r.top, r.right, r.bottom});
  return out;
}

constexpr int kSiblings = 10000;
constexpr int kScreenWidth = 1024, kScreenHeight = 768;

// Each window paints what is invalid in the colour kept in its user data.
LRESULT CALLBACK colour_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_ERASEBKGND) return 1;
  if (message != WM_PAINT) return DefWindowProcA(hwnd, message, wparam, lparam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const auto pixel = static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  HBRUSH brush = CreateSolidBrush(RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF));
  FillRect(dc, &ps.rcPaint, brush);
  DeleteObject(brush);
  EndPaint(hwnd, &ps);
  return 0;
}

class ManySiblingsTest : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    WNDCLASSA wc{};
    wc.lpfnWndProc = colour_proc;
    wc.lpszClassName = "Colour";
    ASSERT_TRUE(RegisterClassA(&wc));
  }

  HWND make(DWORD style, RECT r, HWND parent) {
    HWND hwnd = CreateWindowExA(0, "Colour", "", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                                nullptr, nullptr, nullptr);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(++colours_ * 0x9E3779u & 0xFFFFFF));
    InvalidateRect(hwnd, nullptr, FALSE);
    return hwnd;
  }

  static RECT rect_of(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
  }
  static bool shown(HWND hwnd) { return GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE; }

  // A child's window area as the simple way has it: inside the form's client
  // area and the screen, less each shown sibling above it and the popup when
  // that lies above the form.
  w32::Region expected_region(HWND child) const {
    if (!IsWindowVisible(child)) return w32::Region();
    w32::Region region(rect_of(child));
    region.intersect(RECT{0, 0, kScreenWidth, kScreenHeight});
    RECT client;
    GetClientRect(form_, &client);
    MapWindowPoints(form_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    region.intersect(client);
    for (HWND above = GetWindow(child, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
      if (shown(above)) region.subtract(rect_of(above));
    if (shown(popup_) && GetWindow(form_, GW_HWNDPREV) == popup_) region.subtract(rect_of(popup_));
    return region;
  }

  void expect_region(HWND child) const {
    const w32::Window* window = w32::window_from_handle(child);
    ASSERT_NE(window, nullptr);
    const w32::Region got = w32::paint::visible_region(*window, w32::paint::Area::window);
    const w32::Region expected = expected_region(child);
    EXPECT_EQ(boxes(got), boxes(expected)) << "window " << child << " at step " << step_;
  }

  // The screen the simple way: the form, then its children from the bottom
  // up, then the popup, each where it lies.
  std::vector<DWORD> expected_screen() const {
    std::vector<DWORD> screen(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
    auto paint = [&](HWND hwnd, RECT clip) {
      if (!shown(hwnd)) return;
      RECT r = rect_of(hwnd);
      IntersectRect(&r, &r, &clip);
      const auto pixel = static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
      for (LONG y = r.top; y < r.bottom; ++y)
        for (LONG x = r.left; x < r.right; ++x) screen[static_cast<size_t>(y) * kScreenWidth + x] = pixel;
    };
    const RECT all{0, 0, kScreenWidth, kScreenHeight};
    paint(form_, all);
    RECT client;
    GetClientRect(form_, &client);
    MapWindowPoints(form_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    for (HWND c = GetWindow(GetWindow(form_, GW_CHILD), GW_HWNDLAST); c; c = GetWindow(c, GW_HWNDPREV))
      paint(c, client);
    paint(popup_, all);
    return screen;
  }

  void expect_screen() const {
    int width = 0, height = 0;
    const DWORD* pixels = Win32HostScreenPixels(&width, &height);
    ASSERT_EQ(width, kScreenWidth);
    const std::vector<DWORD> expected = expected_screen();
    int wrong = 0;
    for (size_t i = 0; i < expected.size(); ++i) wrong += (pixels[i] & 0xFFFFFF) != expected[i];
    EXPECT_EQ(wrong, 0) << "pixels differ at step " << step_;
  }

  HWND form_ = nullptr, popup_ = nullptr;
  int colours_ = 0;
  int step_ = 0;
};

TEST_F(ManySiblingsTest, RegionsAndTheScreenMatchTheSimpleWayThroughRandomChanges) {
  std::mt19937 random(20261225);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto place = [&] {
    const int x = pick(kScreenWidth - 20) - 10, y = pick(kScreenHeight - 20) - 10;
    return RECT{x, y, x + 4 + pick(28), y + 4 + pick(22)};
  };
  form_ = make(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RECT{0, 0, kScreenWidth, kScreenHeight}, nullptr);
  std::vector<HWND> children;
  for (int i = 0; i < kSiblings; ++i)
    children.push_back(make(WS_CHILD | WS_CLIPSIBLINGS | (pick(10) ? WS_VISIBLE : 0), place(), form_));
  popup_ = make(WS_POPUP | WS_VISIBLE, RECT{300, 200, 420, 290}, nullptr);
  pump();
  expect_screen();

  for (step_ = 1; step_ <= 400; ++step_) {
    HWND& child = children[static_cast<size_t>(pick(kSiblings))];
    const RECT to = place();
    switch (pick(9)) {
      case 0:
      case 1:
        SetWindowPos(child, nullptr, to.left, to.top, to.right - to.left, to.bottom - to.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        break;
      case 2: SetWindowPos(child, HWND_TOP, to.left, to.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE); break;
      case 3: SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); break;
      case 4:
        SetWindowPos(child, children[static_cast<size_t>(pick(kSiblings))], 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        break;
      case 5: ShowWindow(child, SW_SHOWNA); break;
      case 6: ShowWindow(child, SW_HIDE); break;
      case 7:
        DestroyWindow(child);
        child = make(WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE, to, form_);
        break;
      case 8: SetWindowPos(popup_, nullptr, to.left, to.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); break;
    }
    pump();
    expect_region(child);
    for (int i = 0; i < 4; ++i) expect_region(children[static_cast<size_t>(pick(kSiblings))]);
    if (step_ % 50 == 0) expect_screen();
    if (HasFailure()) return;
  }
  expect_screen();
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), kSiblings + 2);
}

}  // namespace
}  // namespace testing_support
