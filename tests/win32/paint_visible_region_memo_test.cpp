// Windows keep their visible regions from one paint to the next. A seeded run
// of random window operations, some of them made by window procedures while
// other changes are under way, checks after each operation that what every
// window keeps is what a fresh computation finds; a failure replays from its
// seed and step.
#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "gdi/region.h"
#include "user/visible_region.h"
#include "user/window.h"
#include "user/window_table.h"
#include "user/zorder.h"
#include "user_fixture.h"

namespace testing_support {
namespace {

using w32::paint::Area;

std::vector<std::array<LONG, 4>> boxes(const w32::Region& region) {
  std::vector<std::array<LONG, 4>> out;
  for (const RECT& r : region.rects()) out.push_back({r.left, r.top, r.right, r.bottom});
  return out;
}

// Some windows raise the sibling below them when they hear they moved, so
// that changes also happen in the middle of others (one level deep: two such
// windows would otherwise raise each other for ever).
LRESULT CALLBACK restless_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  static bool raising = false;
  if (m == WM_WINDOWPOSCHANGED && !raising && (reinterpret_cast<uintptr_t>(h) & 0xF) == 4)
    if (HWND next = GetWindow(h, GW_HWNDNEXT)) {
      raising = true;
      SetWindowPos(next, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      raising = false;
    }
  return DefWindowProcA(h, m, w, l);
}

class VisibleRegionMemo : public UserTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // The window area and the frame are asked for with clipping that differs
  // from window to window but stays the same for each, so that what they keep
  // is looked at again after the next operation.
  static void expect_kept_regions_fresh(const std::vector<HWND>& seen, int step) {
    const RECT screen{0, 0, 1 << 20, 1 << 20};
    for (HWND h : seen) {
      const w32::Window* window = w32::window_from_handle(h);
      if (!window) continue;
      const bool clip_children = (reinterpret_cast<uintptr_t>(h) >> 4) & 1;
      const bool clip_siblings = (reinterpret_cast<uintptr_t>(h) >> 5) & 1;
      EXPECT_EQ(boxes(w32::paint::visible_region(*window, Area::client)),
                boxes(w32::paint::computed_visible_region(*window, Area::client, window->style & WS_CLIPCHILDREN,
                                                          window->style & WS_CLIPSIBLINGS, screen)))
          << "client area of " << h << " at step " << step;
      EXPECT_EQ(boxes(w32::paint::visible_region(*window, Area::window, clip_children, clip_siblings)),
                boxes(w32::paint::computed_visible_region(*window, Area::window, clip_children, clip_siblings,
                                                          screen)))
          << "window area of " << h << " at step " << step;
      w32::Region frame =
          w32::paint::computed_visible_region(*window, Area::window, clip_children, clip_siblings, screen);
      frame.subtract(w32::client_rect_on_screen(*window));
      EXPECT_EQ(boxes(w32::paint::visible_frame_region(*window, clip_children, clip_siblings)), boxes(frame))
          << "frame of " << h << " at step " << step;
      const auto& siblings = w32::container_of(*window)->children;
      EXPECT_EQ(w32::zorder::is_linked(*window), std::find(siblings.begin(), siblings.end(), window) != siblings.end())
          << "place of " << h << " at step " << step;
    }
  }
};

TEST_P(VisibleRegionMemo, EveryKeptRegionIsWhatAFreshComputationFinds) {
  std::mt19937 random(GetParam());
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  ASSERT_TRUE(register_class("Restless", restless_proc));
  std::vector<HWND> seen;  // live and dead alike
  auto any = [&]() -> HWND {
    return seen.empty() ? nullptr : seen[static_cast<size_t>(pick(static_cast<int>(seen.size())))];
  };
  constexpr DWORD kStyleBits[] = {WS_VISIBLE, WS_CLIPCHILDREN, WS_CLIPSIBLINGS, WS_BORDER | WS_CAPTION};
  for (int step = 0; step < 1500; ++step) {
    HWND a = any(), b = any();
    const int x = pick(700) - 60, y = pick(560) - 60;
    switch (pick(11)) {
      case 0:
      case 1: {
        const bool as_child = IsWindow(a) && pick(4) != 0;
        const bool owned = !as_child && pick(3) == 0;  // a popup that a (or its top-level window) owns
        const DWORD style = (as_child ? WS_CHILD : WS_POPUP) | (pick(4) ? WS_VISIBLE : 0) |
                            (pick(2) ? WS_CLIPSIBLINGS : 0) | (pick(3) == 0 ? WS_CLIPCHILDREN : 0) |
                            (pick(5) == 0 ? WS_BORDER : 0);
        HWND made = CreateWindowExA(pick(4) == 0 ? WS_EX_CLIENTEDGE : 0, "Restless", "w", style, x / 2, y / 2,
                                    10 + pick(300), 10 + pick(300), as_child || owned ? a : nullptr, nullptr, nullptr,
                                    nullptr);
        if (made) seen.push_back(made);
        break;
      }
      case 2:
        if (pick(3) == 0) DestroyWindow(a);
        break;
      case 3: SetParent(a, pick(4) == 0 ? nullptr : b); break;
      case 4: SetWindowPos(a, pick(2) ? HWND_TOP : b, x, y, pick(400), pick(400), static_cast<UINT>(pick(256))); break;
      case 5: ShowWindow(a, pick(2) ? SW_SHOW : SW_HIDE); break;
      case 6: SetWindowPos(a, pick(2) ? HWND_BOTTOM : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); break;
      case 7: {
        const DWORD bit = kStyleBits[pick(4)];
        SetWindowLongA(a, GWL_STYLE, GetWindowLongA(a, GWL_STYLE) ^ static_cast<LONG>(bit));
        break;
      }
      case 8:
        SetWindowLongA(a, GWL_EXSTYLE, GetWindowLongA(a, GWL_EXSTYLE) ^ (pick(2) ? WS_EX_TOPMOST : WS_EX_CLIENTEDGE));
        if (pick(2)) SetWindowPos(a, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        break;
      case 9: ShowWindow(a, pick(3) == 0 ? SW_MAXIMIZE : pick(2) ? SW_MINIMIZE : SW_RESTORE); break;
      case 10: MoveWindow(a, x, y, pick(500), pick(500), TRUE); break;
    }
    if (pick(3) == 0) pump(1000);
    expect_kept_regions_fresh(seen, step);
    if (HasFailure()) return;
  }
  EXPECT_GT(seen.size(), 150u);
  for (HWND h : seen) DestroyWindow(h);
}

INSTANTIATE_TEST_SUITE_P(Seeds, VisibleRegionMemo, ::testing::Values(1u, 2u, 3u, 20270103u));

}  // namespace
}  // namespace testing_support
