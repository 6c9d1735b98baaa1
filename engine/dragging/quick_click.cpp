#include "engine/dragging/quick_click.h"

#include "engine/dragging/drag.h"
#include "engine/engine_state.h"

namespace m_Tolvane {

Press PressAt(HWND window, LONG x, LONG y) {
  POINT at{x, y};
  ClientToScreen(window, &at);
  return Press{at, LeftButtonHeld()};
}

bool LeftButtonHeld() { return GetKeyState(VK_LBUTTON) < 0; }

bool EndDragReleasedEarly(const Press& press) {
  const EngineState& state = State();
  if (!press.held || !state.Dragging || LeftButtonHeld()) return false;
  EndDrag(state.CurContainer);
  return true;
}

}  // namespace m_Tolvane
