// A seeded run of random window operations, stale handles among them: the
// layer must neither crash nor lose count, and a failure replays from its seed.
#include <random>
#include <vector>

#include "user_fixture.h"

namespace testing_support {
namespace {

// Runs 3000 random steps for a seed against the window layer, with handles drawn from a list that
// keeps destroyed windows, then compares the layer's own counts with what the test can see.
// chaotic_proc makes some windows vanish or turn transparent in the middle of input.
// expect_order_whole checks sibling links during the run and at its end, where count_tree counts
// the survivors. The choices in a step come from one generator, so adding or removing a draw
// changes the rest of the run.
class RandomOperations : public UserTest, public ::testing::WithParamInterface<unsigned> {};

LRESULT CALLBACK chaotic_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  // Some windows take themselves away when clicked or timed.
  if ((m == WM_LBUTTONDOWN || m == WM_TIMER) && (reinterpret_cast<uintptr_t>(h) & 3) == 0) DestroyWindow(h);
  // A remainder of 1 rules out the low bits 00 that the line above asks for, so no window is both
  // self-destroying and transparent.
  if (m == WM_NCHITTEST && (reinterpret_cast<uintptr_t>(h) & 7) == 1) return HTTRANSPARENT;
  return DefWindowProcA(h, m, w, l);
}

int count_tree(HWND parent) {
  int n = 0;
  for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) n += 1 + count_tree(h);
  return n;
}

// Every level of the tree reads the same from the top down and from the bottom up.
void expect_order_whole(HWND parent) {
  std::vector<HWND> down, up;
  for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) down.push_back(h);
  // GW_HWNDLAST needs a sibling to start from, so an empty level is left with two empty lists.
  if (!down.empty())
    for (HWND h = GetWindow(down.front(), GW_HWNDLAST); h; h = GetWindow(h, GW_HWNDPREV)) up.insert(up.begin(), h);
  ASSERT_EQ(down, up);
  for (HWND h : down) expect_order_whole(h);
}

TEST_P(RandomOperations, KeepTheTreeAndTheCountsWhole) {
  std::mt19937 random(GetParam());
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  ASSERT_TRUE(register_class("Chaos", chaotic_proc, CS_DBLCLKS));
  std::vector<HWND> seen;  // live and dead alike
  auto any = [&]() -> HWND {
    return seen.empty() ? nullptr : seen[static_cast<size_t>(pick(static_cast<int>(seen.size())))];
  };
  for (int step = 0; step < 3000; ++step) {
    HWND a = any(), b = any();
    int x = pick(900), y = pick(700);
    switch (pick(12)) {
      case 0:
      case 1: {
        // A null or dead handle gives a popup; a live one becomes the parent two times in three.
        bool as_child = IsWindow(a) && pick(3) != 0;
        HWND made = CreateWindowExA(pick(4) == 0 ? WS_EX_CLIENTEDGE : 0, "Chaos", "w",
                                    (as_child ? WS_CHILD : WS_POPUP) | (pick(4) ? WS_VISIBLE : 0) |
                                        (pick(5) == 0 ? WS_BORDER : 0) | (pick(9) == 0 ? WS_DISABLED : 0),
                                    x / 3, y / 3, 20 + pick(300), 20 + pick(300), as_child ? a : nullptr, nullptr,
                                    nullptr, nullptr);
        if (made) seen.push_back(made);
        break;
      }
      case 2: DestroyWindow(a); break;
      case 3: SetParent(a, pick(4) == 0 ? nullptr : b); break;
      case 4: SetWindowPos(a, pick(2) ? HWND_TOP : b, x, y, pick(400), pick(400), static_cast<UINT>(pick(256))); break;
      case 5: ShowWindow(a, pick(2) ? SW_SHOW : SW_HIDE); break;
      case 6: click(x, y); break;
      // The step plus 1 is never zero, so a stored value cannot look like a missing property.
      case 7: SetPropA(a, pick(2) ? "One" : "two", reinterpret_cast<HANDLE>(static_cast<uintptr_t>(step + 1))); break;
      case 8: RemovePropA(a, "ONE"); break;
      case 9: SetFocus(a); SetCapture(pick(2) ? b : nullptr); break;
      case 10:
        // A null window would give a timer that belongs to no window, and destroying the windows
        // at the end would leave it counted.
        if (a) SetTimer(a, 1, 10, nullptr);
        Win32HostAdvanceClock(20);
        break;
      case 11: EnableWindow(a, pick(2)); break;
    }
    if (pick(3) == 0) pump(1000);
    if (step % 100 == 0) expect_order_whole(GetDesktopWindow());
  }
  pump(1000);
  EXPECT_GT(seen.size(), 200u);
  int live = 0;
  for (HWND h : seen) live += IsWindow(h) ? 1 : 0;
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), live);
  EXPECT_EQ(count_tree(GetDesktopWindow()), live);
  expect_order_whole(GetDesktopWindow());
  for (HWND h : seen) DestroyWindow(h);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), 0);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_PROPERTIES), 0);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_TIMERS), 0);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomOperations, ::testing::Values(1u, 2u, 3u, 20261222u));

}  // namespace
}  // namespace testing_support
