/*
 * Pulls a dragged outline onto nearby alignments and returns the guide lines that show them. Build
 * sorts edges, centres and sizes and finds neighbour gaps for each axis, so that Snap needs only
 * binary searches and bounded walks. Snap handles the axes apart: SnapMove or SnapEdge offers
 * candidates, the smallest shift within the threshold wins, and the lines are drawn from the
 * winners once both axes are settled. Rectangle 0 is the client area and children start at 1, so a
 * neighbour index of 0 can mean none. Until Build has run, Snap returns the outline unchanged.
 */
#include "engine/guides/guide_field.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/grid/snap.h"

namespace m_Tolvane {

namespace {

// How many children a search for the nearest neighbour on an axis looks at
// before giving up: enough for any row of a real form, and a bound on a step.
constexpr int NeighbourSearchLimit = 32;

constexpr int Outline = -1;  // stands for the dragged outline in a gap

// Axis 0 is horizontal and 1 vertical, so 1 - axis is the direction across. Low and High let the
// same code serve both.
LONG Low(const RECT& rect, int axis) { return axis ? rect.top : rect.left; }
LONG High(const RECT& rect, int axis) { return axis ? rect.bottom : rect.right; }
// The sum is made in 64 bits, and the shift rounds down on both sides of zero: -3 and 0 give -2,
// where a division would give -1.
LONG Middle(LONG a, LONG b) { return static_cast<LONG>((std::int64_t{a} + b) >> 1); }
LONG Centre(const RECT& rect, int axis) { return Middle(Low(rect, axis), High(rect, axis)); }

bool OverlapAcross(const RECT& a, const RECT& b, int axis) {
  // Strict comparisons: rectangles that merely touch across the axis do not count as beside each
  // other.
  return Low(a, 1 - axis) < High(b, 1 - axis) && Low(b, 1 - axis) < High(a, 1 - axis);
}

// A line at coordinate at of axis, from..to along the other one.
RECT Line(int axis, LONG at, LONG from, LONG to) {
  return axis ? RECT{from, at, to, SaturatedAdd(at, 1)} : RECT{at, from, SaturatedAdd(at, 1), to};
}

}  // namespace

// One possible shift on one axis, with what is needed later to draw its lines. Only the fields of
// its kind are meaningful.
struct GuideField::Candidate {
  enum Kind { Edge, Gaps, Size };
  bool found = false;
  std::int64_t delta = 0;
  Kind kind = Edge;
  int owner = 0;     // Edge, Size: the rectangle lined up with
  LONG column = 0;   // Edge: where the line runs
  int pairs[2][2]{};  // Gaps: two (before, after) pairs, Outline for the outline

  void Offer(const Candidate& other, LONG threshold) {
    if (std::llabs(other.delta) > threshold) return;
    // A tie keeps the earlier offer, so the order of the Offer calls sets the priority: edges come
    // before gaps and sizes.
    if (found && std::llabs(other.delta) >= std::llabs(delta)) return;
    *this = other;
    // The copy above also took the other candidate's found, which is still false there.
    found = true;
  }
};

void GuideField::Build(std::vector<RECT> neighbours, const RECT& client) {
  rects_.clear();
  rects_.reserve(neighbours.size() + 1);
  // The client area must go in first, because its index 0 is tested for throughout.
  rects_.push_back(client);
  rects_.insert(rects_.end(), neighbours.begin(), neighbours.end());
  BuildAxis(0);
  BuildAxis(1);
}

void GuideField::BuildAxis(int axis) {
  AxisMarks& marks = axes_[axis];
  const int count = static_cast<int>(rects_.size());
  marks.lines.clear();
  marks.sizes.clear();
  marks.byHigh.clear();
  marks.byLow.clear();
  for (int i = 0; i < count; ++i) {
    const RECT& rect = rects_[i];
    marks.lines.push_back({Low(rect, axis), i});
    marks.lines.push_back({Centre(rect, axis), i});
    marks.lines.push_back({High(rect, axis), i});
    // The client area lends its edges and centre as lines, but it is neither a size to match nor a
    // neighbour to keep a distance from.
    if (i == 0) continue;
    const LONG extent = SaturatedSub(High(rect, axis), Low(rect, axis));
    if (extent > 0) marks.sizes.push_back({extent, i});
    marks.byHigh.push_back(i);
    marks.byLow.push_back(i);
  }
  const auto byAt = [](const Mark& a, const Mark& b) { return a.at < b.at; };
  std::sort(marks.lines.begin(), marks.lines.end(), byAt);
  std::sort(marks.sizes.begin(), marks.sizes.end(), byAt);
  std::sort(marks.byHigh.begin(), marks.byHigh.end(),
            [&](int a, int b) { return High(rects_[a], axis) < High(rects_[b], axis); });
  std::sort(marks.byLow.begin(), marks.byLow.end(),
            [&](int a, int b) { return Low(rects_[a], axis) < Low(rects_[b], axis); });
  marks.before.assign(count, {});
  marks.after.assign(count, {});
  // Has to follow the sorts, as both searches walk byHigh and byLow. The gaps between children are
  // stored here so that a drag step can repeat them without searching again.
  for (int i = 1; i < count; ++i) {
    const RECT& rect = rects_[i];
    // Passing i as self matters for a child of zero extent, whose high edge equals its low edge
    // and would otherwise be found as its own neighbour.
    if (const int j = NearestBefore(axis, Low(rect, axis), rect, 0, i); j > 0) {
      marks.before[i] = {SaturatedSub(Low(rect, axis), High(rects_[j], axis)), j};
    }
    if (const int j = NearestAfter(axis, High(rect, axis), rect, 0, i); j > 0) {
      marks.after[i] = {SaturatedSub(Low(rects_[j], axis), High(rect, axis)), j};
    }
  }
}

// The child whose high edge is nearest below low (threshold allowed) among
// those beside rect across the axis; 0 for none.
int GuideField::NearestBefore(int axis, LONG low, const RECT& rect, LONG threshold, int self) const {
  const std::vector<int>& order = axes_[axis].byHigh;
  // The threshold lets in a neighbour the outline already overlaps a little. With low 100 and
  // threshold 5, a high edge at 105 still counts, since a snap may move the outline clear of it.
  const LONG limit = SaturatedAdd(low, threshold);
  auto it = std::upper_bound(order.begin(), order.end(), limit,
                             [&](LONG value, int i) { return value < High(rects_[i], axis); });
  for (int looked = 0; it != order.begin() && looked < NeighbourSearchLimit; ++looked) {
    // upper_bound points one past the last fitting edge, so the walk steps back before it reads
    // and meets the nearest edge first.
    const int i = *--it;
    if (i != self && OverlapAcross(rects_[i], rect, axis)) return i;
  }
  return 0;
}

// The mirror of NearestBefore: walks upward from the first low edge at or above high less the
// threshold. Returns 0 for none, also when the search limit runs out.
int GuideField::NearestAfter(int axis, LONG high, const RECT& rect, LONG threshold, int self) const {
  const std::vector<int>& order = axes_[axis].byLow;
  const LONG limit = SaturatedSub(high, threshold);
  auto it = std::lower_bound(order.begin(), order.end(), limit,
                             [&](int i, LONG value) { return Low(rects_[i], axis) < value; });
  for (int looked = 0; it != order.end() && looked < NeighbourSearchLimit; ++looked, ++it) {
    if (*it != self && OverlapAcross(rects_[*it], rect, axis)) return *it;
  }
  return 0;
}

namespace {

// The mark nearest to value; marks must not be empty.
template <typename Mark>
const Mark& Nearest(const std::vector<Mark>& marks, LONG value) {
  auto it = std::lower_bound(marks.begin(), marks.end(), value,
                             [](const Mark& mark, LONG v) { return mark.at < v; });
  if (it == marks.end()) return marks.back();
  if (it == marks.begin()) return *it;
  const auto before = it - 1;
  // Halfway between two marks the lower one wins: value 15 between 10 and 20 gives 10.
  return std::int64_t{value} - before->at <= std::int64_t{it->at} - value ? *before : *it;
}

// How far apart two rectangles lie across the axis; 0 where they overlap.
std::int64_t GapAcross(const RECT& a, const RECT& b, int axis) {
  const int across = 1 - axis;
  // For rectangles with ordered edges at most one difference is positive: spans 0 to 10 and 25 to
  // 40 give 15, overlapping spans give 0.
  return std::max<std::int64_t>({0, std::int64_t{Low(a, across)} - High(b, across),
                                 std::int64_t{Low(b, across)} - High(a, across)});
}

}  // namespace

// Of the rectangles with a line where mark is, the one nearest to outline
// across the axis, so that the guide is drawn to the closest of them.
int GuideField::NearestOwner(int axis, const Mark& mark, const RECT& outline) const {
  const std::vector<Mark>& lines = axes_[axis].lines;
  auto it = std::lower_bound(lines.begin(), lines.end(), mark.at,
                             [](const Mark& m, LONG v) { return m.at < v; });
  int owner = mark.owner;
  std::int64_t nearest = GapAcross(rects_[owner], outline, axis);
  for (int looked = 0; it != lines.end() && it->at == mark.at && looked < NeighbourSearchLimit; ++it, ++looked) {
    if (it->owner == 0) continue;
    const std::int64_t gap = GapAcross(rects_[it->owner], outline, axis);
    // Any child met here displaces the client area, even from further away, so a guide is tied to
    // a child where one shares the line.
    if (owner == 0 || gap < nearest) {
      owner = it->owner;
      nearest = gap;
    }
  }
  return owner;
}

void GuideField::SnapMove(int axis, const RECT& outline, LONG threshold, Candidate& best) const {
  const AxisMarks& marks = axes_[axis];
  const LONG low = Low(outline, axis);
  const LONG high = High(outline, axis);
  const LONG features[] = {low, Centre(outline, axis), high};
  for (int f = 0; f < 3; ++f) {
    // The client area alone supplies three marks, so lines is not empty once Build has run.
    const Mark& mark = Nearest(marks.lines, features[f]);
    Candidate edge;
    edge.delta = std::int64_t{mark.at} - features[f];
    edge.owner = NearestOwner(axis, mark, outline);
    // A high edge lies one past the last pixel. A right edge snapped to 200 therefore has its line
    // at 199, inside the outline.
    edge.column = f == 2 ? SaturatedSub(mark.at, 1) : mark.at;
    best.Offer(edge, threshold);
  }

  // Outline is no index in the lists, so passing it as self excludes no child.
  const int before = NearestBefore(axis, low, outline, threshold, Outline);
  const int after = NearestAfter(axis, high, outline, threshold, Outline);
  const auto offerGaps = [&](std::int64_t delta, int a0, int a1, int b0, int b1) {
    Candidate gaps;
    gaps.kind = Candidate::Gaps;
    gaps.delta = delta;
    gaps.pairs[0][0] = a0;
    gaps.pairs[0][1] = a1;
    gaps.pairs[1][0] = b0;
    gaps.pairs[1][1] = b1;
    best.Offer(gaps, threshold);
  };
  const std::int64_t extent = std::int64_t{high} - low;
  if (before && after) {
    const std::int64_t space = std::int64_t{Low(rects_[after], axis)} - High(rects_[before], axis) - extent;
    // Centres the outline between its neighbours. With before ending at 100, after starting at 200
    // and an extent of 60, space is 40 and low goes to 120. An odd space leaves the extra pixel
    // after the outline, and a negative one means it does not fit.
    if (space >= 0) offerGaps(High(rects_[before], axis) + space / 2 - low, before, Outline, Outline, after);
  }
  if (before && marks.before[before].index > 0) {
    const Neighbour& beyond = marks.before[before];
    // Repeats the gap that lies before the neighbour. If before ends at 100 and is 20 from the
    // child beyond it, low goes to 120.
    offerGaps(std::int64_t{High(rects_[before], axis)} + beyond.gap - low, beyond.index, before, before, Outline);
  }
  if (after && marks.after[after].index > 0) {
    const Neighbour& beyond = marks.after[after];
    // The same on the other side: with after starting at 200 and a gap of 20 beyond it, high goes
    // to 180.
    offerGaps(std::int64_t{Low(rects_[after], axis)} - beyond.gap - high, Outline, after, after, beyond.index);
  }
}

void GuideField::SnapEdge(int axis, const RECT& outline, bool high, LONG threshold, Candidate& best) const {
  const AxisMarks& marks = axes_[axis];
  const LONG edge = high ? High(outline, axis) : Low(outline, axis);
  const Mark& line = Nearest(marks.lines, edge);
  Candidate aligned;
  aligned.delta = std::int64_t{line.at} - edge;
  aligned.owner = NearestOwner(axis, line, outline);
  aligned.column = high ? SaturatedSub(line.at, 1) : line.at;
  best.Offer(aligned, threshold);

  const std::int64_t extent = std::int64_t{High(outline, axis)} - Low(outline, axis);
  // A collapsed or inverted outline has no size to compare, and Nearest needs at least one mark.
  if (extent <= 0 || marks.sizes.empty()) return;
  const Mark& size = Nearest(marks.sizes, SaturateToLong(extent));
  Candidate same;
  same.kind = Candidate::Size;
  // Only the dragged edge moves, so the sign depends on the side. Growing from 97 to a size of 100
  // takes a high edge by +3 and a low edge by -3.
  same.delta = high ? size.at - extent : extent - size.at;
  same.owner = size.owner;
  best.Offer(same, threshold);
}

GuideSnap GuideField::Snap(const RECT& outline, LONG mode, LONG threshold) const {
  GuideSnap result;
  result.rect = outline;
  if (rects_.empty() || threshold <= 0) return result;
  const DragEdges edges = EdgesOf(mode);
  const bool lows[] = {edges.left, edges.top};
  const bool highs[] = {edges.right, edges.bottom};
  Candidate best[2];
  for (int axis = 0; axis < 2; ++axis) {
    // Both edges of an axis follow the mouse only in a move. A resize has one or none, and an axis
    // with none is left unsnapped.
    if (lows[axis] && highs[axis]) {
      SnapMove(axis, outline, threshold, best[axis]);
    } else if (lows[axis] || highs[axis]) {
      SnapEdge(axis, outline, highs[axis], threshold, best[axis]);
    }
    if (!best[axis].found) continue;
    result.snapped[axis] = true;
    const std::int64_t delta = best[axis].delta;
    LONG& low = axis ? result.rect.top : result.rect.left;
    LONG& high = axis ? result.rect.bottom : result.rect.right;
    // In a move both edges get the same delta, so the size stays.
    if (lows[axis]) low = SaturateToLong(low + delta);
    if (highs[axis]) high = SaturateToLong(high + delta);
  }

  // Drawn once both axes have snapped, so that each line meets the outline
  // where it is shown.
  const auto add = [&](const RECT& line) {
    // Drops lines without length, such as the gap between touching rectangles. Each axis adds at
    // most two lines, four in all.
    if (line.left < line.right && line.top < line.bottom) result.lines[result.lineCount++] = line;
  };
  const auto rectOf = [&](int index) -> const RECT& { return index == Outline ? result.rect : rects_[index]; };
  for (int axis = 0; axis < 2; ++axis) {
    const Candidate& chosen = best[axis];
    if (!chosen.found) continue;
    const int across = 1 - axis;
    switch (chosen.kind) {
      case Candidate::Edge: {
        // Along the client area's own edge or centre, the line runs beside the outline only.
        const RECT& owner = chosen.owner ? rects_[chosen.owner] : result.rect;
        // Runs across both rectangles and whatever lies between them, so the guide visibly joins
        // the two.
        add(Line(axis, chosen.column, std::min(Low(result.rect, across), Low(owner, across)),
                 std::max(High(result.rect, across), High(owner, across))));
        break;
      }
      case Candidate::Gaps:
        for (const auto& pair : chosen.pairs) {
          const RECT& a = rectOf(pair[0]);
          const RECT& b = rectOf(pair[1]);
          const LONG from = std::max(Low(a, across), Low(b, across));
          const LONG to = std::min(High(a, across), High(b, across));
          // Drawn in the middle of the stretch the two share. The snap on the other axis may have
          // moved the outline out of that overlap, in which case there is no place for the line.
          if (from < to) add(Line(across, Middle(from, to), High(a, axis), Low(b, axis)));
        }
        break;
      case Candidate::Size:
        for (const RECT* rect : {static_cast<const RECT*>(&result.rect), &rects_[chosen.owner]}) {
          // Each rectangle gets a line through its middle along its whole extent, showing the two
          // equal lengths.
          add(Line(across, Centre(*rect, across), Low(*rect, axis), High(*rect, axis)));
        }
        break;
    }
  }
  return result;
}

}  // namespace m_Tolvane
