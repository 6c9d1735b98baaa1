/*
 * Holds a fixed table of system colours and answers lookups by COLOR_* index. The exported
 * functions check the index before they pass it on, because sys_color reads the table unchecked.
 * Colours come straight from the table, while brushes need a booted platform first.
 */
#include "gdi/sys_colors.h"

#include "common/platform.h"
#include "gdi/objects.h"

namespace w32::gdi {
namespace {

// The position in the list is the index, so entries must stay in COLOR_* order. Entry 25 has no
// name but holds its place; without it each later colour would move down by one.
constexpr COLORREF kScheme[kSysColorCount] = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // COLOR_3DDKSHADOW
    RGB(192, 192, 192),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(192, 192, 192),  // 25, unused
    RGB(0, 0, 255),      // COLOR_HOTLIGHT
    RGB(16, 132, 208),   // COLOR_GRADIENTACTIVECAPTION
    RGB(181, 181, 181),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 0, 128),      // COLOR_MENUHILIGHT
    RGB(192, 192, 192),  // COLOR_MENUBAR
};

}  // namespace

COLORREF sys_color(int index) { return kScheme[index]; }

}  // namespace w32::gdi

DWORD WINAPI GetSysColor(int nIndex) {
  // An index out of range gives 0, which a caller cannot tell from black.
  if (nIndex < 0 || nIndex >= w32::gdi::kSysColorCount) return 0;
  return w32::gdi::sys_color(nIndex);
}

HBRUSH WINAPI GetSysColorBrush(int nIndex) {
  w32::ensure_booted();
  // Here a bad index can be told apart, as it gives no brush.
  if (nIndex < 0 || nIndex >= w32::gdi::kSysColorCount) return nullptr;
  return w32::gdi::sys_color_brush(nIndex);
}
