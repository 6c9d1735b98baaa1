// Placeholders so the tree links until the drag procedures land.
#include "engine/drag.h"

namespace m_Tolvane {

void ContainerMouseDown(HWND, LONG, LONG) {}
void StartDrag(HWND, HWND, LONG) {}
BOOL SetSizeCursor() { return FALSE; }
void DrawTrackRect(BOOL, const RECT&) {}
void TrackDrag() {}
void EndDrag(HWND) {}

LRESULT CALLBACK GrabBoxWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hWnd, msg, wParam, lParam);
}

void ContainerDblClick(HWND, LONG, LONG) {}
void BeginEdit(HWND, HWND) {}
void EndEdit(BOOL) {}
HBRUSH ColorEditor(HDC) { return GetSysColorBrush(COLOR_WINDOW); }

}  // namespace m_Tolvane
