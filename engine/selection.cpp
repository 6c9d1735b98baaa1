#include "engine/selection.h"

#include "engine/properties.h"

namespace m_Tolvane {

void SetSelectedHwnd(HWND hWndContainer, HWND hWndObject) {
  SetPropA(hWndContainer, Prop::SelectedHwnd, hWndObject);
}

}  // namespace m_Tolvane
