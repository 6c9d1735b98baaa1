// HRGN as the painting functions take and fill them.
#pragma once

#include <optional>

#include "gdi/region.h"
#include "windows.h"

namespace w32::paint {

std::optional<Region> region_of(HRGN handle);
bool store_region(HRGN handle, const Region& region);
// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int region_type(const Region& region);

}  // namespace w32::paint
