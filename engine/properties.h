// The names of the window properties the engine keeps on containers, children
// and grab boxes, and typed access to their values. An absent property reads
// as 0. Flags are stored as 1 or 0.
#pragma once

#include <windows.h>

#include <string>

#include "forms/property_reads.h"

namespace m_Tolvane {

// A property name that stays where it is and keeps its spelling: a literal, so
// that reads of it can be known by its address.
class PropName {
 public:
  consteval PropName(const char* text) : text_(text) {}
  constexpr operator const char*() const { return text_; }

 private:
  const char* text_;
};

}  // namespace m_Tolvane

namespace m_Tolvane::Prop {

inline constexpr PropName PrevWndProc{"PrevWndProc"};
inline constexpr PropName DragEnabled{"DragEnabled"};
inline constexpr PropName GrabBoxID{"GrabBoxID"};
inline constexpr PropName SelectedHwnd{"SelectedHwnd"};
inline constexpr PropName AcceptDragDrop{"AcceptDragDrop"};
inline constexpr PropName AllowEdit{"AllowEdit"};
inline constexpr PropName ClassPtr{"ClassPtr"};
inline constexpr PropName ObjectPtr{"ObjectPtr"};
inline constexpr PropName ShowGrid{"ShowGrid"};
inline constexpr PropName SnapToGrid{"SnapToGrid"};
inline constexpr PropName GridSize{"GridSize"};
inline constexpr PropName GridBrush{"GridBrush"};
inline constexpr PropName GridBrushBMP{"GridBrushBMP"};

// "HwndGrab1" to "HwndGrab8".
inline std::string HwndGrab(int box) { return "HwndGrab" + std::to_string(box); }

}  // namespace m_Tolvane::Prop

namespace m_Tolvane {

// A mouse move of a drag reads a handful of properties, the same ones at every
// step. Once the host switches it on, a value read is taken again while no
// property has changed since; until then every read is a GetPropA.
inline bool reuse_property_reads = false;
inline forms::PropertyReads<16> remembered_reads;

inline HANDLE ReadProp(HWND window, PropName name) {
  return reuse_property_reads ? remembered_reads.get(window, name) : GetPropA(window, name);
}
// A name made at run time may be another one at the same address next time.
inline HANDLE ReadProp(HWND window, const char* name) { return GetPropA(window, name); }

template <typename Name>
LONG_PTR GetPropValue(HWND window, Name name) {
  return reinterpret_cast<LONG_PTR>(ReadProp(window, name));
}

// Property values that hold 32-bit numbers (sizes, ids). Flags are tested on
// the whole pointer-sized value, as a host may store any non-zero value.
template <typename Name>
LONG GetPropLong(HWND window, Name name) {
  return static_cast<LONG>(GetPropValue(window, name));
}

template <typename Handle, typename Name>
Handle GetPropHandle(HWND window, Name name) {
  return reinterpret_cast<Handle>(ReadProp(window, name));
}

inline BOOL SetPropValue(HWND window, const char* name, LONG_PTR value) {
  return SetPropA(window, name, reinterpret_cast<HANDLE>(value));
}

inline BOOL SetPropFlag(HWND window, const char* name, BOOL flag) {
  return SetPropValue(window, name, flag ? 1 : 0);
}

}  // namespace m_Tolvane
