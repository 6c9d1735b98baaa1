// What an outline lines up with: edges and centres within the threshold and
// not beyond it, equal gaps between neighbours, a neighbour's width, and the
// lines that show each snap.
#include <gtest/gtest.h>

#include <string>

#include "engine/guides/guide_field.h"

namespace {

using m_Tolvane::GuideField;
using m_Tolvane::GuideSnap;

std::string Show(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

bool HasLine(const GuideSnap& snap, const RECT& line) {
  for (int i = 0; i < snap.lineCount; ++i) {
    if (EqualRect(&snap.lines[i], &line)) return true;
  }
  return false;
}

// Two children side by side, 50 pixels apart, in a 400 by 300 client area.
constexpr RECT kClient{0, 0, 400, 300};
constexpr RECT kA{100, 100, 150, 130};
constexpr RECT kB{200, 100, 260, 130};

GuideField Field() {
  GuideField field;
  field.Build({kA, kB}, kClient);
  return field;
}

struct SnapCase {
  const char* what;
  RECT outline;
  LONG mode;
  RECT expected;
};

TEST(GuideField, SnapsWithinTheThresholdAndNotBeyond) {
  const SnapCase cases[] = {
      {"left edge 3 from a neighbour's", {103, 200, 133, 220}, 0, {100, 200, 130, 220}},
      {"left edge 4 from it", {104, 200, 134, 220}, 0, {100, 200, 130, 220}},
      {"every line 5 away", {105, 200, 135, 220}, 0, {105, 200, 135, 220}},
      {"centre 3 from a neighbour's", {112, 200, 132, 220}, 0, {115, 200, 135, 220}},
      {"right edge to the client area's", {358, 200, 398, 220}, 0, {360, 200, 400, 220}},
      {"top edge to a neighbour's", {20, 97, 40, 157}, 0, {20, 100, 40, 160}},
      {"the gap before it equal to the one between the neighbours", {312, 100, 342, 130}, 0,
       {310, 100, 340, 130}},
      {"halfway between two neighbours", {163, 170, 183, 190}, 0, {163, 170, 183, 190}},
      {"right edge sized to a neighbour's width", {100, 200, 158, 220}, 5, {100, 200, 160, 220}},
      {"left edge sized to a neighbour's width", {202, 200, 250, 220}, 4, {200, 200, 250, 220}},
      {"bottom edge to a neighbour's", {20, 80, 40, 127}, 7, {20, 80, 40, 130}},
      {"a resize leaves the edges it does not move", {97, 200, 155, 220}, 5, {97, 200, 157, 220}},
  };
  const GuideField field = Field();
  for (const SnapCase& c : cases) {
    const GuideSnap snap = field.Snap(c.outline, c.mode, 4);
    EXPECT_TRUE(EqualRect(&snap.rect, &c.expected)) << c.what << ": got " << Show(snap.rect);
  }
}

TEST(GuideField, CentresBetweenNeighboursBesideIt) {
  // In the row of both: 15 pixels each side.
  const GuideSnap snap = Field().Snap(RECT{163, 105, 183, 125}, 0, 4);
  EXPECT_TRUE(EqualRect(&snap.rect, std::data({RECT{165, 105, 185, 125}}))) << Show(snap.rect);
  EXPECT_TRUE(HasLine(snap, RECT{150, 115, 165, 116}));
  EXPECT_TRUE(HasLine(snap, RECT{185, 115, 200, 116}));
}

TEST(GuideField, LinesRunAcrossTheOutlineAndWhatItLinesUpWith) {
  const GuideSnap left = Field().Snap(RECT{103, 200, 133, 220}, 0, 4);
  ASSERT_EQ(left.lineCount, 1);
  EXPECT_TRUE(HasLine(left, RECT{100, 100, 101, 220})) << Show(left.lines[0]);

  const GuideSnap gaps = Field().Snap(RECT{312, 100, 342, 130}, 0, 4);
  EXPECT_TRUE(HasLine(gaps, RECT{150, 115, 200, 116}));  // the gap it copies
  EXPECT_TRUE(HasLine(gaps, RECT{260, 115, 310, 116}));  // the gap it leaves

  const GuideSnap width = Field().Snap(RECT{100, 200, 158, 220}, 5, 4);
  EXPECT_TRUE(HasLine(width, RECT{100, 210, 160, 211}));  // across the outline
  EXPECT_TRUE(HasLine(width, RECT{200, 115, 260, 116}));  // across the neighbour as wide
}

TEST(GuideField, NothingSnapsWithoutNeighboursOrThreshold) {
  GuideField empty;
  const RECT outline{103, 200, 133, 220};
  GuideSnap snap = empty.Snap(outline, 0, 4);
  EXPECT_FALSE(snap.snapped[0] || snap.snapped[1]);
  snap = Field().Snap(outline, 0, 0);
  EXPECT_FALSE(snap.snapped[0] || snap.snapped[1]);
  EXPECT_EQ(snap.lineCount, 0);
  snap = Field().Snap(outline, 9, 4);  // no grab box moves no edge
  EXPECT_FALSE(snap.snapped[0] || snap.snapped[1]);
}

}  // namespace
