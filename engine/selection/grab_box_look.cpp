/*
 * Stores a box's look as a window property whose absence means active, so a new box needs no
 * setup. A change only sets or removes the property and invalidates the box; PaintGrabBox reads it
 * when the box is next erased.
 */
#include "engine/selection/grab_box_look.h"

#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"

namespace m_Tolvane {

bool GrabBoxActive(HWND box) { return GetPropValue(box, GrabBoxInactiveProp) == 0; }

void SetGrabBoxActive(HWND box, bool active) {
  // IsWindow also turns away the null handle of a container without boxes, and an unchanged look
  // costs no repaint.
  if (!IsWindow(box) || GrabBoxActive(box) == active) return;
  if (active) {
    RemovePropA(box, GrabBoxInactiveProp);
  } else {
    SetPropFlag(box, GrabBoxInactiveProp, TRUE);
  }
  InvalidateRect(box, nullptr, TRUE);
}

void SetGrabBoxesActive(HWND container, bool active) {
  for (int box = 1; box <= GrabBoxCount; ++box) {
    SetGrabBoxActive(GetPropHandle<HWND>(container, Prop::HwndGrab(box).c_str()), active);
  }
}

// The class has no background brush, so DefWindowProcA erases nothing over
// the box afterwards.
void PaintGrabBox(HWND box, HDC dc) {
  const bool active = GrabBoxActive(box);
  const HGDIOBJ old_brush = SelectObject(dc, GetSysColorBrush(active ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const HPEN pen = CreatePen(PS_SOLID, 0, GetSysColor(active ? COLOR_HIGHLIGHTTEXT : COLOR_HIGHLIGHT));
  const HGDIOBJ old_pen = SelectObject(dc, pen);
  RECT client{};
  GetClientRect(box, &client);
  Rectangle(dc, 0, 0, client.right, client.bottom);
  // The pen has to leave the DC before it can be deleted; the system colour brush is not ours to
  // delete.
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
}

void ForgetGrabBoxLook(HWND box) { RemovePropA(box, GrabBoxInactiveProp); }

}  // namespace m_Tolvane
