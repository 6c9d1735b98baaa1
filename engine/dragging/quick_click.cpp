#include "engine/dragging/quick_click.h"

#include "engine/dragging/drag.h"
#include "engine/engine_state.h"

namespace m_Tolvane {

bool LeftButtonHeld() { return GetKeyState(VK_LBUTTON) < 0; }

bool EndDragReleasedEarly(bool heldAtPress) {
  const EngineState& state = State();
  if (!heldAtPress || !state.Dragging || LeftButtonHeld()) return false;
  EndDrag(state.CurContainer);
  return true;
}

}  // namespace m_Tolvane
