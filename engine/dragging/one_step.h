// Changes the user makes without dragging (a key, an align command) reported
// as drags of one step, child by child, so the host hears and steers them as
// it does a drag with the mouse.
#pragma once

#include <windows.h>

#include <vector>

namespace m_Tolvane {

struct OneStep {
  HWND child = nullptr;
  RECT rect{};    // screen pixels, where the step puts the child
  LONG mode = 0;  // as a drag's: 0 a move, 1 to 8 a resize by that grab box
};

// Each child hears BeginDrag, DragMove or DragResize and StopDrag, and may
// cancel its step or change its rectangle; then the children whose steps
// stand are placed, as one entry of the history.
void ReportAndPlaceSteps(HWND container, std::vector<OneStep> steps);

}  // namespace m_Tolvane
