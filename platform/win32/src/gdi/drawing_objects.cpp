/*
 * Works out a DC's pen paint, pen width and whether its brush alters anything, noting the handles,
 * colours, mode and surface traits the answers hold for.
 */
#include "gdi/drawing_objects.h"

#include <algorithm>

#include "gdi/dc.h"

namespace w32::gdi {

void DrawingObjects::find(Dc& dc, const Surface& s) {
  const DcState& st = dc.state;
  pen_handle_ = st.pen;
  brush_handle_ = st.brush;
  rop2_ = st.rop2;
  dc_pen_color_ = st.dc_pen_color;
  dc_brush_color_ = st.dc_brush_color;
  keep_ = s.keep;
  mono_ = s.mono;

  const Pen* pen = find_pen(st.pen);
  pen_ = pen && pen->style != PS_NULL ? pen : nullptr;
  pen_width_ = pen_ ? std::max(1, pen_->width) : 1;
  pen_paint_ = Paint{};
  pen_paint_.mode = st.rop2;
  if (pen_) pen_paint_.color = surface_color(s, pen_->dc_pen ? st.dc_pen_color : pen_->color);
  Paint inside;
  // inside is looked at only when brush_paint returned true, so a null brush ends here.
  inside_unchanged_ = !brush_paint(dc, s, st.brush, st.rop2, &inside) || paints_nothing(s, inside);
  found_ = true;
}

}  // namespace w32::gdi
