// Which object a window belongs to, as the run time finds it from the window:
// the window holds no address that other code could set and have called.
#include <gtest/gtest.h>

#include "forms/command_button.h"
#include "forms_fixture.h"

namespace forms_test {
namespace {

// A form with one button that counts its clicks, so a test can tell whether a click on the window
// reached the object.
class WindowBinding : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    make_form([this](TestForm& f) {
      button = &f.add<forms::CommandButton>("Go", f, {.caption = "Go", .left = 300, .top = 300, .width = 1500,
                                                      .height = 600});
    });
    form_->show();
    pump();
    button->on_click = [this] { ++clicks; };
  }

  forms::CommandButton* button = nullptr;
  int clicks = 0;
};

// The property on the window is a mark and not the object's address, so reading it gives nothing
// that could be called through.
TEST_F(WindowBinding, FindsTheObjectOfEachWindow) {
  EXPECT_EQ(forms::Object::from_window(form_->hwnd()), form_.get());
  EXPECT_EQ(forms::Object::from_window(button->hwnd()), button);
  EXPECT_EQ(forms::Object::from_window(nullptr), nullptr);
  EXPECT_NE(GetPropA(button->hwnd(), "BrisquelObject"), static_cast<HANDLE>(static_cast<forms::Object*>(button)));
}

// Tries the address of an unrelated variable, null, and the true mark plus one. For each, the
// lookup must find no object and a real click must leave the count at 0.
TEST_F(WindowBinding, AWindowWhosePropertyOtherCodeSetBelongsToNoObject) {
  const HANDLE mark = GetPropA(button->hwnd(), "BrisquelObject");
  int decoy = 0;
  for (const HANDLE foreign : {static_cast<HANDLE>(&decoy), static_cast<HANDLE>(nullptr),
                               reinterpret_cast<HANDLE>(reinterpret_cast<LONG_PTR>(mark) + 1)}) {
    SetPropA(button->hwnd(), "BrisquelObject", foreign);
    EXPECT_EQ(forms::Object::from_window(button->hwnd()), nullptr);
    click(centre_of(button->hwnd()));
    EXPECT_EQ(clicks, 0) << "the button's object is not reached";
  }
  // Putting the mark back restores the binding. The count is then 1 and not 4, so the three
  // earlier clicks were dropped and not held over.
  SetPropA(button->hwnd(), "BrisquelObject", mark);
  EXPECT_EQ(forms::Object::from_window(button->hwnd()), button);
  click(centre_of(button->hwnd()));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace forms_test
