#include "engine/dragging/drag_end.h"
#include "engine/dragging/drag_origin.h"
#include "engine/engine_state.h"
#include "engine/keyboard/keyboard.h"

namespace m_Tolvane {

void CancelDrag() {
  if (!State().Dragging) return;
  ReleaseDragResources();
  FinishCancelledDrag();
}

}  // namespace m_Tolvane
