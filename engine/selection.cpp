/*
 * Records a container's selected child and, when the selection is cleared, hides the grab boxes as
 * well.
 */
#include "engine/selection.h"

#include "engine/grab_boxes.h"
#include "engine/properties.h"

namespace m_Tolvane {

void SetSelectedHwnd(HWND hWndContainer, HWND hWndObject) {
  SetPropA(hWndContainer, Prop::SelectedHwnd, hWndObject);
}

void ClearSelection(HWND hWndContainer) {
  SetSelectedHwnd(hWndContainer, nullptr);
  HideGrabBoxes(hWndContainer);
}

}  // namespace m_Tolvane
