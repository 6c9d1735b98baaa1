/*
 * Spares a rectangle query from testing each child of a crowded container, by filing children in a
 * hash map under the 64-pixel grid cells they touch. The index exists only between the joined that
 * builds it and the left that drops it; without one, overlapping walks the children instead. The
 * field filed ties the steps together: file records there the rectangle it used, and unfile works
 * out from it which cells to clean, so nothing else may change it while a child is indexed.
 */
#include "user/child_index.h"

#include <algorithm>
#include <unordered_map>

#include "user/window_table.h"

namespace w32 {

struct ChildIndex {
  std::unordered_map<uint64_t, std::vector<Window*>> cells;
  std::vector<Window*> large;  // spanning more cells than filing them is worth
};

void ChildIndexDeleter::operator()(ChildIndex* index) const { delete index; }

namespace child_index {
namespace {

constexpr int kCellShift = 6;        // cells of 64 by 64 pixels
constexpr size_t kIndexFrom = 64;    // children before a container builds its index
constexpr long long kMostCells = 16; // cells a child may be filed in

uint32_t query_count = 0;

bool is_empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

bool overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom && !is_empty(a) &&
         !is_empty(b);
}

// The cells a non-empty rectangle touches, inclusive.
struct Cells {
  LONG left, top, right, bottom;
  long long count() const { return (right - left + 1LL) * (bottom - top + 1LL); }
};
// Right and bottom are exclusive, hence the minus one: 0 to 64 touches cell 0 alone, 0 to 65
// touches cells 0 and 1. The shift rounds down, so pixel -1 falls in cell -1, not in cell 0.
Cells cells_of(const RECT& r) {
  return Cells{r.left >> kCellShift, r.top >> kCellShift, (r.right - 1) >> kCellShift, (r.bottom - 1) >> kCellShift};
}

// The casts to 32 bits keep a negative y from spreading its sign over the half that holds x.
uint64_t key(LONG x, LONG y) { return uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y); }

template <class F>
void for_each_cell(const Cells& c, F&& f) {
  for (LONG y = c.top; y <= c.bottom; ++y)
    for (LONG x = c.left; x <= c.right; ++x) f(key(x, y));
}

void take_out(std::vector<Window*>& list, const Window* child) {
  auto found = std::find(list.begin(), list.end(), child);
  if (found == list.end()) return;
  *found = list.back();
  list.pop_back();
}

void file(ChildIndex& index, Window& child) {
  child.filed = child.rect;
  if (is_empty(child.filed)) return;
  const Cells cells = cells_of(child.filed);
  // A 256 by 256 child aligned to the grid touches 4 by 4 cells and is filed in all 16; moved one
  // pixel diagonally it touches 25 and goes to large. unfile must make the same choice.
  if (cells.count() > kMostCells) {
    index.large.push_back(&child);
    return;
  }
  for_each_cell(cells, [&](uint64_t k) { index.cells[k].push_back(&child); });
}

void unfile(ChildIndex& index, Window& child) {
  if (is_empty(child.filed)) return;
  const Cells cells = cells_of(child.filed);
  if (cells.count() > kMostCells) {
    take_out(index.large, &child);
    return;
  }
  for_each_cell(cells, [&](uint64_t k) {
    auto cell = index.cells.find(k);
    if (cell == index.cells.end()) return;
    take_out(cell->second, &child);
    if (cell->second.empty()) index.cells.erase(cell);
  });
}

void walk(const Window& container, const RECT& rect, std::vector<Window*>& out) {
  for (Window* child : container.children)
    if (overlap(child->rect, rect)) out.push_back(child);
}

}  // namespace

void overlapping(const Window& container, const RECT& rect, std::vector<Window*>& out, Order order) {
  out.clear();
  if (is_empty(rect)) return;
  const ChildIndex* index = container.child_index.get();
  const Cells cells = cells_of(rect);
  // A rectangle over most of the container costs less walked than looked up.
  if (!index || cells.count() * 4 > static_cast<long long>(container.children.size())) {
    walk(container, rect, out);
    return;
  }
  // A child filed in several cells turns up once per cell; stamping it with this query's number
  // lets it into out once.
  const uint32_t query = ++query_count;
  auto take = [&](Window* child) {
    if (child->seen_by_query == query || !overlap(child->rect, rect)) return;
    child->seen_by_query = query;
    out.push_back(child);
  };
  for_each_cell(cells, [&](uint64_t k) {
    auto cell = index->cells.find(k);
    if (cell != index->cells.end())
      for (Window* child : cell->second) take(child);
  });
  for (Window* child : index->large) take(child);
  // Cells hold children in no useful order, since take_out fills a gap with the last entry. The
  // walk above needs no sort.
  if (order == Order::topmost_first)
    std::sort(out.begin(), out.end(), [](const Window* a, const Window* b) { return a->z_key < b->z_key; });
}

// The first build files what container.children holds, so child must be linked there before this
// call.
void joined(Window& container, Window& child) {
  if (container.child_index) {
    file(*container.child_index, child);
  } else if (container.children.size() >= kIndexFrom) {
    container.child_index.reset(new ChildIndex);
    for (Window* each : container.children) file(*container.child_index, *each);
  }
}

void left(Window& container, Window& child) {
  if (!container.child_index) return;
  // Building at 64 and dropping below 32 keeps a count that hovers around one limit from
  // rebuilding the index again and again.
  if (container.children.size() < kIndexFrom / 2) {
    container.child_index.reset();
    return;
  }
  unfile(*container.child_index, child);
}

// Call it after child.rect has changed: filed still has the old place, which unfile needs before
// file overwrites it.
void moved(Window& child) {
  const RECT& r = child.rect;
  const RECT& f = child.filed;
  if (r.left == f.left && r.top == f.top && r.right == f.right && r.bottom == f.bottom) return;
  Window* container = container_of(child);
  if (!container || !container->child_index) return;
  unfile(*container->child_index, child);
  file(*container->child_index, child);
}

}  // namespace child_index
}  // namespace w32
