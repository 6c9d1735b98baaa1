// The names of the window properties the engine keeps on containers, children
// and grab boxes, and typed access to their values. An absent property reads
// as 0. Flags are stored as 1 or 0.
#pragma once

#include <windows.h>

#include <string>

namespace m_Tolvane::Prop {

inline constexpr char PrevWndProc[] = "PrevWndProc";
inline constexpr char DragEnabled[] = "DragEnabled";
inline constexpr char GrabBoxID[] = "GrabBoxID";
inline constexpr char SelectedHwnd[] = "SelectedHwnd";
inline constexpr char AcceptDragDrop[] = "AcceptDragDrop";
inline constexpr char AllowEdit[] = "AllowEdit";
inline constexpr char ClassPtr[] = "ClassPtr";
inline constexpr char ObjectPtr[] = "ObjectPtr";
inline constexpr char ShowGrid[] = "ShowGrid";
inline constexpr char SnapToGrid[] = "SnapToGrid";
inline constexpr char GridSize[] = "GridSize";
inline constexpr char GridBrush[] = "GridBrush";
inline constexpr char GridBrushBMP[] = "GridBrushBMP";

// "HwndGrab1" to "HwndGrab8".
inline std::string HwndGrab(int box) { return "HwndGrab" + std::to_string(box); }

}  // namespace m_Tolvane::Prop

namespace m_Tolvane {

inline LONG_PTR GetPropValue(HWND window, const char* name) {
  return reinterpret_cast<LONG_PTR>(GetPropA(window, name));
}

// Property values that hold 32-bit numbers (sizes, ids). Flags are tested on
// the whole pointer-sized value, as a host may store any non-zero value.
inline LONG GetPropLong(HWND window, const char* name) {
  return static_cast<LONG>(GetPropValue(window, name));
}

template <typename Handle>
Handle GetPropHandle(HWND window, const char* name) {
  return reinterpret_cast<Handle>(GetPropA(window, name));
}

inline BOOL SetPropValue(HWND window, const char* name, LONG_PTR value) {
  return SetPropA(window, name, reinterpret_cast<HANDLE>(value));
}

inline BOOL SetPropFlag(HWND window, const char* name, BOOL flag) {
  return SetPropValue(window, name, flag ? 1 : 0);
}

}  // namespace m_Tolvane
