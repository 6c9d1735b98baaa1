#include "engine/selection/selection.h"

#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"

namespace m_Tolvane {

void SetSelectedHwnd(HWND hWndContainer, HWND hWndObject) {
  SetPropA(hWndContainer, Prop::SelectedHwnd, hWndObject);
}

void ClearSelection(HWND hWndContainer) {
  SetSelectedHwnd(hWndContainer, nullptr);
  HideGrabBoxes(hWndContainer);
}

}  // namespace m_Tolvane
