/*
 * Computes where the edges of a dragged rectangle go, from its arguments alone and with no state.
 * EdgesOf turns a mode into a set of edges, and moving, taking and following all act on that set.
 * Sums are made in 64 bits and clamped when they return to LONG, so extreme input ends at the
 * range limit.
 */
#include "engine/grid/snap.h"

#include <limits>

namespace m_Tolvane {

namespace {

LONG Shifted(LONG edge, std::int64_t by) { return SaturateToLong(std::int64_t{edge} + by); }

}  // namespace

DragEdges EdgesOf(LONG mode) {
  switch (mode) {
    case 0: return {true, true, true, true};
    case 1: return {true, true, false, false};
    case 2: return {false, true, false, false};
    case 3: return {false, true, true, false};
    case 4: return {true, false, false, false};
    case 5: return {false, false, true, false};
    case 6: return {true, false, false, true};
    case 7: return {false, false, false, true};
    case 8: return {false, false, true, true};
    default: return {false, false, false, false};
  }
}

LONG SaturateToLong(std::int64_t value) {
  constexpr std::int64_t low = std::numeric_limits<LONG>::min();
  constexpr std::int64_t high = std::numeric_limits<LONG>::max();
  return static_cast<LONG>(value < low ? low : value > high ? high : value);
}

LONG SaturatedAdd(LONG a, LONG b) { return Shifted(a, b); }

// b is widened before it is negated, since the lowest LONG has no positive counterpart in 32 bits.
LONG SaturatedSub(LONG a, LONG b) { return Shifted(a, -std::int64_t{b}); }

// Each edge is clamped by itself, so a rectangle pushed against the end of the range loses size.
void ShiftRect(RECT& rect, std::int64_t dx, std::int64_t dy) {
  rect.left = Shifted(rect.left, dx);
  rect.top = Shifted(rect.top, dy);
  rect.right = Shifted(rect.right, dx);
  rect.bottom = Shifted(rect.bottom, dy);
}

void MoveDragEdges(RECT& rect, LONG mode, LONG dx, LONG dy) {
  const DragEdges edges = EdgesOf(mode);
  if (edges.left) rect.left = SaturatedAdd(rect.left, dx);
  if (edges.top) rect.top = SaturatedAdd(rect.top, dy);
  if (edges.right) rect.right = SaturatedAdd(rect.right, dx);
  if (edges.bottom) rect.bottom = SaturatedAdd(rect.bottom, dy);
}

std::int64_t RoundedQuotient(LONG value, LONG pitch) {
  // One 32-bit division (only INT_MIN / -1 overflows there), the rest in 64
  // bits. The remainder is first made to lie between 0 and the pitch (the floor).
  const std::int64_t divisor = pitch;
  std::int64_t quotient = pitch == -1 ? -std::int64_t{value} : value / pitch;
  std::int64_t remainder = pitch == -1 ? 0 : value % pitch;
  // Division truncates toward zero; this turns it into a floor. For -5 / 8 the pair 0, -5 becomes
  // -1, 3, and since 6 is less than 8 the result stays -1.
  if (remainder != 0 && (remainder < 0) != (divisor < 0)) {
    --quotient;
    remainder += divisor;
  }
  const std::int64_t twice = remainder < 0 ? -2 * remainder : 2 * remainder;
  const std::int64_t whole = divisor < 0 ? -divisor : divisor;
  // With pitch 8, value 4 is a half above 0 and stays at 0, while 12 is a half above 1 and goes to
  // 2.
  if (twice > whole || (twice == whole && quotient % 2 != 0)) ++quotient;
  return quotient;
}

RECT SnapScreenRect(const RECT& screen, POINT origin, LONG pitch, DragEdges asked) {
  const auto snapped = [&](bool ask, LONG edge, LONG client_origin, std::int64_t inset) {
    if (!ask) return edge;
    const LONG client = SaturateToLong(std::int64_t{edge} - client_origin);
    // With pitch 8 and origin 100, screen edge 121 is client 21, whose quotient is 3. As a left
    // edge it goes to 23, screen 123; as a right edge to 24, screen 124.
    const std::int64_t grid = pitch * RoundedQuotient(client, pitch) - inset;
    return SaturateToLong(grid + client_origin);
  };
  return RECT{snapped(asked.left, screen.left, origin.x, 1), snapped(asked.top, screen.top, origin.y, 1),
              snapped(asked.right, screen.right, origin.x, 0), snapped(asked.bottom, screen.bottom, origin.y, 0)};
}

// A move reads only the top-left corner of the snapped rectangle, so rounding the other two edges
// would be wasted work.
DragEdges TakenEdgesOf(LONG mode) { return mode == 0 ? DragEdges{true, true, false, false} : EdgesOf(mode); }

void TakeSnappedEdges(RECT& drawn, const RECT& snap, LONG mode) {
  if (mode == 0) {
    // One shift for both sides keeps the size, which separately rounded edges could change.
    ShiftRect(drawn, std::int64_t{snap.left} - drawn.left, std::int64_t{snap.top} - drawn.top);
    return;
  }
  const DragEdges edges = EdgesOf(mode);
  if (edges.left) drawn.left = snap.left;
  if (edges.top) drawn.top = snap.top;
  if (edges.right) drawn.right = snap.right;
  if (edges.bottom) drawn.bottom = snap.bottom;
}

RECT FollowSnap(const RECT& rect, const RECT& lead, const RECT& lead_shown, LONG mode) {
  RECT shown = rect;
  const auto follow = [](LONG& edge, LONG from, LONG to) { edge = Shifted(edge, std::int64_t{to} - from); };
  if (mode == 0) {
    // If snapping took the leading child's left edge from 21 to 23, this child also shifts right
    // by 2, whatever its own distance to the grid.
    ShiftRect(shown, std::int64_t{lead_shown.left} - lead.left, std::int64_t{lead_shown.top} - lead.top);
    return shown;
  }
  const DragEdges edges = EdgesOf(mode);
  if (edges.left) follow(shown.left, lead.left, lead_shown.left);
  if (edges.top) follow(shown.top, lead.top, lead_shown.top);
  if (edges.right) follow(shown.right, lead.right, lead_shown.right);
  if (edges.bottom) follow(shown.bottom, lead.bottom, lead_shown.bottom);
  return shown;
}

}  // namespace m_Tolvane
