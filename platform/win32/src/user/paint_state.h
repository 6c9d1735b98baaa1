// What painting keeps for each window: its update region and the flags that
// go with it. Owned by the painting code.
#pragma once

#include <cstdint>
#include <set>

#include "common/node_pool.h"
#include "gdi/region.h"

namespace w32 {

struct Window;
// Siblings in z-order, topmost first.
struct AboveFirst {
  bool operator()(const Window* a, const Window* b) const;
};

struct PaintState {
  Region update;               // in the window's client pixels
  bool erase = false;          // the update region still wants WM_ERASEBKGND
  bool erase_declined = false; // a WM_ERASEBKGND was answered 0: the next BeginPaint reports fErase
  bool frame = false;          // WM_NCPAINT owed
  bool internal = false;       // RDW_INTERNALPAINT: one WM_PAINT even without an update region
  bool pending = false;        // counted among the windows that want painting
  bool caption_active = false; // as the last WM_NCACTIVATE said
  // The children that want painting or have descendants that do, so that
  // finding the next window to paint looks at no others. They come and go
  // with every paint: their nodes are kept for the next.
  std::set<Window*, AboveFirst, NodePool<Window*>> waiting_children;
  bool listed = false;         // among the parent's waiting_children
  // The visible region found last for the client area, the window area and
  // the window area without the client area, with the clipping it was found
  // for and the geometry generation it holds at (visible_region.cpp).
  struct VisibleMemo {
    uint64_t generation = 0;
    bool clip_children = false;
    bool clip_siblings = false;
    Region region;
  };
  mutable VisibleMemo visible[3];
};

}  // namespace w32
