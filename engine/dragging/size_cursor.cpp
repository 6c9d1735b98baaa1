#include "engine/dragging/size_cursor.h"

#include "engine/dragging/drag.h"
#include "engine/engine_state.h"
#include "winapi/host_bool.h"

namespace m_Tolvane {

LPCSTR SizeCursorOf(LONG box) {
  switch (box) {
    case 1:
    case 8: return IDC_SIZENWSE;
    case 2:
    case 7: return IDC_SIZENS;
    case 3:
    case 6: return IDC_SIZENESW;
    case 4:
    case 5: return IDC_SIZEWE;
    default: return nullptr;
  }
}

BOOL SetSizeCursor() {
  const LPCSTR cursor = SizeCursorOf(State().SizeMode);
  if (!cursor) return m_API::HostFalse;
  SetCursor(LoadCursorA(nullptr, cursor));
  return m_API::HostTrue;
}

}  // namespace m_Tolvane
