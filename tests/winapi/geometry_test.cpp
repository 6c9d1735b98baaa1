// Rectangle and point helpers: inclusive containment, normalising, and the
// client/screen conversions that keep a rectangle's size.
#include <gtest/gtest.h>

#include <windows.h>

#include "support/boot.h"
#include "winapi/geometry.h"

namespace {

using m_API::ClientRectToScreen;
using m_API::NormalizeRect;
using m_API::PointInRect;
using m_API::ScreenRectToClient;

// RECT has no operator==, so the four edges are compared one by one.
bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(PointInRect, IsInclusiveOnEveryEdge) {
  const RECT r{10, 20, 30, 40};
  // The corner (30, 40) counts as inside, where PtInRect would leave it out; (31, 40) and (30, 41)
  // are one step past the right and bottom edges, (9, 20) and (10, 19) one step before the left
  // and top.
  struct Case {
    POINT p;
    BOOL inside;
  } cases[] = {
      {{30, 40}, -1}, {{31, 40}, 0}, {{30, 41}, 0}, {{10, 20}, -1},
      {{9, 20}, 0},   {{10, 19}, 0}, {{20, 30}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(PointInRect(c.p, r), c.inside) << c.p.x << "," << c.p.y;
}

TEST(PointInRect, ReversedRectangleHoldsNothing) {
  // With left 30 and right 10 no x can pass both comparisons: 20 already fails 30 <= x. The second
  // rectangle does the same vertically, where 30 fails 40 <= y.
  EXPECT_EQ(PointInRect({20, 30}, RECT{30, 20, 10, 40}), 0);
  EXPECT_EQ(PointInRect({20, 30}, RECT{10, 40, 30, 20}), 0);
}

TEST(NormalizeRect, SwapsOnlyReversedEdges) {
  struct Case {
    RECT in, out;
  } cases[] = {
      {{10, 20, 5, 8}, {5, 8, 10, 20}},
      {{7, 3, 7, 1}, {7, 1, 7, 3}},
      {{1, 2, 3, 4}, {1, 2, 3, 4}},
      {{-5, 9, -10, 9}, {-10, 9, -5, 9}},
  };
  // The loop variable is not const because NormalizeRect rewrites c.in; a failure message
  // therefore prints the result, not the input. In the second row left equals right, so only top 3
  // and bottom 1 change places.
  for (Case& c : cases) {
    NormalizeRect(c.in);
    EXPECT_TRUE(Same(c.in, c.out)) << c.in.left << " " << c.in.top << " " << c.in.right << " " << c.in.bottom;
  }
}

TEST(SwapLongs, ExchangesTheValues) {
  LONG a = -3, b = 17;
  m_API::SwapLongs(a, b);
  EXPECT_EQ(a, 17);
  EXPECT_EQ(b, -3);
}

class RectConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::boot_headless();
    // The border sets the client origin apart from the window's own corner at (154, 173), so a
    // conversion based on the window position would be noticed.
    window = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE | WS_BORDER, 154, 173, 200, 100,
                             nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { DestroyWindow(window); }
  HWND window = nullptr;
};

TEST_F(RectConversion, ScreenToClientAndBackKeepsTheRectangle) {
  // The client origin is asked for, not assumed, as it depends on the border width. Were it (155,
  // 174), start would become {45, 76, 105, 101}.
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const RECT start{200, 250, 260, 275};
  RECT r = start;
  ScreenRectToClient(window, r);
  EXPECT_TRUE(Same(r, RECT{200 - origin.x, 250 - origin.y, 260 - origin.x, 275 - origin.y}));
  ClientRectToScreen(window, r);
  EXPECT_TRUE(Same(r, start));
}

TEST_F(RectConversion, ReversedRectangleKeepsItsSize) {
  RECT r{300, 300, 250, 280};
  // Left and right move by the same amount, so the negative width 250 - 300 = -50 survives:
  // converting does not normalise.
  ScreenRectToClient(window, r);
  EXPECT_EQ(r.right - r.left, -50);
  EXPECT_EQ(r.bottom - r.top, -20);
}

TEST_F(RectConversion, InvalidWindowLeavesTheRectangle) {
  DestroyWindow(window);
  const RECT start{1, 2, 3, 4};
  RECT r = start;
  ScreenRectToClient(window, r);
  EXPECT_TRUE(Same(r, start));
  ClientRectToScreen(window, r);
  EXPECT_TRUE(Same(r, start));
  // The window is already destroyed; clearing the member keeps TearDown from passing the old
  // handle to DestroyWindow again.
  window = nullptr;
}

}  // namespace
