// HRGN objects over Region.
#include "common/platform.h"
#include "gdi/geometry.h"
#include "gdi/objects.h"

using namespace w32;
using namespace w32::gdi;

namespace {

// Puts the corners in order, since Region::set makes an empty region of a reversed rectangle: (10,
// 0, 2, 5) becomes (2, 0, 10, 5). Equal coordinates still give an empty one.
RECT ordered(int x1, int y1, int x2, int y2) {
  return RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

namespace w32::gdi {

// Emptiness is tested first: a count of 0 would otherwise come out as COMPLEXREGION.
int region_type(const Region& r) {
  if (r.empty()) return NULLREGION;
  return r.count() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace w32::gdi

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
  ensure_booted();
  auto rgn = std::make_unique<RegionObject>();
  rgn->region.set(ordered(x1, y1, x2, y2));
  return add_region(std::move(rgn));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect) {
  return lprect ? CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom) : nullptr;
}

// The result is built in a copy and moved into hrgnDst last, so hrgnDst may also be a source, and
// an unknown mode leaves it as it was. RGN_COPY alone does without hrgnSrc2.
int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
  RegionObject* dst = find_region(hrgnDst);
  RegionObject* a = find_region(hrgnSrc1);
  RegionObject* b = find_region(hrgnSrc2);
  if (!dst || !a || (iMode != RGN_COPY && !b)) return ERROR;
  Region out = a->region;
  switch (iMode) {
    case RGN_AND: out.intersect(b->region); break;
    case RGN_OR: out.unite(b->region); break;
    case RGN_XOR: {
      // The union less the common part: columns 0-10 and 5-15 unite to 0-15, and taking away 5-10
      // leaves 0-5 and 10-15.
      Region both = a->region;
      both.intersect(b->region);
      out.unite(b->region).subtract(both);
      break;
    }
    case RGN_DIFF: out.subtract(b->region); break;
    case RGN_COPY: break;
    default: return ERROR;
  }
  dst->region = std::move(out);
  return region_type(dst->region);
}

BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom) {
  RegionObject* rgn = find_region(hrgn);
  if (!rgn) return FALSE;
  rgn->region.set(ordered(left, top, right, bottom));
  return TRUE;
}

int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc) {
  RegionObject* rgn = find_region(hrgn);
  if (!rgn || !lprc) return ERROR;
  *lprc = rgn->region.bounds();
  return region_type(rgn->region);
}

int WINAPI OffsetRgn(HRGN hrgn, int x, int y) {
  RegionObject* rgn = find_region(hrgn);
  if (!rgn) return ERROR;
  // The box bounds every rectangle, so checking its edges is enough. The sums are made in long
  // long because a large x or y could overflow a LONG.
  RECT b = rgn->region.bounds();
  // Refuse a move that would carry the region past the coordinate range.
  if (!rgn->region.empty() &&
      (static_cast<long long>(b.left) + x < -kCoordLimit || static_cast<long long>(b.right) + x > kCoordLimit ||
       static_cast<long long>(b.top) + y < -kCoordLimit || static_cast<long long>(b.bottom) + y > kCoordLimit))
    return ERROR;
  rgn->region.offset(x, y);
  return region_type(rgn->region);
}

BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y) {
  RegionObject* rgn = find_region(hrgn);
  return rgn && rgn->region.contains(POINT{x, y}) ? TRUE : FALSE;
}

BOOL WINAPI RectInRegion(HRGN hrgn, const RECT* lprect) {
  RegionObject* rgn = find_region(hrgn);
  if (!rgn || !lprect) return FALSE;
  // A rectangle of no width or height covers no pixel and gives FALSE.
  return rgn->region.overlaps(ordered(lprect->left, lprect->top, lprect->right, lprect->bottom)) ? TRUE : FALSE;
}

BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2) {
  RegionObject* a = find_region(hrgn1);
  RegionObject* b = find_region(hrgn2);
  // Two empty regions are equal, but a handle that isn't found equals nothing, not even itself.
  return a && b && a->region == b->region ? TRUE : FALSE;
}
