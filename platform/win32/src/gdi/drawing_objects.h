// What shapes need of a DC's pen and brush, found once for the objects,
// colours and mode they were selected with instead of on every call: a drag
// draws the same outline hundreds of times a second.
#pragma once

#include "gdi/raster.h"
#include "gdi/surface.h"
#include "windows.h"

namespace w32::gdi {

struct Dc;
struct Pen;

class DrawingObjects {
 public:
  // The pen, nullptr when it draws nothing (PS_NULL).
  const Pen* pen() const { return pen_; }
  // Its width in pixels, at least 1.
  int pen_width() const { return pen_width_; }
  // How the pen's pixels change: its colour on the surface through the DC's mode.
  const Paint& pen_paint() const { return pen_paint_; }
  // Whether the brush leaves the inside of a shape as it is: a null brush, or
  // a solid one that changes nothing in the DC's mode (white in R2_NOTXORPEN).
  bool inside_unchanged() const { return inside_unchanged_; }

  // Forgets what was found: after the DC's objects or surface changed.
  void forget() { found_ = false; }

  // Up to date for dc drawing on s (inline in dc.h: one look at the DC's
  // state on every call, the objects only when that changed).
  inline const DrawingObjects& of(Dc& dc, const Surface& s);

 private:
  inline bool found_for(const Dc& dc, const Surface& s) const;
  void find(Dc& dc, const Surface& s);

  // What the rest was found for.
  bool found_ = false;
  HPEN pen_handle_ = nullptr;
  HBRUSH brush_handle_ = nullptr;
  int rop2_ = 0;
  COLORREF dc_pen_color_ = 0, dc_brush_color_ = 0;
  uint32_t keep_ = 0;
  bool mono_ = false;

  const Pen* pen_ = nullptr;
  int pen_width_ = 1;
  Paint pen_paint_;
  bool inside_unchanged_ = false;
};

}  // namespace w32::gdi
