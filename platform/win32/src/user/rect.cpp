/*
 * Implements the Win32 rectangle functions on half-open rectangles, whose right and bottom edges
 * lie outside. Results are worked out in full before dst is written, so dst may be one of the
 * sources.
 */
#include <algorithm>

#include "windows.h"

namespace {

// Inverted rectangles count as empty too.
bool empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

}  // namespace

BOOL WINAPI SetRect(LPRECT r, int left, int top, int right, int bottom) {
  if (!r) return FALSE;
  *r = {left, top, right, bottom};
  return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT r) { return SetRect(r, 0, 0, 0, 0); }

BOOL WINAPI CopyRect(LPRECT dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

BOOL WINAPI InflateRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  // Negative amounts shrink and may invert: (0,0,10,10) with dx -6 ends with left 6 and right 4.
  r->left -= dx;
  r->top -= dy;
  r->right += dx;
  r->bottom += dy;
  return TRUE;
}

BOOL WINAPI OffsetRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  r->left += dx;
  r->top += dy;
  r->right += dx;
  r->bottom += dy;
  return TRUE;
}

BOOL WINAPI IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  // Rectangles that merely touch end up here: right 10 against left 10 leaves no width.
  if (empty(r)) {
    *dst = {};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

BOOL WINAPI UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // An empty source is ignored, so its position does not stretch the union.
  if (empty(*a)) {
    *dst = empty(*b) ? RECT{} : *b;
  } else if (empty(*b)) {
    *dst = *a;
  } else {
    *dst = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
            std::max(a->bottom, b->bottom)};
  }
  return !empty(*dst);
}

// The result is a rectangle only where b covers a whole side of a.
BOOL WINAPI SubtractRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  RECT r = *a;
  RECT cut;
  if (!empty(*a) && IntersectRect(&cut, a, b)) {
    bool full_width = cut.left == a->left && cut.right == a->right;
    bool full_height = cut.top == a->top && cut.bottom == a->bottom;
    // Taking (-5,-5,20,4) from (0,0,10,10) cuts the full width at the top and leaves (0,4,10,10).
    // If b covers all of a, top reaches bottom and the result is empty.
    if (full_width && cut.top == a->top) r.top = cut.bottom;
    else if (full_width && cut.bottom == a->bottom) r.bottom = cut.top;
    else if (full_height && cut.left == a->left) r.left = cut.right;
    else if (full_height && cut.right == a->right) r.right = cut.left;
  }
  if (empty(r)) {
    *dst = {};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
  if (!a || !b) return FALSE;
  // Compares coordinates only, so two empty rectangles at different places are unequal.
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL WINAPI IsRectEmpty(const RECT* r) { return !r || empty(*r); }

BOOL WINAPI PtInRect(const RECT* r, POINT pt) {
  return r && pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}
