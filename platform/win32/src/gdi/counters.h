// Live GDI objects by kind, read through Win32HostCount.
#pragma once

namespace w32::gdi {

// counter: a Win32HostCounter among WIN32_COUNT_DCS, _PENS, _BRUSHES, _BITMAPS,
// _FONTS, _REGIONS and _GDI_OBJECTS; 0 for any other. Objects count from their
// creation to their deletion; stock and system-colour objects never count.
int count(int counter);

}  // namespace w32::gdi
