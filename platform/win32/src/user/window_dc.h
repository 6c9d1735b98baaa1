// The DCs painting hands out on the screen framebuffer: client and window DCs
// of windows, BeginPaint's DCs and the screen DC. Each keeps how it was asked
// for, so that its origin and clip follow when windows move or get covered.
#pragma once

#include <optional>

#include "gdi/region.h"
#include "user/visible_region.h"
#include "user/window.h"

namespace w32::paint {

struct DcRequest {
  Area area = Area::client;
  bool clip_children = false;
  bool clip_siblings = false;
  bool parent_clip = false;     // DCX_PARENTCLIP: the parent's visible region
  bool ignore_lock = false;     // DCX_LOCKWINDOWUPDATE
  bool cache = false;           // DCX_CACHE: a DC of the cache even for a CS_OWNDC window
  bool frame_only = false;      // with Area::window: the client area taken out (the frame's own painting)
  // Pixels relative to the DC's origin that the clip is intersected with or
  // that are taken out of it.
  std::optional<Region> intersect;
  std::optional<Region> exclude;
  HRGN owned_region = nullptr;  // GetDCEx's region, deleted when the DC is released
};

// The request for the window's own styles (GetDC, GetWindowDC, BeginPaint).
DcRequest styled_request(const Window& window, Area area);

// A window whose class has CS_OWNDC gets its own DC every time, which keeps
// its attributes from one use to the next; only its origin and clip follow
// the new request. Releasing it changes nothing; it goes with the window.
HDC open_window_dc(Window& window, DcRequest request);
HDC open_screen_dc();
// FALSE for a DC painting did not hand out or already took back.
bool close_dc(HDC dc);

// Windows moved, were shown, hidden or locked: every open DC follows.
void refresh_dcs();
void forget_dcs(const Window& window);
void reset_dcs();

}  // namespace w32::paint
