// The sizing cursor of each grab box, shared by the drag and the boxes.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW or IDC_SIZEWE for boxes 1 to 8 (the
// same number as a resize's SizeMode); nullptr for any other value.
LPCSTR SizeCursorOf(LONG box);

}  // namespace m_Tolvane
