/*
 * Owns the DCs and works out what each may draw on and with what paint. A device DC is taken from
 * the spares or newly made, entered in the handle table and the live list, then given its origin
 * and visible region, which ends in refresh_clip(). Drawing reads the derived dc.clip, so a change
 * to the origin, visible region, bitmap or clip must be followed by refresh_clip(). Closing undoes
 * the entries and keeps the cleared DC for reuse.
 */
#include "gdi/dc.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/handle_table.h"
#include "common/platform.h"
#include "gdi/device_dc.h"
#include "gdi/geometry.h"
#include "screen/framebuffer.h"

namespace w32::gdi {
namespace {

constexpr uint32_t kDcTag = 0x46;

HandleTable<Dc>& dcs() {
  static HandleTable<Dc> table(kDcTag);
  return table;
}

// The DCs alive, for scans: the table keeps freed slots for a while before reuse.
std::vector<const Dc*>& live() {
  static std::vector<const Dc*> dcs;
  return dcs;
}

// DCs given back, cleared, with the memory of their lists kept for the next.
constexpr size_t kSpareDcs = 64;

std::vector<std::unique_ptr<Dc>>& spare() {
  static std::vector<std::unique_ptr<Dc>> kept;
  return kept;
}

std::unique_ptr<Dc> take_spare() {
  std::vector<std::unique_ptr<Dc>>& kept = spare();
  if (kept.empty()) return std::make_unique<Dc>();
  std::unique_ptr<Dc> dc = std::move(kept.back());
  kept.pop_back();
  return dc;
}

// Puts a DC given back in the state of a new one, in place: its lists keep
// their memory. add_dc() sets the attributes.
void clear(Dc& dc) {
  dc.memory = false;
  dc.owner = nullptr;
  dc.origin = POINT{0, 0};
  dc.visible.clear();
  dc.visible_in_clip = false;
  dc.state.clip.reset();
  dc.saved.clear();
  dc.clip.region.clear();
  dc.clip.rects.clear();
  dc.clip.bounds = RECT{0, 0, 0, 0};
  dc.drawing.forget();
}

void keep_spare(std::unique_ptr<Dc> dc) {
  // Once 64 are kept, a further DC is freed here as the pointer goes out of scope.
  if (!dc || spare().size() >= kSpareDcs) return;
  clear(*dc);
  spare().push_back(std::move(dc));
}

bool state_holds(const DcState& s, HGDIOBJ h) {
  return s.pen == h || s.brush == h || s.font == h || s.bitmap == h;
}

}  // namespace

Dc* find_dc(HDC h) {
  uint32_t v = handle_value(h);
  // Bits 24 to 30 must hold the DC tag; the top bit is ignored, so 0x46000001 and 0xC6000001 both
  // pass on to the table.
  return ((v >> 24) & 0x7F) == kDcTag ? dcs().get(v) : nullptr;
}

std::pair<HDC, Dc*> add_dc() {
  std::unique_ptr<Dc> dc = take_spare();
  dc->state = default_state();
  Dc* added = dc.get();
  HDC h = to_handle<HDC>(dcs().add(std::move(dc)));
  if (!h) return {nullptr, nullptr};
  live().push_back(added);
  return {h, added};
}

void remove_dc(HDC h) {
  Dc* dc = find_dc(h);
  if (!dc) return;
  // Releases the bitmap only if this DC is the one holding it, so that it can be selected
  // elsewhere.
  if (Bitmap* b = find_bitmap(dc->state.bitmap); b && b->selected_in == h) b->selected_in = nullptr;
  // Must leave the live list: clear() does not reset the state's pen, brush, font and bitmap
  // handles, and object_in_use() would go on finding them in a spare DC.
  std::erase(live(), dc);
  keep_spare(dcs().remove(handle_value(h)));
}

int live_dcs() { return static_cast<int>(dcs().size()); }

bool object_in_use(HGDIOBJ h) {
  // Saved states count as well, since restoring one selects its objects again.
  return std::any_of(live().begin(), live().end(), [&](const Dc* dc) {
    return state_holds(dc->state, h) ||
           std::any_of(dc->saved.begin(), dc->saved.end(), [&](const DcState& s) { return state_holds(s, h); });
  });
}

void destroy_all_dcs() {
  // The live list holds plain pointers to DCs the table owns, so it is emptied first.
  live().clear();
  dcs().clear();
  spare().clear();
}

DcState default_state() {
  DcState s;
  s.pen = static_cast<HPEN>(stock_object(BLACK_PEN));
  s.brush = static_cast<HBRUSH>(stock_object(WHITE_BRUSH));
  s.font = static_cast<HFONT>(stock_object(SYSTEM_FONT));
  return s;
}

Surface surface_of(Dc& dc) {
  if (dc.memory) {
    Bitmap* b = find_bitmap(dc.state.bitmap);
    return b ? b->surface() : Surface{};
  }
  Framebuffer& fb = framebuffer();
  Surface s;
  s.base = fb.pixels.data();
  s.stride = fb.stride;
  s.width = fb.width;
  s.height = fb.height;
  // Colour bits only: the top byte of a screen pixel is outside the mask.
  s.keep = 0x00FFFFFFu;
  s.damage = &fb.damage;
  return s;
}

void refresh_clip(Dc& dc) {
  // Takes the visible region back from the clip before anything below reads or replaces either.
  if (dc.visible_in_clip) {
    dc.visible = dc.clip.region;
    dc.visible_in_clip = false;
  }
  const RECT surface = surface_of(dc).bounds();
  const RECT visible = dc.visible.bounds();
  // On an 800 by 600 screen, a visible region bounded by 10, 10, 200, 100 passes; one starting at
  // -5 has to be cut to the surface below.
  if (!dc.memory && !dc.state.clip && visible.left >= surface.left && visible.top >= surface.top &&
      visible.right <= surface.right && visible.bottom <= surface.bottom) {
    // What a window's DC may touch lies on the screen already: the visible
    // region is the clip.
    dc.clip.region = std::move(dc.visible);
    dc.visible_in_clip = true;
  } else {
    // The general case intersects surface, visible region and program clip, the last moved from
    // device to surface pixels: with origin 100, 50 a clip of 0, 0, 20, 20 becomes 100, 50, 120,
    // 70. A memory DC has no visible region to apply.
    Region r(surface);
    if (!dc.memory) r.intersect(dc.visible);
    if (dc.state.clip) r.intersect(Region(*dc.state.clip).offset(dc.origin.x, dc.origin.y));
    dc.clip.region = std::move(r);
  }
  // The rectangle list and bounds are taken from the finished region, so all three parts of
  // dc.clip agree.
  dc.clip.region.rects_into(dc.clip.rects);
  dc.clip.bounds = dc.clip.region.bounds();
}

bool brush_paint(Dc& dc, const Surface& s, HBRUSH h, int mode, Paint* out) {
  Brush* brush = find_brush(h);
  // A handle that is not a live brush is treated like a null brush, and out is left untouched.
  if (!brush || brush->style == BS_NULL) return false;
  out->mode = mode;
  if (brush->pattern) {
    out->pattern = brush->pattern;
    out->fore = surface_color(s, dc.state.text_color);
    out->back = surface_color(s, dc.state.bk_color);
    out->origin = POINT{clamp_coord(static_cast<long long>(dc.origin.x) + dc.state.brush_origin.x),
                        clamp_coord(static_cast<long long>(dc.origin.y) + dc.state.brush_origin.y)};
    if (s.mono && !brush->pattern->mono) {
      // A colour pattern on a monochrome surface: each colour becomes black or white.
      auto mono = std::make_shared<Pattern>(*brush->pattern);
      // Recolours a copy, because the brush's own pattern is shared and must keep its colours for
      // other surfaces.
      for (uint32_t& p : mono->pixels) p = surface_color(s, colorref_of(p));
      out->pattern = std::move(mono);
    }
  } else {
    // The DC brush has no fixed colour; it takes the one set on this DC.
    out->color = surface_color(s, brush->dc_brush ? dc.state.dc_brush_color : brush->color);
  }
  return true;
}

namespace {

// A device DC's new visible region, and its clip from it.
void set_visible(Dc& dc, Region visible) {
  dc.visible = std::move(visible);
  // Without this reset, refresh_clip() would overwrite the new visible region with the old clip.
  dc.visible_in_clip = false;
  refresh_clip(dc);
}

}  // namespace

HDC open_device_dc(HWND owner, POINT origin, Region clip) {
  ensure_booted();
  auto [h, dc] = add_dc();
  if (!dc) return nullptr;
  dc->owner = owner;
  dc->origin = origin;
  set_visible(*dc, std::move(clip));
  return h;
}

void set_device_dc_geometry(HDC h, POINT origin, Region clip) {
  Dc* dc = find_dc(h);
  // Memory DCs are refused here and in close_device_dc(), so these calls act on device DCs only.
  if (!dc || dc->memory) return;
  dc->origin = origin;
  set_visible(*dc, std::move(clip));
}

bool close_device_dc(HDC h) {
  Dc* dc = find_dc(h);
  if (!dc || dc->memory) return false;
  remove_dc(h);
  return true;
}

HWND device_dc_window(HDC h) {
  Dc* dc = find_dc(h);
  return dc && !dc->memory ? dc->owner : nullptr;
}

}  // namespace w32::gdi
