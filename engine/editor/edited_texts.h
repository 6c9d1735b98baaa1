// The children whose text the user changed with the editor.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// Forgets a window that is being destroyed.
void ForgetEditedText(HWND window);

}  // namespace m_Tolvane
