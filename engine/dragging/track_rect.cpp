#include "engine/dragging/drag.h"
#include "engine/dragging/group_drag.h"
#include "engine/engine_state.h"

namespace m_Tolvane {

// The screen DC draws in R2_NOTXORPEN, so the second drawing of a rectangle
// takes the first off again; RectShown keeps the two in step. The outlines of
// the children that follow the dragged one come and go with it.
void DrawTrackRect(BOOL show, const RECT& rect) {
  EngineState& state = State();
  if ((show != 0) == (state.RectShown != 0)) return;
  Rectangle(state.TrackDC, rect.left, rect.top, rect.right, rect.bottom);
  DrawFollowerRects();
  state.RectShown = ~state.RectShown;
}

}  // namespace m_Tolvane
