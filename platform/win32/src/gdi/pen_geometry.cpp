#include "gdi/pen_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "common/scratch.h"

namespace w32::gdi {
namespace {

constexpr double kEps = 1e-9;

// A wide pen covers the pixel centres nearer to its path than this.
double radius_of(int width) { return (width - 1) / 2.0 + 0.25; }

struct Interval {
  double lo, hi;
  bool empty() const { return lo > hi; }
};

// The x with a * x in [lo, hi].
Interval solve(double a, double lo, double hi) {
  if (std::fabs(a) < kEps) return lo <= kEps && hi >= -kEps ? Interval{-1e300, 1e300} : Interval{1, 0};
  return a > 0 ? Interval{lo / a, hi / a} : Interval{hi / a, lo / a};
}

Interval hull(Interval a, Interval b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return Interval{std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

Interval disc_row(double cx, double cy, double r, double y) {
  double dy = y - cy, q = r * r - dy * dy;
  if (q < -kEps) return Interval{1, 0};
  double half = std::sqrt(std::max(q, 0.0));
  return Interval{cx - half, cx + half};
}

// The x of row y within distance r of segment a-b.
Interval capsule_row(double ax, double ay, double bx, double by, double r, double y) {
  Interval caps = hull(disc_row(ax, ay, r, y), disc_row(bx, by, r, y));
  double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  if (len2 < kEps) return caps;
  double yy = y - ay;
  // Below 2^26 the length of an axis-aligned segment squares exactly, so the
  // band below comes out as the segment's own ends and offsets, which these
  // give without its divisions.
  constexpr double kExact = 67108864.0;
  if (dx == 0 && std::fabs(dy) < kExact) {
    bool along = -yy * dy <= kEps && len2 - yy * dy >= -kEps;
    return along ? hull(caps, Interval{ax + -r, ax + r}) : caps;
  }
  if (dy == 0 && std::fabs(dx) < kExact) {
    double len = std::fabs(dx);
    bool across = -r * len - dx * yy <= kEps && r * len - dx * yy >= -kEps;
    return across ? hull(caps, Interval{std::min(ax, bx), std::max(ax, bx)}) : caps;
  }
  double len = std::sqrt(len2);
  // 0 <= (P - A) . d <= |d|^2 and |d x (P - A)| <= r |d|, with P - A = (X, yy).
  Interval along = solve(dx, -yy * dy, len2 - yy * dy);
  Interval across = solve(-dy, -r * len - dx * yy, r * len - dx * yy);
  Interval band{std::max(along.lo, across.lo), std::min(along.hi, across.hi)};
  if (!band.empty()) band = Interval{band.lo + ax, band.hi + ax};
  return hull(caps, band);
}

// The pixels of x in row y within `within`: [lo, hi) as a RECT's left and right.
bool to_pixels(Interval x, const RECT& within, LONG* lo, LONG* hi) {
  if (x.empty()) return false;
  // Clamped first, the bounds fit a LONG, so rounding needs no library call.
  double l = std::max<double>(x.lo - kEps, within.left), h = std::min<double>(x.hi + kEps, within.right - 1);
  if (l > h) return false;
  LONG cl = static_cast<LONG>(l), fh = static_cast<LONG>(h);
  cl += cl < l;
  fh -= fh > h;
  if (cl > fh) return false;
  *lo = cl;
  *hi = fh + 1;
  return true;
}

void add_span(std::vector<RECT>& spans, Interval x, int y, const RECT& within) {
  LONG lo, hi;
  if (to_pixels(x, within, &lo, &hi)) spans.push_back(RECT{lo, y, hi, y + 1});
}

// Rows of spans gathered into bands of rectangles that share no pixel: a row
// whose spans have the columns of the row above extends that row's band.
class Bands {
 public:
  explicit Bands(std::vector<RECT>& out) : out_(out) { out_.clear(); }

  // Rows [y, next) hold spans (only their columns count), sorted here and
  // merged where they touch.
  void add(int y, int next, std::span<RECT> spans) {
    if (spans.size() > 1)
      std::sort(spans.begin(), spans.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
    size_t n = 0;
    for (const RECT& span : spans) {
      if (n > 0 && span.left <= spans[n - 1].right)
        spans[n - 1].right = std::max(spans[n - 1].right, span.right);
      else
        spans[n++] = RECT{span.left, y, span.right, next};
    }
    spans = spans.first(n);
    const auto band = out_.begin() + static_cast<ptrdiff_t>(band_start_);
    if (n > 0 && out_.end() - band == static_cast<ptrdiff_t>(n) && out_.back().bottom == y &&
        std::equal(spans.begin(), spans.end(), band,
                   [](const RECT& a, const RECT& b) { return a.left == b.left && a.right == b.right; })) {
      for (auto o = band; o != out_.end(); ++o) o->bottom = next;
      return;
    }
    band_start_ = out_.size();
    out_.insert(out_.end(), spans.begin(), spans.end());
  }

 private:
  std::vector<RECT>& out_;
  size_t band_start_ = 0;  // out_ from here on is the band the next rows may extend
};

// One segment of a wide path, its end points shifted to pixel centres.
struct Stroke {
  double ax, ay, bx, by;
  int top, bottom;  // the rows within r of the segment
  // A vertical stroke covers the same columns in every row from ceil(min y)
  // to floor(max y), its round caps lying within the band there.
  int steady_top = 0, steady_bottom = -1;
  LONG steady_left = 0, steady_right = 0;

  Interval row(double r, int y) const { return capsule_row(ax, ay, bx, by, r, y); }
  bool covers(int y) const { return y >= top && y <= bottom; }
  bool steady_at(int y) const { return y >= steady_top && y <= steady_bottom; }
};

// The rows of a wide path as bands: each row's spans from every stroke,
// merged; a run of rows where every stroke is steady is worked out once.
class PathRows {
 public:
  PathRows(const std::vector<Stroke>& strokes, double r, const RECT& within, std::vector<RECT>& out)
      : strokes_(strokes), r_(r), within_(within), bands_(out) {
    row_.reserve(strokes.size());
  }

  void build() {
    int top = within_.bottom, bottom = within_.top - 1;
    for (const Stroke& k : strokes_) {
      top = std::min(top, k.top);
      bottom = std::max(bottom, k.bottom);
    }
    for (int y = top; y <= bottom;) {
      const int next = steady_until(y, bottom);
      add_rows(y, next);
      y = next;
    }
  }

 private:
  // The row after the run of rows from y on that all look like row y.
  int steady_until(int y, int bottom) const {
    int next = bottom + 1;
    for (const Stroke& k : strokes_) {
      if (k.covers(y) && !k.steady_at(y)) return y + 1;
      // Where a stroke starts, ends or stops being steady, the rows change.
      for (int edge : {k.top, k.steady_top, k.steady_bottom + 1, k.bottom + 1})
        if (edge > y && edge < next) next = edge;
    }
    return next;
  }

  // Rows [y, next) all have row y's spans.
  void add_rows(int y, int next) {
    row_.clear();
    for (const Stroke& k : strokes_) {
      LONG lo, hi;
      if (!k.covers(y)) continue;
      if (k.steady_at(y)) {
        if (k.steady_left < k.steady_right) row_.push_back(RECT{k.steady_left, y, k.steady_right, next});
      } else if (to_pixels(k.row(r_, y), within_, &lo, &hi)) {
        row_.push_back(RECT{lo, y, hi, next});
      }
    }
    bands_.add(y, next, row_);
  }

  const std::vector<Stroke>& strokes_;
  double r_;
  RECT within_;
  Bands bands_;
  std::vector<RECT> row_;  // the spans of one row
};

// The outline of the closed path around the rectangle [l, r] x [t, b] (centre
// lines shifted to pixel centres): the pixels nearer than radius to a side.
// Pixel centres never lie at exactly that distance (their squared distances
// are multiples of 1/4, the radius's square is not), so deciding by distance
// gives the pixels of the segments' round capsules, with four bands and a
// short run of rows at each corner.
void rectangle_outline(double l, double t, double r, double b, double radius, const RECT& within,
                       std::vector<RECT>& out) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  Bands bands(out);
  RECT row[2];
  size_t spans = 0;
  const int top = static_cast<int>(std::max<double>(std::ceil(t - radius), within.top));
  const int bottom = static_cast<int>(std::min<double>(std::floor(b + radius), within.bottom - 1));
  // Below the rows near the top side and above those near the bottom, every row is alike.
  const double middle_top = std::ceil(t + radius), middle_bottom = std::floor(b - radius);
  auto add_span = [&](double lo, double hi) {
    LONG from, to;
    if (to_pixels(Interval{lo, hi}, within, &from, &to)) row[spans++] = RECT{from, 0, to, 0};
  };
  for (int y = top; y <= bottom;) {
    spans = 0;
    int next = y + 1;
    if (y >= middle_top && y <= middle_bottom) {
      add_span(l - radius, l + radius);
      add_span(r - radius, r + radius);
      next = static_cast<int>(std::min<double>(middle_bottom + 1, bottom + 1));
    } else {
      // Beside the rectangle the round corner narrows the row; within its rows the side reaches out fully.
      const double beyond = y < t ? t - y : y > b ? y - b : 0;
      const double reach = beyond > 0 ? std::sqrt(radius * radius - beyond * beyond) : radius;
      add_span(l - reach, r + reach);
    }
    bands.add(y, next, std::span<RECT>(row, spans));
    y = next;
  }
}

// Dash lengths of the cosmetic styles, on and off alternating; none for a solid line.
std::span<const int> dashes(int style) {
  static constexpr int dash[]{18, 6}, dot[]{3, 3}, dashdot[]{9, 6, 3, 6}, dashdotdot[]{9, 3, 3, 3, 3, 3};
  switch (style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashdot;
    case PS_DASHDOTDOT: return dashdotdot;
    default: return {};
  }
}

bool dash_on(std::span<const int> d, long long step) {
  if (d.empty()) return true;
  int period = 0;
  for (int v : d) period += v;
  long long pos = step % period;
  for (size_t i = 0; i < d.size(); ++i) {
    if (pos < d[i]) return i % 2 == 0;
    pos -= d[i];
  }
  return true;
}

// round(num / den) for den > 0, halves up.
long long div_round(long long num, long long den) {
  long long n = 2 * num + den, d = 2 * den;
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// The last rectangle outline built clear of the edges of its bounds, relative
// to its first corner. An outline of the same pen and size elsewhere is the
// same rectangles moved: a pixel centre's squared distance to a side differs
// from the radius's square by at least 1/16, so its distance differs from the
// radius by far more than the rounding of coordinates below 2^24, and every
// decision comes out alike wherever the rectangle lies. A drag's tracking
// outline is drawn at one size over and over.
class OutlineShapes {
 public:
  WideOutline build(POINT first, POINT opposite, int width, const RECT& within) {
    const SIZE size{opposite.x - first.x, opposite.y - first.y};
    const bool clear = clear_of_edges(first, opposite, width, within);
    if (clear && valid_ && width == width_ && size.cx == size_.cx && size.cy == size_.cy)
      return WideOutline{rects_, first, moved(bounds_, first.x, first.y)};
    const double shift = width % 2 == 0 ? 0.5 : 0.0;
    rectangle_outline(first.x - shift, first.y - shift, opposite.x - shift, opposite.y - shift, radius_of(width),
                      within, placed_);
    RECT bounds{0, 0, 0, 0};
    if (!placed_.empty())
      bounds = RECT{placed_.front().left, placed_.front().top, placed_.front().right, placed_.back().bottom};
    for (const RECT& r : placed_) {
      bounds.left = std::min(bounds.left, r.left);
      bounds.right = std::max(bounds.right, r.right);
    }
    valid_ = clear;
    if (clear) {
      width_ = width;
      size_ = size;
      bounds_ = moved(bounds, -first.x, -first.y);
      rects_.resize(placed_.size());
      for (size_t i = 0; i < placed_.size(); ++i) rects_[i] = moved(placed_[i], -first.x, -first.y);
    }
    return WideOutline{placed_, POINT{0, 0}, bounds};
  }

 private:
  static constexpr LONG kNear = 1 << 24;

  // The pen reaches less than its width beyond the corners.
  static bool clear_of_edges(POINT a, POINT b, int width, const RECT& within) {
    const LONG left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const LONG top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    return width <= 1024 && left > -kNear && top > -kNear && right < kNear && bottom < kNear &&
           left - width >= within.left && top - width >= within.top && right + width < within.right &&
           bottom + width < within.bottom;
  }
  static RECT moved(const RECT& r, LONG dx, LONG dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

  bool valid_ = false;
  int width_ = 0;
  SIZE size_{};
  RECT bounds_{};
  std::vector<RECT> rects_;
  std::vector<RECT> placed_;  // what a call that built the outline returned
};

}  // namespace

WideOutline wide_rectangle(POINT a, POINT c, int width, const RECT& within) {
  thread_local OutlineShapes shapes;
  return shapes.build(a, c, width, within);
}

void wide_path(std::span<const POINT> pts, int width, const RECT& within, std::vector<RECT>& out) {
  out.clear();
  if (pts.empty() || width < 1) return;
  const double shift = width % 2 == 0 ? 0.5 : 0.0;
  const double r = radius_of(width);
  const size_t segments = pts.size() == 1 ? 1 : pts.size() - 1;
  std::vector<Stroke> strokes;
  strokes.reserve(segments);
  for (size_t i = 0; i < segments; ++i) {
    const POINT& a = pts[i];
    const POINT& b = pts.size() == 1 ? pts[0] : pts[i + 1];
    Stroke k{a.x - shift, a.y - shift, b.x - shift, b.y - shift, 0, 0};
    const double lo = std::min(k.ay, k.by), hi = std::max(k.ay, k.by);
    // Rows farther than r from the segment hold none of its pixels.
    k.top = static_cast<int>(std::max<double>(std::ceil(lo - r), within.top));
    k.bottom = static_cast<int>(std::min<double>(std::floor(hi + r), within.bottom - 1));
    if (k.top > k.bottom) continue;
    if (a.x == b.x && a.y != b.y) {
      k.steady_top = static_cast<int>(std::max<double>(std::ceil(lo), k.top));
      k.steady_bottom = static_cast<int>(std::min<double>(std::floor(hi), k.bottom));
      if (k.steady_top <= k.steady_bottom)
        to_pixels(k.row(r, k.steady_top), within, &k.steady_left, &k.steady_right);
    }
    strokes.push_back(k);
  }
  PathRows(strokes, r, within, out).build();
}

void thin_segment(POINT a, POINT b, int style, int* step, const RECT& within, ThinLine* out) {
  const long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
  const long long n = std::max(std::llabs(dx), std::llabs(dy));
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const std::span<const int> d = dashes(style);
  // Only the steps whose major coordinate lies within `within` can show.
  long long major0 = x_major ? a.x : a.y, sign = (x_major ? dx : dy) < 0 ? -1 : 1;
  long long lo = x_major ? within.left : within.top, hi = (x_major ? within.right : within.bottom) - 1;
  long long first = 0, last = n - 1;
  if (sign > 0) {
    first = std::max(first, lo - major0);
    last = std::min(last, hi - major0);
  } else {
    first = std::max(first, major0 - hi);
    last = std::min(last, major0 - lo);
  }
  std::vector<RECT> on, off;
  for (long long i = first; i <= last; ++i) {
    long long minor = x_major ? a.y + div_round(i * dy, n) : a.x + div_round(i * dx, n);
    long long x = x_major ? major0 + sign * i : minor, y = x_major ? minor : major0 + sign * i;
    if (y < within.top || y >= within.bottom || x < within.left || x >= within.right) continue;
    RECT px{static_cast<LONG>(x), static_cast<LONG>(y), static_cast<LONG>(x) + 1, static_cast<LONG>(y) + 1};
    std::vector<RECT>& into = dash_on(d, *step + i) ? on : off;
    if (!into.empty() && into.back().top == px.top && into.back().right == px.left)
      into.back().right = px.right;
    else
      into.push_back(px);
  }
  *step = static_cast<int>((*step + n) % 720720);  // a multiple of every dash period
  out->on.unite(Region(on));
  out->off.unite(Region(off));
}

bool thin_axis_line(const POINT& a, const POINT& b, int style, RECT* out) {
  if (!dashes(style).empty() || (a.x != b.x && a.y != b.y)) return false;
  if (a.x == b.x && a.y == b.y) {
    *out = RECT{a.x, a.y, a.x, a.y};
    return true;
  }
  // The line runs from a to the pixel before b.
  const LONG last_x = b.x - (b.x > a.x) + (b.x < a.x), last_y = b.y - (b.y > a.y) + (b.y < a.y);
  *out = RECT{std::min(a.x, last_x), std::min(a.y, last_y), std::max(a.x, last_x) + 1, std::max(a.y, last_y) + 1};
  return true;
}

Region ellipse_area(const RECT& box, const RECT& within) {
  Scratch<RECT> spans;
  if (box.right <= box.left || box.bottom <= box.top) return Region();
  double cx = (static_cast<double>(box.left) + box.right - 1) / 2, cy = (static_cast<double>(box.top) + box.bottom - 1) / 2;
  double ra = (static_cast<double>(box.right) - box.left - 1) / 2 + 0.25;
  double rb = (static_cast<double>(box.bottom) - box.top - 1) / 2 + 0.25;
  int top = std::max(box.top, within.top), bottom = std::min(box.bottom, within.bottom);
  for (int y = top; y < bottom; ++y) {
    double t = (y - cy) / rb, q = 1 - t * t;
    if (q < -kEps) continue;
    double half = ra * std::sqrt(std::max(q, 0.0));
    add_span(*spans, Interval{cx - half, cx + half}, y, within);
  }
  return Region(*spans);
}

}  // namespace w32::gdi
