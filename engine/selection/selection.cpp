#include "engine/selection/selection.h"

#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/group.h"

namespace m_Tolvane {

void SetSelectedHwnd(HWND hWndContainer, HWND hWndObject) {
  SetPropA(hWndContainer, Prop::SelectedHwnd, hWndObject);
}

void ClearSelection(HWND hWndContainer) {
  SetSelectedHwnd(hWndContainer, nullptr);
  DropSecondaries(hWndContainer);
  HideGrabBoxes(hWndContainer);
}

}  // namespace m_Tolvane
