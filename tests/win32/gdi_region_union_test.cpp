// A region made from many rectangles at once is the region made by uniting
// them one by one, and a region less many rectangles at once is the region
// less each in turn: the same rectangles in the same bands, for sets at random
// (seeded) that overlap, touch, nest, repeat and hold empty ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "gdi/region.h"

namespace {

std::vector<std::array<LONG, 4>> boxes(const w32::Region& region) {
  std::vector<std::array<LONG, 4>> out;
  for (const RECT& r : region.rects()) out.push_back({r.left, r.top, r.right, r.bottom});
  return out;
}

w32::Region united_one_by_one(const std::vector<RECT>& rects) {
  w32::Region region;
  for (const RECT& r : rects) region.unite(r);
  return region;
}

struct Layout {
  const char* name;
  int count;
  LONG area;      // coordinates fall in 0..area
  LONG largest;   // the largest width and height
  int grid;       // coordinates on multiples of grid, so that edges meet
};

TEST(RegionUnion, ManyRectanglesMakeTheRegionTheyMakeOneByOne) {
  const Layout layouts[] = {
      {"two", 2, 20, 10, 1},
      {"a few touching", 6, 12, 6, 3},
      {"small, on a coarse grid", 40, 40, 12, 4},
      {"many apart", 300, 2000, 30, 1},
      {"many overlapping", 300, 100, 40, 1},
      {"many touching", 400, 60, 12, 2},
      {"wide, over far rows", 200, 100000, 3000, 7},
      {"tiny and dense", 2000, 200, 4, 1},
  };
  std::mt19937 random(20);
  for (const Layout& layout : layouts) {
    for (int round = 0; round < 20; ++round) {
      std::uniform_int_distribution<LONG> at(0, layout.area / layout.grid), size(0, layout.largest / layout.grid);
      std::vector<RECT> rects;
      for (int i = 0; i < layout.count; ++i) {
        const LONG left = at(random) * layout.grid, top = at(random) * layout.grid;
        // Some empty, some turned inside out, some repeats of the one before.
        if (i > 0 && i % 17 == 0) rects.push_back(rects.back());
        else rects.push_back(RECT{left, top, left + size(random) * layout.grid, top + size(random) * layout.grid});
        if (i % 23 == 5) std::swap(rects.back().left, rects.back().right);
      }
      const w32::Region expected = united_one_by_one(rects), made(rects);
      EXPECT_EQ(boxes(made), boxes(expected)) << layout.name << ", round " << round;
      EXPECT_TRUE(made == expected) << layout.name << ", round " << round;
      EXPECT_EQ(made.bounds().left, expected.bounds().left) << layout.name;
      EXPECT_EQ(made.bounds().right, expected.bounds().right) << layout.name;
    }
  }
}

w32::Region less_one_by_one(w32::Region region, const std::vector<RECT>& rects) {
  for (const RECT& r : rects) region.subtract(r);
  return region;
}

// Taking many rectangles away at once from a rectangle, from a region of
// several and from an empty one leaves what taking them away one by one does.
TEST(RegionUnion, ManyRectanglesTakenAwayLeaveWhatTheyLeaveOneByOne) {
  std::mt19937 random(21);
  std::uniform_int_distribution<LONG> at(-20, 220), size(0, 30);
  w32::Region two_parts(RECT{0, 0, 100, 80});
  two_parts.unite(RECT{120, 40, 200, 200});
  const w32::Region froms[] = {w32::Region(RECT{10, 10, 190, 170}), w32::Region(RECT{0, 0, 3, 3}), two_parts,
                               w32::Region()};
  for (int round = 0; round < 60; ++round) {
    std::vector<RECT> rects;
    const int count = round % 3 == 0 ? 2 : round * 7;
    for (int i = 0; i < count; ++i) {
      const LONG left = at(random), top = at(random);
      rects.push_back(RECT{left, top, left + size(random), top + size(random)});
    }
    for (const w32::Region& from : froms) {
      w32::Region at_once = from;
      at_once.subtract(rects);
      EXPECT_EQ(boxes(at_once), boxes(less_one_by_one(from, rects))) << "round " << round;
    }
  }
  // Children that cover a rectangle whole, and none.
  std::vector<RECT> tiles;
  for (LONG y = 0; y < 40; y += 10)
    for (LONG x = 0; x < 40; x += 10) tiles.push_back(RECT{x, y, x + 10, y + 10});
  EXPECT_TRUE(w32::Region(RECT{0, 0, 40, 40}).subtract(tiles).empty());
  EXPECT_EQ(boxes(w32::Region(RECT{0, 0, 40, 40}).subtract(std::vector<RECT>{})), boxes(w32::Region(RECT{0, 0, 40, 40})));
}

// Rows of tiny children as a crowded container holds them, given in reading
// order, in the reverse order (as the z-order lists windows made in reading
// order), shuffled, and with a column of tall ones after them: the bands do
// not depend on the order.
TEST(RegionUnion, ChildrenInRowsInAnyOrder) {
  std::vector<RECT> rows;
  for (int i = 0; i < 2500; ++i) rows.push_back(RECT{(i % 50) * 6, (i / 50) * 4, (i % 50) * 6 + 4, (i / 50) * 4 + 3});
  const w32::Region expected = united_one_by_one(rows);
  std::vector<RECT> shuffled = rows;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  const RECT container{-5, -5, 320, 210};
  const w32::Region shown = less_one_by_one(w32::Region(container), rows);
  const std::vector<RECT> reversed(rows.rbegin(), rows.rend());
  for (const std::vector<RECT>& order : {rows, reversed, shuffled}) {
    EXPECT_EQ(boxes(w32::Region(order)), boxes(expected));
    EXPECT_EQ(boxes(w32::Region(container).subtract(order)), boxes(shown));
  }
  // In reverse with a few others among them, as a button made before the
  // rows is listed after them: in few runs, or too many to merge.
  for (const int others : {1, 5, 40}) {
    std::vector<RECT> mixed = reversed;
    for (int i = 0; i < others; ++i) {
      const LONG x = (i * 37) % 290, y = (i * 53) % 190;
      mixed.insert(mixed.begin() + (i * 997) % static_cast<long>(mixed.size() + 1), RECT{x, y, x + 9, y + 5});
    }
    mixed.push_back(RECT{20, 20, 120, 50});
    EXPECT_EQ(boxes(w32::Region(mixed)), boxes(united_one_by_one(mixed))) << others;
    EXPECT_EQ(boxes(w32::Region(container).subtract(mixed)), boxes(less_one_by_one(w32::Region(container), mixed)))
        << others;
  }
  std::vector<RECT> with_column = rows;
  for (int i = 0; i < 50; ++i) with_column.push_back(RECT{300 + i * 2, i, 302 + i * 2, 400 - i});
  EXPECT_EQ(boxes(w32::Region(with_column)), boxes(united_one_by_one(with_column)));
}

// Rectangles stacked deep over one another, too many for the sweep, still
// make the right region.
TEST(RegionUnion, DeepPilesStillUnite) {
  std::vector<RECT> rects;
  for (LONG i = 0; i < 3000; ++i) rects.push_back(RECT{i, i, 6000 - i, 6000 - i % 97});
  EXPECT_EQ(boxes(w32::Region(rects)), boxes(united_one_by_one(rects)));
}

TEST(RegionUnion, NothingButEmptyRectanglesMakesAnEmptyRegion) {
  const std::vector<RECT> rects{{5, 5, 5, 9}, {3, 4, 1, 8}, {0, 0, 0, 0}};
  EXPECT_TRUE(w32::Region(rects).empty());
  EXPECT_TRUE(w32::Region(std::vector<RECT>{}).empty());
}

}  // namespace
