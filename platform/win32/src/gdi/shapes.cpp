// Lines, rectangles and ellipses: the pen strokes the outline and the brush
// fills the inside, both through the DC's ROP2 mode, and no pixel is touched
// twice by one call, so inverting modes undo themselves when drawn again.
#include <algorithm>
#include <span>
#include <vector>

#include "gdi/dc.h"
#include "gdi/pen_geometry.h"

using namespace w32;
using namespace w32::gdi;

namespace {

RECT normalised(RECT r) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}

// Strokes the pixels of a one-pixel pen: dashes in the pen colour, gaps in the
// background colour when the background mode is opaque.
void stroke_thin(Dc& dc, const Surface& s, const DrawingObjects& objects, ThinLine& line) {
  fill_region(s, dc.clip, line.on, objects.pen_paint());
  if (dc.state.bk_mode != OPAQUE || line.off.empty()) return;
  line.off.subtract(line.on);
  Paint gap;
  gap.mode = dc.state.rop2;
  gap.color = surface_color(s, dc.state.bk_color);
  fill_region(s, dc.clip, line.off, gap);
}

// The outline of a path of surface points with the DC's pen (objects); a
// closed path has a one-pixel pen.
void stroke_path(Dc& dc, const Surface& s, const DrawingObjects& objects, std::span<const POINT> pts, bool closed) {
  const Pen* pen = objects.pen();
  if (!pen || pts.empty()) return;
  if (objects.pen_width() > 1) {
    // Drawing calls back into nothing, so one buffer serves every wide line.
    thread_local std::vector<RECT> bands;
    wide_path(pts, objects.pen_width(), dc.clip.bounds, bands);
    fill_rects(s, dc.clip, bands, objects.pen_paint());
    return;
  }
  // A solid line along a row or a column is a rectangle: no pixel arithmetic.
  RECT straight;
  if (pts.size() == 2 && !closed && thin_axis_line(pts[0], pts[1], pen->style, &straight)) {
    fill_rect(s, dc.clip, straight, objects.pen_paint());
    return;
  }
  ThinLine line;
  int step = 0;
  size_t segments = closed ? pts.size() : pts.size() - 1;
  for (size_t i = 0; i < segments; ++i)
    thin_segment(pts[i], pts[(i + 1) % pts.size()], pen->style, &step, dc.clip.bounds, &line);
  // A closed path around a single pixel still shows that pixel.
  if (closed && line.on.empty() && line.off.empty())
    line.on = Region(RECT{pts[0].x, pts[0].y, pts[0].x + 1, pts[0].y + 1});
  stroke_thin(dc, s, objects, line);
}

// The brush through the DC's mode, unless it changes nothing there.
bool inside_paint(Dc& dc, const Surface& s, const DrawingObjects& objects, Paint* p) {
  return !objects.inside_unchanged() && brush_paint(dc, s, dc.state.brush, dc.state.rop2, p);
}

void fill_inside(Dc& dc, const Surface& s, const DrawingObjects& objects, const Region& area) {
  Paint p;
  if (inside_paint(dc, s, objects, &p)) fill_region(s, dc.clip, area, p);
}

void fill_inside(Dc& dc, const Surface& s, const DrawingObjects& objects, const RECT& area) {
  Paint p;
  if (inside_paint(dc, s, objects, &p)) fill_rect(s, dc.clip, area, p);
}

// The centre lines of a pen of width w around rect r, and the part of r inside
// the pen: a centred pen straddles the edges, PS_INSIDEFRAME stays within.
struct Frame {
  RECT centre;  // left/top/right/bottom centre-line pixels
  RECT inside;  // what the brush fills
};

Frame frame_of(const RECT& r, const DrawingObjects& objects) {
  const Pen* pen = objects.pen();
  if (!pen) return Frame{RECT{}, RECT{r.left, r.top, r.right - 1, r.bottom - 1}};
  int w = objects.pen_width();
  RECT c{r.left, r.top, r.right - 1, r.bottom - 1};
  if (pen->style == PS_INSIDEFRAME && w > 1) {
    c = RECT{r.left + w / 2, r.top + w / 2, r.right - w + w / 2, r.bottom - w + w / 2};
  }
  RECT in{c.left - w / 2 + w, c.top - w / 2 + w, c.right - w / 2, c.bottom - w / 2};
  return Frame{c, in};
}

// The DC hdc names (*dc, nullptr when none) and the surface it draws on,
// returned to be made in place: a copy would read it back in loads wider than
// the stores that just made it, which wait for them, and a short line shows it.
Surface ready(HDC hdc, Dc** dc) {
  *dc = find_dc(hdc);
  return *dc ? surface_of(**dc) : Surface{};
}

}  // namespace

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  Dc* dc = find_dc(hdc);
  if (!dc) return FALSE;
  if (lppt) *lppt = dc->state.position;
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt) {
  Dc* dc = find_dc(hdc);
  if (!dc || !lppt) return FALSE;
  *lppt = dc->state.position;
  return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  Dc* dc;
  const Surface s = ready(hdc, &dc);
  if (!dc) return FALSE;
  const POINT line[] = {to_surface(*dc, dc->state.position), to_surface(*dc, POINT{x, y})};
  stroke_path(*dc, s, dc->drawing.of(*dc, s), line, false);
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt) {
  Dc* dc;
  const Surface s = ready(hdc, &dc);
  if (!dc || !apt || cpt < 2) return FALSE;
  std::vector<POINT> pts;
  pts.reserve(static_cast<size_t>(cpt));
  for (int i = 0; i < cpt; ++i) pts.push_back(to_surface(*dc, apt[i]));
  stroke_path(*dc, s, dc->drawing.of(*dc, s), pts, false);
  return TRUE;
}

namespace {

// A box shape (Rectangle, Ellipse): its pen and brush and where the pen runs;
// false when the DC is invalid, *empty when there is nothing to draw.
struct Box {
  Dc* dc = nullptr;
  Surface s;
  const DrawingObjects* objects = nullptr;
  Frame frame;
};

bool box_of(HDC hdc, int left, int top, int right, int bottom, Box* box, bool* empty) {
  box->s = ready(hdc, &box->dc);
  if (!box->dc) return false;
  RECT r = normalised(to_surface(*box->dc, RECT{left, top, right, bottom}));
  *empty = is_empty(r);
  box->objects = &box->dc->drawing.of(*box->dc, box->s);
  box->frame = frame_of(r, *box->objects);
  return true;
}

}  // namespace

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  Box b;
  bool empty;
  if (!box_of(hdc, left, top, right, bottom, &b, &empty)) return FALSE;
  if (empty) return TRUE;
  const DrawingObjects& objects = *b.objects;
  fill_inside(*b.dc, b.s, objects, b.frame.inside);
  const RECT& c = b.frame.centre;
  if (objects.pen() && objects.pen_width() > 1) {
    const WideOutline outline =
        wide_rectangle(POINT{c.left, c.top}, POINT{c.right, c.bottom}, objects.pen_width(), b.dc->clip.bounds);
    fill_rects(b.s, b.dc->clip, outline.rects, outline.offset, outline.bounds, objects.pen_paint());
    return TRUE;
  }
  const POINT corners[] = {{c.left, c.top}, {c.right, c.top}, {c.right, c.bottom}, {c.left, c.bottom}};
  stroke_path(*b.dc, b.s, objects, corners, true);
  return TRUE;
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  Box b;
  bool empty;
  if (!box_of(hdc, left, top, right, bottom, &b, &empty)) return FALSE;
  if (empty) return TRUE;
  const RECT& within = b.dc->clip.bounds;
  const RECT& in = b.frame.inside;
  Region inside = ellipse_area(in, within);
  fill_inside(*b.dc, b.s, *b.objects, inside);
  if (!b.objects->pen()) return TRUE;
  int w = b.objects->pen_width();
  Region outline = ellipse_area(RECT{in.left - w, in.top - w, in.right + w, in.bottom + w}, within);
  outline.subtract(inside);
  fill_region(b.s, b.dc->clip, outline, b.objects->pen_paint());
  return TRUE;
}
