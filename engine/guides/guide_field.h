// What a dragged outline can line up with in one container: the edges and
// centres of the other children and of the client area, the gaps between
// neighbours and their widths and heights. Built once when a drag comes over
// the container, so that a step costs a few binary searches however many
// children there are. Everything is in screen pixels and free of windows.
#pragma once

#include <windows.h>

#include <vector>

namespace m_Tolvane {

// Two lines an axis at the most: an equal gap shows both gaps.
inline constexpr int MaxGuideLines = 4;

struct GuideSnap {
  RECT rect{};  // the outline after snapping
  bool snapped[2]{};  // [0] horizontally, [1] vertically
  int lineCount = 0;
  RECT lines[MaxGuideLines]{};  // one pixel wide or high, to be inverted
};

class GuideField {
 public:
  void Build(std::vector<RECT> neighbours, const RECT& client);

  // Mode 0 lines up the whole outline by its edges, centre and the gaps it
  // leaves; 1 to 8 the edges that grab box moves, and the outline's width or
  // height with a neighbour's. Nothing further than threshold pixels snaps.
  GuideSnap Snap(const RECT& outline, LONG mode, LONG threshold) const;

 private:
  struct Mark {
    LONG at;
    int owner;  // index into rects_
  };
  struct Neighbour {
    LONG gap = -1;  // to the nearest neighbour before it on the axis, -1 for none
    int index = -1;
  };
  struct AxisMarks {
    std::vector<Mark> lines;  // low edge, centre and high edge of every rectangle
    std::vector<Mark> sizes;  // the extent of every child
    std::vector<int> byHigh;  // children by their high edge
    std::vector<int> byLow;   // children by their low edge
    std::vector<Neighbour> before, after;
  };
  struct Candidate;

  void BuildAxis(int axis);
  int NearestBefore(int axis, LONG low, const RECT& rect, LONG threshold, int self) const;
  int NearestAfter(int axis, LONG high, const RECT& rect, LONG threshold, int self) const;
  int NearestOwner(int axis, const Mark& mark, const RECT& outline) const;
  void SnapMove(int axis, const RECT& outline, LONG threshold, Candidate& best) const;
  void SnapEdge(int axis, const RECT& outline, bool high, LONG threshold, Candidate& best) const;

  std::vector<RECT> rects_;  // [0] is the client area, the children follow
  AxisMarks axes_[2];
};

}  // namespace m_Tolvane
