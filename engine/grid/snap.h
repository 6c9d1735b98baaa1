// The arithmetic of one drag step, free of windows: moving the edges a drag
// mode follows, rounding a rectangle to a grid and taking the snapped edges a
// mode shows. Values a host stores can be anything, so every sum that would
// leave the signed 32-bit range stops at its end instead of wrapping.
#pragma once

#include <windows.h>

#include <cstdint>

namespace m_Tolvane {

LONG SaturateToLong(std::int64_t value);
LONG SaturatedAdd(LONG a, LONG b);
LONG SaturatedSub(LONG a, LONG b);

// OffsetRect without wrapping.
void ShiftRect(RECT& rect, std::int64_t dx, std::int64_t dy);

// Which edges a drag mode moves: all four for 0, the grab box's edges for 1
// (top-left) to 8 (bottom-right), none for any other value.
struct DragEdges {
  bool left, top, right, bottom;
};
DragEdges EdgesOf(LONG mode);

// Adds the mouse movement to the edges that mode moves: all four for 0, the
// grab box's edges for 1 to 8, none for any other value.
void MoveDragEdges(RECT& rect, LONG mode, LONG dx, LONG dy);

// The integer nearest to value / pitch, an exact half going to the even
// neighbour.
std::int64_t RoundedQuotient(LONG value, LONG pitch);

// Rounds a screen rectangle to the grid of a window whose client origin lies
// at origin (screen pixels): a left or top edge goes to pitch * n - 1, a right
// or bottom edge to pitch * n, n being the edge's rounded quotient in client
// pixels. The result is in screen pixels. pitch must be positive. Only the
// edges asked for are rounded; the others keep the screen rectangle's.
RECT SnapScreenRect(const RECT& screen, POINT origin, LONG pitch, DragEdges asked = {true, true, true, true});

// Takes into drawn the edges of snap that mode moves; a move keeps the size
// of drawn and puts its top-left corner on the snapped one.
void TakeSnappedEdges(RECT& drawn, const RECT& snap, LONG mode);
// The edges of snap that TakeSnappedEdges reads for mode.
DragEdges TakenEdgesOf(LONG mode);

// The outline of a child dragged along with another: rect with each edge that
// mode moves shifted by what snapping changed that edge of the leading child
// (lead as the mouse has it, lead_shown as drawn).
RECT FollowSnap(const RECT& rect, const RECT& lead, const RECT& lead_shown, LONG mode);

}  // namespace m_Tolvane
