/*
 * Supplies empty GDI entry points: starting and resetting do nothing, device DCs are never opened,
 * and the counters read zero.
 */
#include "common/platform.h"
#include "gdi/device_dc.h"

namespace w32::gdi {

void start() {}
void reset() {}

HDC open_device_dc(HWND, POINT, const Region&) { return nullptr; }
void set_device_dc_geometry(HDC, POINT, const Region&) {}
bool close_device_dc(HDC) { return false; }
HWND device_dc_window(HDC) { return nullptr; }

}  // namespace w32::gdi

#include "gdi/counters.h"
namespace w32::gdi {
int count(int) { return 0; }
}  // namespace w32::gdi
