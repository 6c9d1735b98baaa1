// Start, reset and the counters of the GDI part.
#include "common/platform.h"
#include "gdi/counters.h"
#include "gdi/dc.h"
#include "gdi/font_face.h"

namespace w32::gdi {

void start() { create_permanent_objects(); }

void reset() {
  // Objects go before release_all() because each Font can hold a shared face, and the font library
  // can go only when no face is in use.
  destroy_all_dcs();
  destroy_all_objects();
  FontFace::release_all();
}

int count(int counter) {
  switch (counter) {
    case WIN32_COUNT_DCS: return live_dcs();
    case WIN32_COUNT_PENS: return live_objects(Kind::pen);
    case WIN32_COUNT_BRUSHES: return live_objects(Kind::brush);
    case WIN32_COUNT_BITMAPS: return live_objects(Kind::bitmap);
    case WIN32_COUNT_FONTS: return live_objects(Kind::font);
    case WIN32_COUNT_REGIONS: return live_objects(Kind::region);
    // The total is the sum of the five object kinds; DCs are counted apart. An unknown counter
    // gives 0.
    case WIN32_COUNT_GDI_OBJECTS:
      return live_objects(Kind::pen) + live_objects(Kind::brush) + live_objects(Kind::bitmap) +
             live_objects(Kind::font) + live_objects(Kind::region);
    default: return 0;
  }
}

}  // namespace w32::gdi

BOOL WINAPI GdiFlush(void) { return TRUE; }
