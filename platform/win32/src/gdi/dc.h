// Device contexts: the screen DCs that painting opens for windows and for the
// whole screen, and memory DCs that draw on a selected bitmap. A DC keeps its
// attributes in a state that SaveDC copies; what it may touch is worked out
// once per change, not per drawing call.
#pragma once

#include <optional>
#include <utility>
#include <vector>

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
};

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
// Logical to surface coordinates.
POINT to_surface(const Dc& dc, POINT logical);
RECT to_surface(const Dc& dc, const RECT& logical);
// The same with the DC's logical_offset() found already.
RECT to_surface(POINT offset, const RECT& logical);
// The offset from logical to surface coordinates.
POINT logical_offset(const Dc& dc);
// Brush paint for the DC's current colours and brush origin; false for a null brush.
bool brush_paint(Dc& dc, const Surface& s, HBRUSH brush, int mode, Paint* out);
// Puts the default objects and attributes in a fresh state.
DcState default_state();

}  // namespace w32::gdi
