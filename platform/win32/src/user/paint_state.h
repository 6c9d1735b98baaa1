// What painting keeps for each window: its update region and the flags that
// go with it. Owned by the painting code.
#pragma once

#include "gdi/region.h"

namespace w32 {

struct PaintState {
  Region update;               // in the window's client pixels
  bool erase = false;          // the update region still wants WM_ERASEBKGND
  bool erase_declined = false; // a WM_ERASEBKGND was answered 0: the next BeginPaint reports fErase
  bool frame = false;          // WM_NCPAINT owed
  bool internal = false;       // RDW_INTERNALPAINT: one WM_PAINT even without an update region
  bool pending = false;        // counted among the windows that want painting
  bool caption_active = false; // as the last WM_NCACTIVATE said
};

}  // namespace w32
