// Device contexts: the screen DCs that painting opens for windows and for the
// whole screen, and memory DCs that draw on a selected bitmap. A DC keeps its
// attributes in a state that SaveDC copies; what it may touch is worked out
// once per change, not per drawing call.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "gdi/drawing_objects.h"
#include "gdi/geometry.h"
#include "gdi/objects.h"
#include "gdi/raster.h"
#include "gdi/region.h"

namespace w32::gdi {

struct DcState {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;  // memory DCs
  int rop2 = R2_COPYPEN;
  COLORREF text_color = RGB(0, 0, 0);
  COLORREF bk_color = RGB(255, 255, 255);
  int bk_mode = OPAQUE;
  UINT text_align = TA_LEFT | TA_TOP;
  int stretch_mode = BLACKONWHITE;
  POINT brush_origin{0, 0};  // device pixels
  POINT position{0, 0};      // logical
  POINT viewport{0, 0};      // device pixel of logical (0, 0)
  COLORREF dc_brush_color = RGB(255, 255, 255);
  COLORREF dc_pen_color = RGB(0, 0, 0);
  std::optional<Region> clip;  // SelectClipRgn and friends, device pixels
};

struct Dc {
  bool memory = false;
  HWND owner = nullptr;
  POINT origin{0, 0};  // surface pixel of device (0, 0)
  Region visible;      // device DCs: what painting allows, in surface pixels
  DcState state;
  std::vector<DcState> saved;

  // Derived from the above by refresh_clip().
  Clip clip;
  // The visible region is clip.region, moved there rather than copied, until
  // the clip changes.
  bool visible_in_clip = false;
  // The state's pen and brush as shapes use them; forgotten when another
  // object is selected or a state restored.
  DrawingObjects drawing;
};

// The handles stand for the same objects while they are selected: a selected
// pen or brush cannot be deleted, and selecting another forgets what was found.
inline bool DrawingObjects::found_for(const Dc& dc, const Surface& s) const {
  const DcState& st = dc.state;
  return found_ && pen_handle_ == st.pen && brush_handle_ == st.brush && rop2_ == st.rop2 &&
         dc_pen_color_ == st.dc_pen_color && dc_brush_color_ == st.dc_brush_color && keep_ == s.keep &&
         mono_ == s.mono;
}

inline const DrawingObjects& DrawingObjects::of(Dc& dc, const Surface& s) {
  if (!found_for(dc, s)) find(dc, s);
  return *this;
}

Dc* find_dc(HDC h);
// A new DC in its initial state (default attributes; a device DC that shows
// nothing) and its handle; {nullptr, nullptr} when no handle is left. A DC
// given back is kept for the next one, so that opening a DC allocates nothing
// once as many have been open at a time before; its handle stays dead.
std::pair<HDC, Dc*> add_dc();
void remove_dc(HDC h);
int live_dcs();
bool object_in_use(HGDIOBJ h);  // selected into a DC or one of its saved states
void destroy_all_dcs();

// What the DC draws on.
Surface surface_of(Dc& dc);
// Recomputes dc.clip after its origin, visible region, bitmap or clip region changed.
void refresh_clip(Dc& dc);
// The offset from logical to surface coordinates.
inline POINT logical_offset(const Dc& dc) {
  return POINT{clamp_coord(static_cast<long long>(dc.origin.x) + dc.state.viewport.x),
               clamp_coord(static_cast<long long>(dc.origin.y) + dc.state.viewport.y)};
}
// Logical to surface coordinates, with the DC's logical_offset() found already or not.
inline RECT to_surface(POINT o, const RECT& r) {
  return RECT{clamp_coord(static_cast<long long>(r.left) + o.x), clamp_coord(static_cast<long long>(r.top) + o.y),
              clamp_coord(static_cast<long long>(r.right) + o.x), clamp_coord(static_cast<long long>(r.bottom) + o.y)};
}
inline RECT to_surface(const Dc& dc, const RECT& r) { return to_surface(logical_offset(dc), r); }
inline POINT to_surface(const Dc& dc, POINT p) {
  POINT o = logical_offset(dc);
  return POINT{clamp_coord(static_cast<long long>(p.x) + o.x), clamp_coord(static_cast<long long>(p.y) + o.y)};
}
// Brush paint for the DC's current colours and brush origin; false for a null brush.
bool brush_paint(Dc& dc, const Surface& s, HBRUSH brush, int mode, Paint* out);
// Puts the default objects and attributes in a fresh state.
DcState default_state();

}  // namespace w32::gdi
