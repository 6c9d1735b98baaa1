// The dot grid of a container: one monochrome pattern brush per pitch, kept in
// the container's properties and painted by one FillRect of the update
// rectangle while the container erases its background.
#pragma once

#include <windows.h>

#include <utility>

namespace m_Tolvane {

// Invalidates the whole client area and erases it before returning.
void RedrawContainer(HWND hwnd);

// A pattern brush of pitch s (3..256) with one set pixel at its top-left,
// and the bitmap it is made from; both 0 when either cannot be made.
std::pair<HBRUSH, HBITMAP> CreateGridBrush(LONG s);

// Deletes the container's grid brush and then its bitmap, when it has a brush.
void DeleteGridBrush(HWND hwnd);

// Deletes the grid brush and its bitmap and removes "GridBrush", so nothing
// deletes them again; "GridBrushBMP" stays.
void ReleaseGrid(HWND hwnd);

void SwapDCColors(HDC dc);

// The container has a grid brush and shows the grid.
bool GridShown(HWND hwnd);

// WM_PAINT while the grid is shown: the container's own painting is skipped;
// BeginPaint's erase paints the grid.
void GridPaint(HWND hwnd);

// WM_ERASEBKGND while the grid is shown: fills the update rectangle with the
// container's background colour and a dot of its foreground colour at every
// (k * pitch - 1, m * pitch - 1). Returns -1 (erased).
LRESULT GridEraseBackground(HWND hwnd, HDC dc);

}  // namespace m_Tolvane
