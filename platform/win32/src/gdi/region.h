// A set of pixels as disjoint rectangles (pixman's regions underneath): update
// regions, visible regions, clip regions and HRGN all use it.
#pragma once

#include <pixman.h>

#include <vector>

#include "windows.h"

namespace w32 {

class Region {
 public:
  Region();
  explicit Region(const RECT& rect);
  // The union of rects, which may overlap.
  explicit Region(const std::vector<RECT>& rects);
  Region(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(const Region& other);
  Region& operator=(Region&& other) noexcept;
  ~Region();

  bool empty() const;
  // The bounding rectangle; all zero when empty.
  RECT bounds() const;
  std::vector<RECT> rects() const;
  // The same into out, whose memory is reused.
  void rects_into(std::vector<RECT>& out) const;
  // How many rectangles rects() gives.
  size_t count() const;
  bool contains(POINT point) const;
  // Whether any pixel of rect is in the region.
  bool overlaps(const RECT& rect) const;
  bool operator==(const Region& other) const;

  void clear();
  void set(const RECT& rect);
  Region& unite(const Region& other);
  Region& unite(const RECT& rect);
  Region& intersect(const Region& other);
  Region& intersect(const RECT& rect);
  Region& subtract(const Region& other);
  Region& subtract(const RECT& rect);
  // Takes away the union of rects, which may overlap.
  Region& subtract(const std::vector<RECT>& rects);
  Region& offset(int dx, int dy);

  const pixman_region32_t* raw() const { return &region_; }

 private:
  pixman_region32_t region_;
};

}  // namespace w32
