#include "engine/attaching/subclass.h"

#include "engine/properties.h"
#include "winapi/func_ptr.h"
#include "winapi/host_bool.h"

namespace m_Tolvane {

void Subclass(HWND window, WNDPROC procedure) {
  SetPropValue(window, Prop::PrevWndProc, GetWindowLongPtrA(window, GWLP_WNDPROC));
  SetWindowLongPtrA(window, GWLP_WNDPROC, m_API::FuncPtrToLong(procedure));
}

WNDPROC PrevWndProc(HWND window) {
  return reinterpret_cast<WNDPROC>(GetPropValue(window, Prop::PrevWndProc));
}

BOOL RestoreWndProc(HWND window) {
  const LONG_PTR previous = GetPropValue(window, Prop::PrevWndProc);
  if (previous == 0) return m_API::HostFalse;
  SetWindowLongPtrA(window, GWLP_WNDPROC, previous);
  RemovePropA(window, Prop::PrevWndProc);
  return m_API::HostTrue;
}

}  // namespace m_Tolvane
