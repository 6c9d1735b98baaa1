// The arithmetic of a drag step: edges moved by mode, grid rounding with
// halves to the even neighbour, snapped edges taken by mode, saturation.
#include <gtest/gtest.h>

#include <climits>

#include "engine/grid/snap.h"

namespace {

using m_Tolvane::MoveDragEdges;
using m_Tolvane::SnapScreenRect;
using m_Tolvane::TakeSnappedEdges;

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Show(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// Arguments with braces need their own parentheses, because the preprocessor would split them at
// the commas. Each argument is evaluated again when the check fails.
#define EXPECT_RECT(expected, actual) \
  EXPECT_TRUE(Same(expected, actual)) << "expected " << Show(expected) << ", got " << Show(actual)

// Snapped left and right edges of a client value, with the client origin at 0.
LONG SnappedLeft(LONG value, LONG pitch) {
  return SnapScreenRect(RECT{value, 0, 0, 0}, POINT{0, 0}, pitch).left;
}
LONG SnappedRight(LONG value, LONG pitch) {
  return SnapScreenRect(RECT{0, 0, value, 0}, POINT{0, 0}, pitch).right;
}

TEST(DragSnap, WorkedExampleInClientPixelsOfAnOffsetWindow) {
  // Edges are rounded in client pixels and then moved back by the origin. Left: 113 - 100 = 13,
  // nearest multiple of 8 is 16, less one is 15, so 115. Right: 163 - 100 = 63 rounds to 64, so
  // 164. Left and top end one pixel before the grid line, right and bottom on it.
  const RECT snap = SnapScreenRect(RECT{113, 205, 163, 230}, POINT{100, 200}, 8);
  EXPECT_RECT((RECT{115, 207, 164, 232}), snap);

  RECT resized{113, 205, 163, 230};
  // Mode 8 takes only the right and bottom edges from the snap.
  TakeSnappedEdges(resized, snap, 8);
  EXPECT_RECT((RECT{113, 205, 164, 232}), resized);

  RECT moved{113, 205, 163, 230};
  // Mode 0 is a move: left and top are snapped and the other two follow at the old size, so right
  // is 115 + 50 = 165.
  TakeSnappedEdges(moved, snap, 0);
  EXPECT_RECT((RECT{115, 207, 165, 232}), moved);  // keeps width 50, not the snap's 49
}

struct EdgeCase {
  LONG value;
  LONG pitch;
  LONG left;
  LONG right;
};

// With pitch 8, 12 is 1.5 steps and goes up to 16, while 20 is 2.5 steps and goes down to 16.
// Below zero, -12 and -20 both go to -16. The left edge is one less than the right in each case.
TEST(DragSnap, HalvesGoToTheEvenNeighbourAlsoBelowZero) {
  const EdgeCase cases[] = {
      {4, 8, -1, 0},     {12, 8, 15, 16},   {20, 8, 15, 16},   {28, 8, 31, 32},
      {-4, 8, -1, 0},    {-5, 8, -9, -8},   {-12, 8, -17, -16}, {-20, 8, -17, -16},
      {7, 5, 4, 5},      {8, 5, 9, 10},     {0, 3, -1, 0},     {255, 256, 255, 256},
  };
  for (const EdgeCase& c : cases) {
    EXPECT_EQ(c.left, SnappedLeft(c.value, c.pitch)) << c.value << " / " << c.pitch;
    EXPECT_EQ(c.right, SnappedRight(c.value, c.pitch)) << c.value << " / " << c.pitch;
  }
}

TEST(DragSnap, ModesMoveTheirEdgesOnly) {
  struct ModeCase {
    LONG mode;
    RECT moved;
  };
  // Mode 0 moves all four edges, 1 to 8 move one side or corner, and 9 and -1, outside that range,
  // move nothing. Mode 3, for example, adds 7 to the top and 5 to the right.
  const ModeCase cases[] = {
      {0, {15, 27, 65, 57}}, {1, {15, 27, 60, 50}}, {2, {10, 27, 60, 50}},
      {3, {10, 27, 65, 50}}, {4, {15, 20, 60, 50}}, {5, {10, 20, 65, 50}},
      {6, {15, 20, 60, 57}}, {7, {10, 20, 60, 57}}, {8, {10, 20, 65, 57}},
      {9, {10, 20, 60, 50}}, {-1, {10, 20, 60, 50}},
  };
  for (const ModeCase& c : cases) {
    RECT rect{10, 20, 60, 50};
    MoveDragEdges(rect, c.mode, 5, 7);
    EXPECT_RECT(c.moved, rect) << "mode " << c.mode;
  }
}

TEST(DragSnap, ModesTakeTheirSnappedEdgesOnly) {
  // The four values differ from each other and from the starting edges, so a wrongly taken edge
  // shows. Mode 0 is not in the table because it also shifts the edges it doesn't snap.
  const RECT snap{1, 2, 3, 4};
  struct ModeCase {
    LONG mode;
    RECT taken;
  };
  const ModeCase cases[] = {
      {1, {1, 2, 60, 50}},  {2, {10, 2, 60, 50}}, {3, {10, 2, 3, 50}},
      {4, {1, 20, 60, 50}}, {5, {10, 20, 3, 50}}, {6, {1, 20, 60, 4}},
      {7, {10, 20, 60, 4}}, {8, {10, 20, 3, 4}},  {9, {10, 20, 60, 50}},
      {-1, {10, 20, 60, 50}},
  };
  for (const ModeCase& c : cases) {
    RECT drawn{10, 20, 60, 50};
    TakeSnappedEdges(drawn, snap, c.mode);
    EXPECT_RECT(c.taken, drawn) << "mode " << c.mode;
  }
}

// Rounding only the edges a mode takes draws the same outline as rounding all
// four; the edges not asked for keep the rectangle's own.
TEST(DragSnap, RoundingTheEdgesAModeTakesDrawsTheSameOutline) {
  const RECT screen{113, 205, 163, 230};
  const POINT origin{100, 200};
  for (LONG mode = -1; mode <= 9; ++mode) {
    // all is given a fully rounded snap and taken one rounded only where TakenEdgesOf(mode) asks;
    // both must end up the same, also for the modes at either end that take no edge.
    RECT all{10, 20, 60, 50}, taken = all;
    m_Tolvane::TakeSnappedEdges(all, SnapScreenRect(screen, origin, 8), mode);
    m_Tolvane::TakeSnappedEdges(taken, SnapScreenRect(screen, origin, 8, m_Tolvane::TakenEdgesOf(mode)), mode);
    EXPECT_RECT(all, taken) << "mode " << mode;
  }
  // The first two flags cover left and top, the last two right and bottom. An edge not asked for
  // comes back as it went in, here 163 and 230.
  EXPECT_RECT((RECT{115, 207, 163, 230}), SnapScreenRect(screen, origin, 8, {true, true, false, false}));
  EXPECT_RECT((RECT{113, 205, 164, 232}), SnapScreenRect(screen, origin, 8, {false, false, true, true}));
}

TEST(DragSnap, EdgesStopAtTheEndsOfTheSignedRange) {
  // Each edge stops at the limit by itself, so this rectangle loses its width and height of 1
  // instead of wrapping round.
  RECT rect{INT_MAX - 2, INT_MIN + 2, INT_MAX - 1, INT_MIN + 3};
  MoveDragEdges(rect, 0, 10, -10);
  EXPECT_RECT((RECT{INT_MAX, INT_MIN, INT_MAX, INT_MIN}), rect);

  EXPECT_EQ(INT_MAX, m_Tolvane::SaturatedAdd(INT_MAX, 1));
  EXPECT_EQ(INT_MIN, m_Tolvane::SaturatedAdd(INT_MIN, -1));
  // INT_MIN has no positive counterpart in an int, so this case fails if subtraction is done by
  // adding the negated value.
  EXPECT_EQ(INT_MAX, m_Tolvane::SaturatedSub(INT_MAX, INT_MIN));
  EXPECT_EQ(INT_MIN, m_Tolvane::SaturatedSub(INT_MIN, 1));

  // Rounding up near the top of the range and moving back by the client
  // origin both stay inside it.
  const RECT snap = SnapScreenRect(RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, POINT{100, 200}, 7);
  // A sum that wrapped round would land at the opposite end of the range and fail these bounds,
  // which leave room for the origin and the rounding.
  EXPECT_GT(INT_MIN + 200, snap.left);
  EXPECT_LT(INT_MAX - 200, snap.right);
  // INT_MAX - 1 is nearly two steps of 2^30 and rounds up to 2^31, one more than fits, so the
  // result is held at INT_MAX.
  EXPECT_EQ(INT_MAX, SnapScreenRect(RECT{0, 0, INT_MAX - 1, 0}, POINT{0, 0}, 1 << 30).right);
}

}  // namespace
