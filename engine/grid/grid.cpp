#include "engine/grid/grid.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/grid/grid_keeper.h"
#include "engine/properties.h"
#include "winapi/geometry.h"
#include "winapi/os_version.h"

namespace m_Tolvane {

namespace {

constexpr LONG SmallestPitch = 3;
constexpr LONG LargestPitch = 256;
constexpr LONG LargestSmallBrushPitch = 8;
constexpr LONG DefaultPitch = 8;

}  // namespace

void SetGridSize(const HostObject* object, LONG& size) {
  const HWND hwnd = GetObjectHwnd(object);
  if (!hwnd) return;
  size = std::clamp(size, SmallestPitch, LargestPitch);
  if (!m_API::OsSupportsLargeBrush() && size > LargestSmallBrushPitch) size = LargestSmallBrushPitch;

  SetPropValue(hwnd, Prop::GridSize, size);
  DeleteGridBrush(hwnd);
  const auto [brush, bitmap] = CreateGridBrush(size);
  SetPropA(hwnd, Prop::GridBrush, brush);
  SetPropA(hwnd, Prop::GridBrushBMP, bitmap);
  KeepGrid(hwnd);
  RedrawContainer(hwnd);
}

void SetShowGrid(const HostObject* object, BOOL flag) {
  const HWND hwnd = GetObjectHwnd(object);
  if (!hwnd) return;
  if (GetPropLong(hwnd, Prop::GridSize) < 2) {
    LONG pitch = DefaultPitch;
    SetGridSize(object, pitch);
  }
  SetPropFlag(hwnd, Prop::ShowGrid, flag);
  RedrawContainer(hwnd);
}

void SetSnapToGrid(const HostObject* object, BOOL flag) {
  const HWND hwnd = GetObjectHwnd(object);
  if (!hwnd) return;
  SetPropFlag(hwnd, Prop::SnapToGrid, flag);
}

void RedrawContainer(HWND hwnd) {
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
}

std::pair<HBRUSH, HBITMAP> CreateGridBrush(LONG s) {
  // s rows of s 16-bit words: more than the word-aligned rows need. Only the
  // leftmost pixel of the top row is set.
  std::vector<BYTE> bits(2 * static_cast<size_t>(s) * static_cast<size_t>(s), 0);
  bits[0] = 0x80;
  const HBITMAP bitmap = CreateBitmap(s, s, 1, 1, bits.data());
  if (!bitmap) return {nullptr, nullptr};
  const HBRUSH brush = CreatePatternBrush(bitmap);
  if (!brush) {
    DeleteObject(bitmap);
    return {nullptr, nullptr};
  }
  return {brush, bitmap};
}

void DeleteGridBrush(HWND hwnd) {
  const HBRUSH brush = GetPropHandle<HBRUSH>(hwnd, Prop::GridBrush);
  if (!brush) return;
  DeleteObject(brush);
  DeleteObject(GetPropHandle<HBITMAP>(hwnd, Prop::GridBrushBMP));
}

void ReleaseGrid(HWND hwnd) {
  DeleteGridBrush(hwnd);
  RemovePropA(hwnd, Prop::GridBrush);
}

void SwapDCColors(HDC dc) {
  const COLORREF background = GetBkColor(dc);
  const COLORREF text = GetTextColor(dc);
  SetBkColor(dc, text);
  SetTextColor(dc, background);
}

bool GridShown(HWND hwnd) {
  return GetPropValue(hwnd, Prop::GridBrush) != 0 && GetPropValue(hwnd, Prop::ShowGrid) != 0;
}

void GridPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  EndPaint(hwnd, &ps);
}

namespace {

// A container without WS_CLIPCHILDREN has a DC that reaches over its children,
// and a ValidateRect of it would validate them too: the grid then keeps to the
// container's own background, and the children still repaint what is theirs.
bool ClipsChildren(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_STYLE) & WS_CLIPCHILDREN) != 0; }

void ValidateContainer(HWND hwnd, const RECT& update) {
  if (ClipsChildren(hwnd)) ValidateRect(hwnd, &update);
  else RedrawWindow(hwnd, &update, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

// Fills rect with brush everywhere but under the container's shown children.
void FillAroundChildren(HWND hwnd, HDC dc, const RECT& rect, HBRUSH brush) {
  if (ClipsChildren(hwnd)) {
    FillRect(dc, &rect, brush);
    return;
  }
  HRGN saved = CreateRectRgn(0, 0, 0, 0);
  const bool had_clip = GetClipRgn(dc, saved) == 1;
  for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT place{};
    GetWindowRect(child, &place);
    m_API::ScreenRectToClient(hwnd, place);
    ExcludeClipRect(dc, place.left, place.top, place.right, place.bottom);
  }
  FillRect(dc, &rect, brush);
  SelectClipRgn(dc, had_clip ? saved : nullptr);
  DeleteObject(saved);
}

}  // namespace

LRESULT GridEraseBackground(HWND hwnd, HDC dc) {
  RECT update{};
  GetUpdateRect(hwnd, &update, TRUE);
  ValidateContainer(hwnd, update);
  // The erase BeginPaint sends comes after it validated the region, so only
  // the DC's clip box still tells what is to be erased.
  if (IsRectEmpty(&update)) GetClipBox(dc, &update);
  // The container's own procedure answers with its foreground and background
  // colours in dc; the pattern draws 0 bits in the text colour and 1 bits in
  // the background colour, hence the swap.
  SendMessageA(hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd));
  POINT previous_origin;
  SetBrushOrgEx(dc, -1, -1, &previous_origin);
  SwapDCColors(dc);
  FillAroundChildren(hwnd, dc, update, GetPropHandle<HBRUSH>(hwnd, Prop::GridBrush));
  return -1;
}

}  // namespace m_Tolvane
