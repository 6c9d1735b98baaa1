/*
 * Opens, tracks and closes the DCs that draw on the screen framebuffer. An opened DC is listed
 * with the request it came from, and geometry_of turns that request and the window's present place
 * into an origin and a clip. refresh_dcs works them out again for the listed window DCs, so a DC
 * the program still holds follows its window. GetDCEx, GetDC and GetWindowDC build a request from
 * flags or styles and end in open_window_dc, or in open_screen_dc for a null or desktop handle.
 */
#include "user/window_dc.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/platform.h"
#include "gdi/device_dc.h"
#include "screen/framebuffer.h"
#include "user/paint_geometry.h"
#include "user/paint_lock.h"
#include "user/paint_regions.h"

namespace w32::paint {
namespace {

// The window is held by handle rather than by pointer, so refresh_dcs passes over a DC that
// outlives its window.
struct OpenDc {
  HDC dc = nullptr;
  HWND window = nullptr;  // 0 for the screen DC
  DcRequest request;
  bool own = false;       // the window's CS_OWNDC DC
};

// A window may have several entries, but at most one with own set, because open_window_dc reuses
// that one.
std::vector<OpenDc> open_dcs;

struct Geometry {
  POINT origin{};
  Region clip;
};

Geometry geometry_of(const Window& window, const DcRequest& request) {
  Geometry g;
  g.origin = request.area == Area::client ? client_origin_on_screen(window) : window_origin(window);
  // The stored region is relative to the origin and is shifted back to the screen here: with
  // origin (100, 50), a kept pixel (20, 10) becomes (120, 60).
  const std::optional<Region> keep =
      request.intersect ? std::optional<Region>(shifted(*request.intersect, g.origin)) : std::nullopt;
  if (request.parent_clip && window.parent) {
    g.clip = visible_region(*window.parent, Area::client, false, window.parent->style & WS_CLIPSIBLINGS);
    // The parent may be visible while this window is hidden, and the parent's region alone would
    // let the DC draw.
    if (!is_visible(window)) g.clip.clear();
  } else if (keep) {
    // Only what the intersection keeps counts: the windows elsewhere need no look.
    g.clip = visible_region(window, request.area, request.clip_children, request.clip_siblings, keep->bounds());
  } else if (request.frame_only) {
    g.clip = visible_frame_region(window, request.clip_children, request.clip_siblings);
  } else {
    g.clip = visible_region(window, request.area, request.clip_children, request.clip_siblings);
  }
  // The calls above used at most the bounding box of the intersection, so its exact shape is
  // applied here.
  if (keep) g.clip.intersect(*keep);
  // These are the cases that did not go through visible_frame_region, so the client area is still
  // in the clip.
  if (request.frame_only && (keep || (request.parent_clip && window.parent)))
    g.clip.subtract(client_rect_on_screen(window));
  if (request.exclude) g.clip.subtract(shifted(*request.exclude, g.origin));
  // The lock comes last, so the region noted as held back is just what the DC could have drawn on.
  if (!request.ignore_lock && is_locked(window) && !g.clip.empty()) {
    note_held_back(g.clip);
    g.clip.clear();
  }
  return g;
}

// Clearing the handle matters for an own DC: it is released in close_dc and again when reopened,
// yet its region must be deleted once.
void release_owned_region(OpenDc& open) {
  if (open.request.owned_region) DeleteObject(open.request.owned_region);
  open.request.owned_region = nullptr;
}

}  // namespace

DcRequest styled_request(const Window& window, Area area) {
  DcRequest request;
  request.area = area;
  request.clip_children = window.style & WS_CLIPCHILDREN;
  request.clip_siblings = window.style & WS_CLIPSIBLINGS;
  return request;
}

// Takes over request.owned_region: it goes into the DC's entry, or is deleted here when no DC can
// be opened.
HDC open_window_dc(Window& window, DcRequest request) {
  Geometry g = geometry_of(window, request);
  const bool own = !request.cache && window.cls && (window.cls->style & CS_OWNDC);
  if (own) {
    auto it = std::find_if(open_dcs.begin(), open_dcs.end(),
                           [&](const OpenDc& o) { return o.own && o.window == window.handle; });
    if (it != open_dcs.end()) {
      // The old region must go before the request is overwritten, or its handle would be lost.
      release_owned_region(*it);
      it->request = std::move(request);
      gdi::set_device_dc_geometry(it->dc, g.origin, std::move(g.clip));
      return it->dc;
    }
  }
  HDC dc = gdi::open_device_dc(window.handle, g.origin, std::move(g.clip));
  if (!dc) {
    if (request.owned_region) DeleteObject(request.owned_region);
    return nullptr;
  }
  open_dcs.push_back(OpenDc{dc, window.handle, std::move(request), own});
  return dc;
}

HDC open_screen_dc() {
  HDC dc = gdi::open_device_dc(nullptr, POINT{0, 0}, Region(framebuffer().bounds()));
  if (dc) open_dcs.push_back(OpenDc{dc, nullptr, DcRequest{}});
  return dc;
}

bool close_dc(HDC dc) {
  auto it = std::find_if(open_dcs.begin(), open_dcs.end(), [dc](const OpenDc& o) { return o.dc == dc; });
  if (it == open_dcs.end()) return false;
  release_owned_region(*it);
  // An own DC stays listed and keeps its last request, so it goes on following the window until it
  // is opened again.
  if (it->own) return true;
  open_dcs.erase(it);
  gdi::close_device_dc(dc);
  return true;
}

void refresh_dcs() {
  for (const OpenDc& open : open_dcs) {
    if (!open.window) continue;
    if (const Window* window = window_from_handle(open.window)) {
      Geometry g = geometry_of(*window, open.request);
      gdi::set_device_dc_geometry(open.dc, g.origin, std::move(g.clip));
    }
  }
}

// A destroyed window's DCs draw nowhere from then on; the program still gives
// them back with ReleaseDC, as Win32 expects of it. Its own DC goes with it.
void forget_dcs(const Window& window) {
  for (auto it = open_dcs.begin(); it != open_dcs.end();) {
    if (it->window != window.handle) {
      ++it;
    } else if (it->own) {
      release_owned_region(*it);
      gdi::close_device_dc(it->dc);
      it = open_dcs.erase(it);
    } else {
      gdi::set_device_dc_geometry(it->dc, POINT{0, 0}, Region());
      ++it;
    }
  }
}

void reset_dcs() { open_dcs.clear(); }

}  // namespace w32::paint

using namespace w32;
using namespace w32::paint;

// The desktop's DC is the screen's.
HDC WINAPI GetDCEx(HWND hWnd, HRGN hrgnClip, DWORD flags) {
  ensure_booted();
  if (!hWnd || hWnd == GetDesktopWindow()) {
    // With either flag the region belongs to this call, and the screen DC has no use for it.
    if (hrgnClip && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) DeleteObject(hrgnClip);
    return open_screen_dc();
  }
  Window* window = window_from_handle(hWnd);
  if (!window) return nullptr;
  DcRequest request;
  request.area = (flags & DCX_WINDOW) ? Area::window : Area::client;
  request.clip_children = flags & DCX_CLIPCHILDREN;
  request.clip_siblings = flags & DCX_CLIPSIBLINGS;
  request.parent_clip = flags & DCX_PARENTCLIP;
  request.ignore_lock = flags & DCX_LOCKWINDOWUPDATE;
  request.cache = flags & DCX_CACHE;
  // If both flags are given, the region is used to intersect.
  if (hrgnClip && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) {
    // The region is in screen pixels; the DC keeps it relative to its origin
    // so that it moves along with the window.
    if (std::optional<Region> clip = region_of(hrgnClip)) {
      const POINT origin = request.area == Area::client ? client_origin_on_screen(*window) : window_origin(*window);
      (flags & DCX_INTERSECTRGN ? request.intersect : request.exclude) = shifted(std::move(*clip), negated(origin));
      request.owned_region = hrgnClip;
    }
  }
  return open_window_dc(*window, std::move(request));
}

HDC WINAPI GetDC(HWND hWnd) {
  ensure_booted();
  if (!hWnd || hWnd == GetDesktopWindow()) return open_screen_dc();
  Window* window = window_from_handle(hWnd);
  return window ? open_window_dc(*window, styled_request(*window, Area::client)) : nullptr;
}

HDC WINAPI GetWindowDC(HWND hWnd) {
  ensure_booted();
  if (!hWnd || hWnd == GetDesktopWindow()) return open_screen_dc();
  Window* window = window_from_handle(hWnd);
  return window ? open_window_dc(*window, styled_request(*window, Area::window)) : nullptr;
}

int WINAPI ReleaseDC(HWND, HDC hDC) {
  ensure_booted();
  return close_dc(hDC) ? 1 : 0;
}
