// What painting keeps for each window: its update region and the flags that
// go with it. Owned by the painting code.
#pragma once

#include "gdi/region.h"

namespace w32 {

struct PaintState {
  Region update;  // in the window's client pixels
  bool erase = false;
  bool frame = false;  // WM_NCPAINT owed
};

}  // namespace w32
