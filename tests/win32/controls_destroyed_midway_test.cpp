// A control whose parent destroys it while it asks for its colours in the
// middle of painting: the control stops reading its window, which is gone.
#include <string>

#include "controls_fixture.h"

namespace controls_test {
namespace {

// A control that asks its parent for colours while painting; the same class appears with several
// styles because they may paint differently.
struct ControlCase {
  const char* cls;
  DWORD style;
};

class DestroyedWhilePainting : public ControlsTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(DestroyedWhilePainting, NothingReadsTheGoneWindow) {
  HWND control = create(GetParam().cls, "Text", GetParam().style, RECT{20, 20, 220, 120});
  // Finishes the first painting before the hook is in place, so the window is destroyed during the
  // repaint below.
  pump();
  parent_hook_ = [](HWND, UINT message, WPARAM, LPARAM lparam, LRESULT* answer) {
    if (message < WM_CTLCOLORMSGBOX || message > WM_CTLCOLORSTATIC) return false;
    // In the WM_CTLCOLOR* messages lParam is the handle of the control that is asking.
    DestroyWindow(reinterpret_cast<HWND>(lparam));
    *answer = 0;
    return true;
  };
  InvalidateRect(control, nullptr, TRUE);
  pump();
  EXPECT_FALSE(IsWindow(control));
  // The middle of the control's old place: (20 + 220) / 2 is 120 and (20 + 120) / 2 is 70.
  const POINT inside = screen(parent_, 120, 70);
  EXPECT_EQ(pixel(inside), GetSysColor(COLOR_BTNFACE)) << "the parent painted where the control was";
}

INSTANTIATE_TEST_SUITE_P(Controls, DestroyedWhilePainting,
                         ::testing::Values(ControlCase{"BUTTON", BS_PUSHBUTTON}, ControlCase{"BUTTON", BS_AUTOCHECKBOX},
                                           ControlCase{"EDIT", ES_LEFT}, ControlCase{"EDIT", ES_MULTILINE | WS_VSCROLL},
                                           ControlCase{"LISTBOX", WS_VSCROLL}, ControlCase{"STATIC", SS_LEFT}),
                         [](const ::testing::TestParamInfo<ControlCase>& param) {
                           // The index keeps names apart where a class repeats, as in BUTTON0 and
                           // BUTTON1.
                           return std::string(param.param.cls) + std::to_string(param.index);
                         });

}  // namespace
}  // namespace controls_test
