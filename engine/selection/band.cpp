#include "engine/selection/band.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/dragging/drag_end.h"
#include "engine/history/history.h"
#include "engine/keyboard/keyboard.h"
#include "engine/selection/group.h"
#include "winapi/geometry.h"

namespace m_Tolvane {

namespace {

struct BandState {
  HWND container = nullptr;  // of the press that may become a band
  POINT anchor{};            // screen pixels
  bool adding = false;       // Ctrl or Shift held at the press
  bool shown = false;        // drawn on dc, at drawn
  HDC dc = nullptr;
  RECT drawn{};
  std::vector<HWND> before;  // the selection before the press
};

BandState& Band() {
  static BandState band;
  return band;
}

// The band from the anchor to the cursor, inside the container's client area.
RECT BandRect(const BandState& band) {
  RECT client{};
  GetClientRect(band.container, &client);
  m_API::ClientRectToScreen(band.container, client);
  POINT cursor{};
  GetCursorPos(&cursor);
  cursor.x = std::clamp(cursor.x, client.left, client.right - 1);
  cursor.y = std::clamp(cursor.y, client.top, client.bottom - 1);
  return RECT{std::min(band.anchor.x, cursor.x), std::min(band.anchor.y, cursor.y),
              std::max(band.anchor.x, cursor.x) + 1, std::max(band.anchor.y, cursor.y) + 1};
}

bool PastDragDistance(const BandState& band) {
  POINT cursor{};
  GetCursorPos(&cursor);
  return std::abs(cursor.x - band.anchor.x) > GetSystemMetrics(SM_CXDRAG) / 2 ||
         std::abs(cursor.y - band.anchor.y) > GetSystemMetrics(SM_CYDRAG) / 2;
}

// DrawFocusRect inverts, so a second drawing takes the first off.
void Draw(BandState& band, const RECT& rect) {
  band.drawn = rect;
  DrawFocusRect(band.dc, &band.drawn);
}

void Begin(BandState& band) {
  // Taking the mouse back from the container's own handling ends its press.
  ReleaseCapture();
  SetCapture(band.container);
  TakeKeysForDrag(band.container, GetFocus());
  band.dc = GetDC(nullptr);
  band.shown = true;
  Draw(band, BandRect(band));
}

// Takes the band off the screen and gives back the DC, the mouse and the
// focus; the press is over.
BandState Finish() {
  BandState band = std::move(Band());
  Band() = BandState{};
  if (!band.shown) return band;
  DrawFocusRect(band.dc, &band.drawn);
  ReleaseDC(nullptr, band.dc);
  if (GetCapture() == band.container) ReleaseCapture();
  GiveKeysBack(band.container);
  return band;
}

std::vector<HWND> TouchedChildren(HWND container, const RECT& band) {
  std::vector<HWND> touched;
  for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT place{};
    GetWindowRect(child, &place);
    RECT common{};
    if (Selectable(child) && IntersectRect(&common, &place, &band)) touched.push_back(child);
  }
  return touched;
}

}  // namespace

void PressBackground(HWND container, POINT at, bool held, bool adding) {
  CancelBand();
  BandState& band = Band();
  band.before = SelectedChildren(container);
  band.adding = adding;
  if (!adding) SelectGroup(container, {});
  if (!held) return;
  band.container = container;
  band.anchor = at;
}

void TrackBand() {
  BandState& band = Band();
  if (!band.container) return;
  if (!band.shown) {
    // A release that never reached the container, or a container gone.
    if (GetKeyState(VK_LBUTTON) >= 0 || !IsAttachedContainer(band.container)) {
      Band() = BandState{};
    } else if (PastDragDistance(band)) {
      Begin(band);
    }
    return;
  }
  const RECT rect = BandRect(band);
  if (EqualRect(&rect, &band.drawn)) return;
  DrawFocusRect(band.dc, &band.drawn);
  Draw(band, rect);
}

void EndBand() {
  if (!Band().container) return;
  // Moves taken from the queue before the release was, a quick flick's.
  TrackBand();
  const BandState band = Finish();
  if (!band.shown || !IsWindow(band.container)) return;
  std::vector<HWND> children = band.adding ? SelectedChildren(band.container) : std::vector<HWND>{};
  for (const HWND child : TouchedChildren(band.container, band.drawn)) {
    if (std::ranges::find(children, child) == children.end()) children.push_back(child);
  }
  SelectGroup(band.container, children);
  RecordSelectionChange(band.container, band.before, SelectedChildren(band.container));
}

void CancelBand() {
  if (!Band().container) return;
  const BandState band = Finish();
  if (band.shown && IsWindow(band.container)) SelectGroup(band.container, band.before);
}

bool BandRunning(HWND container) {
  const BandState& band = Band();
  return band.shown && (!container || band.container == container);
}

}  // namespace m_Tolvane
