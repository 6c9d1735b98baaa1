/*
 * Translates between HRGN handles and Region values by looking up the region object, reporting a
 * handle that names none as nullopt or false.
 */
#include "user/paint_regions.h"

#include "gdi/objects.h"

namespace w32::paint {

std::optional<Region> region_of(HRGN handle) {
  if (const gdi::RegionObject* object = gdi::find_region(handle)) return object->region;
  return std::nullopt;
}

bool store_region(HRGN handle, const Region& region) {
  gdi::RegionObject* object = gdi::find_region(handle);
  if (!object) return false;
  object->region = region;
  return true;
}

int region_type(const Region& region) {
  if (region.empty()) return NULLREGION;
  // Exactly one rectangle makes a region simple.
  return region.count() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace w32::paint
