// The selected child of a container, kept in its "SelectedHwnd" property.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// 0 stores 0: the property is never removed.
void SetSelectedHwnd(HWND hWndContainer, HWND hWndObject);

// Nothing selected, and the grab boxes hidden.
void ClearSelection(HWND hWndContainer);

}  // namespace m_Tolvane
