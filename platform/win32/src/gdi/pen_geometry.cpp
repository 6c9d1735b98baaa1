#include "gdi/pen_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace w32::gdi {
namespace {

constexpr double kEps = 1e-9;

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
  double len = std::sqrt(len2), yy = y - ay;
  // 0 <= (P - A) . d <= |d|^2 and |d x (P - A)| <= r |d|, with P - A = (X, yy).
  Interval along = solve(dx, -yy * dy, len2 - yy * dy);
  Interval across = solve(-dy, -r * len - dx * yy, r * len - dx * yy);
  Interval band{std::max(along.lo, across.lo), std::min(along.hi, across.hi)};
  if (!band.empty()) band = Interval{band.lo + ax, band.hi + ax};
  return hull(caps, band);
}

void add_span(std::vector<RECT>& spans, Interval x, int y, const RECT& within) {
  if (x.empty()) return;
  double lo = std::max<double>(std::ceil(x.lo - kEps), within.left);
  double hi = std::min<double>(std::floor(x.hi + kEps), within.right - 1);
  if (lo <= hi) spans.push_back(RECT{static_cast<LONG>(lo), y, static_cast<LONG>(hi) + 1, y + 1});
}

// Dash lengths of the cosmetic styles, on and off alternating.
const std::vector<int>& dashes(int style) {
  static const std::vector<int> solid{}, dash{18, 6}, dot{3, 3}, dashdot{9, 6, 3, 6}, dashdotdot{9, 3, 3, 3, 3, 3};
  switch (style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashdot;
    case PS_DASHDOTDOT: return dashdotdot;
    default: return solid;
  }
}

bool dash_on(const std::vector<int>& d, long long step) {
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

}  // namespace

Region wide_path(const std::vector<POINT>& pts, bool closed, int width, const RECT& within) {
  std::vector<RECT> spans;
  if (pts.empty() || width < 1) return Region();
  const double shift = width % 2 == 0 ? 0.5 : 0.0;
  const double r = (width - 1) / 2.0 + 0.25;
  const size_t segments = pts.size() == 1 ? 1 : (closed ? pts.size() : pts.size() - 1);
  for (size_t i = 0; i < segments; ++i) {
    const POINT& a = pts[i];
    const POINT& b = pts.size() == 1 ? pts[0] : pts[(i + 1) % pts.size()];
    double ax = a.x - shift, ay = a.y - shift, bx = b.x - shift, by = b.y - shift;
    int top = static_cast<int>(std::max<double>(std::floor(std::min(ay, by) - r), within.top));
    int bottom = static_cast<int>(std::min<double>(std::ceil(std::max(ay, by) + r), within.bottom - 1));
    for (int y = top; y <= bottom; ++y) add_span(spans, capsule_row(ax, ay, bx, by, r, y), y, within);
  }
  return Region(spans);
}

void thin_segment(POINT a, POINT b, int style, int* step, const RECT& within, ThinLine* out) {
  const long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
  const long long n = std::max(std::llabs(dx), std::llabs(dy));
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const std::vector<int>& d = dashes(style);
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

Region ellipse_area(const RECT& box, const RECT& within) {
  std::vector<RECT> spans;
  if (box.right <= box.left || box.bottom <= box.top) return Region();
  double cx = (static_cast<double>(box.left) + box.right - 1) / 2, cy = (static_cast<double>(box.top) + box.bottom - 1) / 2;
  double ra = (static_cast<double>(box.right) - box.left - 1) / 2 + 0.25;
  double rb = (static_cast<double>(box.bottom) - box.top - 1) / 2 + 0.25;
  int top = std::max(box.top, within.top), bottom = std::min(box.bottom, within.bottom);
  for (int y = top; y < bottom; ++y) {
    double t = (y - cy) / rb, q = 1 - t * t;
    if (q < -kEps) continue;
    double half = ra * std::sqrt(std::max(q, 0.0));
    add_span(spans, Interval{cx - half, cx + half}, y, within);
  }
  return Region(spans);
}

}  // namespace w32::gdi
