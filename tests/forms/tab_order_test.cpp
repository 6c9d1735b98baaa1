// Tab and Shift+Tab through a form's controls, in the order of its description.
#include <windows.h>

#include "forms_fixture.h"

namespace forms_test {
namespace {

// Drives the keyboard focus with simulated Tab presses and compares GetFocus with the control
// expected. The fixture shows a form whose stops are, in creation order, First, Check and Last;
// the label, the disabled button and the picture box are passed over. One test puts its own window
// procedure on the picture box so that it claims Tab for itself, which makes the box a stop and
// hides the check box inside it.
class TabOrder : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    make_form([this](TestForm& f) {
      first =
          &f.add<forms::TextBox>("First", f, {.caption = "one", .left = 150, .top = 150, .width = 1500, .height = 400});
      f.add<forms::Label>("Label", f, {.caption = "skipped", .left = 150, .top = 750, .width = 1500, .height = 300});
      disabled =
          &f.add<forms::CommandButton>("Disabled", f, {.caption = "no", .left = 150, .top = 1200, .enabled = false});
      picture = &f.add<forms::PictureBox>("Picture", f, {.left = 2400, .top = 150, .width = 2400, .height = 1500});
      check = &f.add<forms::CheckBox>("Check", *picture,
                                      {.caption = "inside", .left = 60, .top = 60, .width = 1500, .height = 375});
      last =
          &f.add<forms::TextBox>("Last", f, {.caption = "two", .left = 150, .top = 2100, .width = 1500, .height = 400});
    });
    form_->show();
    pump();
  }

  static void shift_tab() {
    INPUT shift{};
    shift.type = INPUT_KEYBOARD;
    shift.ki.wVk = VK_SHIFT;
    SendInput(1, &shift, sizeof(INPUT));
    key(VK_TAB);
    // Shift stays down around the Tab; left unreleased, it would turn later Tabs backwards.
    shift.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &shift, sizeof(INPUT));
    pump();
  }

  forms::TextBox* first = nullptr;
  forms::CommandButton* disabled = nullptr;
  forms::PictureBox* picture = nullptr;
  forms::CheckBox* check = nullptr;
  forms::TextBox* last = nullptr;
};

// A window that walks what lies in it with its own Tab, as a layer above the
// run time may make a picture box do.
WNDPROC g_picture_proc = nullptr;
int g_tabs_taken = 0;
LRESULT CALLBACK tab_taking_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // DLGC_WANTTAB is added to the box's own answer, so its other flags are kept.
  if (message == WM_GETDLGCODE) return CallWindowProcA(g_picture_proc, window, message, wparam, lparam) | DLGC_WANTTAB;
  if (message == WM_KEYDOWN && wparam == VK_TAB) ++g_tabs_taken;
  return CallWindowProcA(g_picture_proc, window, message, wparam, lparam);
}

TEST_F(TabOrder, AWindowThatTakesTabIsOneStopWithWhatLiesInIt) {
  g_tabs_taken = 0;
  g_picture_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(picture->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(tab_taking_proc)));
  first->set_focus();
  key(VK_TAB);
  EXPECT_EQ(GetFocus(), picture->hwnd()) << "a stop without WS_TABSTOP";
  key(VK_TAB);
  EXPECT_EQ(GetFocus(), picture->hwnd());
  // The first Tab went to the text box, which had the focus then; the second alone reached the
  // picture box.
  EXPECT_EQ(g_tabs_taken, 1);
  SetFocus(last->hwnd());
  shift_tab();
  EXPECT_EQ(GetFocus(), picture->hwnd()) << "its check box is no stop of its own";
  // Put back before TearDown, so the form's remaining messages do not pass through the test's
  // procedure.
  SetWindowLongPtrA(picture->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_picture_proc));
}

TEST_F(TabOrder, TabVisitsTheEnabledControlsInCreationOrderAndWraps) {
  first->set_focus();
  key(VK_TAB);
  EXPECT_EQ(GetFocus(), check->hwnd());
  key(VK_TAB);
  EXPECT_EQ(GetFocus(), last->hwnd());
  // Reached by Tab, the text is selected and typing replaces it.
  type("x");
  EXPECT_EQ(last->text(), "x");
  key(VK_TAB);
  EXPECT_EQ(GetFocus(), first->hwnd());
  EXPECT_EQ(first->text(), "one");
}

TEST_F(TabOrder, AFormWithTheFocusGivesItToItsFirstControl) {
  SetFocus(form_->hwnd());
  key(VK_TAB);
  EXPECT_EQ(GetFocus(), first->hwnd());
}

TEST_F(TabOrder, ShiftTabGoesBack) {
  first->set_focus();
  shift_tab();
  // Going back from the first stop wraps to the last; the next step enters the picture box and
  // lands on the check box inside it.
  EXPECT_EQ(GetFocus(), last->hwnd());
  shift_tab();
  EXPECT_EQ(GetFocus(), check->hwnd());
}

}  // namespace
}  // namespace forms_test
