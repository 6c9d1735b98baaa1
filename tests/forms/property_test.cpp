// Late-bound property access, as the engine reads a host object's "hwnd".
#include <cstdint>

#include "forms_fixture.h"

namespace forms_test {
namespace {

// The value a handle has as a 32-bit property. On a 64-bit build the cast drops the upper half,
// which is harmless for window handles as Windows uses only their low 32 bits.
std::int32_t handle_value(HWND window) { return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window)); }

// One form with a control of four kinds, the button sitting inside the picture box and the others
// directly on the form. The tests read and write them through the property names and compare with
// the typed accessors.
class Properties : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    make_form([this](TestForm& f) {
      picture = &f.add<forms::PictureBox>("Picture", f, {.left = 150, .top = 150, .width = 1500, .height = 1500});
      button = &f.add<forms::CommandButton>("Button", *picture,
                                            {.caption = "Go", .left = 60, .top = 60, .width = 900, .height = 450});
      // The index of 2 puts the label in a control array, which is why its Index can be read while
      // the button's fails.
      label = &f.add<forms::Label>(
          "Caption", f, {.caption = "Hello", .left = 3000, .top = 150, .width = 900, .height = 300, .index = 2});
      text = &f.add<forms::TextBox>("Entry", f,
                                    {.caption = "typed", .left = 3000, .top = 900, .width = 1500, .height = 400});
    });
    form_->show();
    pump();
  }

  // These pointers are filled in when show runs the description. The form owns the controls, so
  // they are valid until TearDown.
  forms::PictureBox* picture = nullptr;
  forms::CommandButton* button = nullptr;
  forms::Label* label = nullptr;
  forms::TextBox* text = nullptr;
};

TEST_F(Properties, HwndIsReadByNameFromFormsPictureBoxesAndButtons) {
  EXPECT_EQ(forms::hwnd_of(form_.get()), handle_value(form_->hwnd()));
  EXPECT_EQ(forms::hwnd_of(picture), handle_value(picture->hwnd()));
  EXPECT_EQ(forms::hwnd_of(button), handle_value(button->hwnd()));
  // Names are case-insensitive.
  EXPECT_EQ(std::get<std::int32_t>(button->property("HWND")), handle_value(button->hwnd()));
  EXPECT_TRUE(IsWindow(picture->hwnd()));
}

// Three ways to have no window: a label has none of its own, a null pointer names no object, and a
// form that was never loaded has not created one. Each must raise an error and not return 0, which
// a script could take for a handle.
TEST_F(Properties, HwndFailsCatchablyForALabelNoObjectAndAnUnloadedForm) {
  EXPECT_EQ(label->hwnd(), nullptr);
  EXPECT_THROW(forms::hwnd_of(label), forms::PropertyError);
  EXPECT_THROW(forms::hwnd_of(nullptr), forms::PropertyError);
  TestForm unloaded(forms::FormSettings{.name = "Unloaded"});
  EXPECT_THROW(forms::hwnd_of(&unloaded), forms::PropertyError);
  // Catching std::runtime_error shows that PropertyError can be handled through that base, and the
  // message must name the property asked for.
  try {
    forms::hwnd_of(label);
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("hwnd"), std::string::npos) << error.what();
  }
}

// Covers an unknown name on reading and on writing, text given to a numeric property, a property
// the control does not have at present, and a write to the read-only hwnd.
TEST_F(Properties, UnknownNamesAndWrongKindsFail) {
  EXPECT_THROW(button->property("Wobble"), forms::PropertyError);
  EXPECT_THROW(button->set_property("Wobble", 1), forms::PropertyError);
  EXPECT_THROW(button->set_property("Left", std::string("far")), forms::PropertyError);
  EXPECT_THROW(button->property("Index"), forms::PropertyError);  // not in a control array
  EXPECT_THROW(label->set_property("hwnd", 5), forms::PropertyError);
}

// Unlike hwnd_of, the type tests accept a null pointer and answer false.
TEST_F(Properties, TypeTestTellsFormsAndPictureBoxesFromTheRest) {
  EXPECT_TRUE(forms::is_form(form_.get()));
  EXPECT_FALSE(forms::is_picture_box(form_.get()));
  EXPECT_TRUE(forms::is_picture_box(picture));
  EXPECT_FALSE(forms::is_form(picture));
  // The casts give the list one element type; without them it could not be deduced from pointers
  // to different classes.
  for (const forms::Object* other : {static_cast<forms::Object*>(button), static_cast<forms::Object*>(label),
                                     static_cast<forms::Object*>(text), static_cast<forms::Object*>(nullptr)}) {
    EXPECT_FALSE(forms::is_form(other));
    EXPECT_FALSE(forms::is_picture_box(other));
  }
}

TEST_F(Properties, CommonPropertiesReadAndWriteByName) {
  EXPECT_EQ(std::get<std::string>(button->property("Caption")), "Go");
  EXPECT_EQ(std::get<std::string>(text->property("text")), "typed");
  EXPECT_EQ(std::get<std::string>(label->property("Caption")), "Hello");
  EXPECT_EQ(std::get<std::int32_t>(label->property("Index")), 2);
  EXPECT_EQ(std::get<std::string>(button->property("Name")), "Button");
  EXPECT_EQ(std::get<std::int32_t>(button->property("Left")), 60);
  // Numbers may arrive as an integer or a double: 1200.0 is stored and read back as the integer
  // 1200. Both values are whole pixels, 300 / 15 = 20 and 1200 / 15 = 80, so no rounding enters
  // the comparison.
  button->set_property("Left", 300);
  button->set_property("Width", 1200.0);
  EXPECT_EQ(button->left(), 300);
  EXPECT_EQ(std::get<std::int32_t>(button->property("Width")), 1200);
  text->set_property("Text", std::string("new"));
  EXPECT_EQ(text->text(), "new");
  button->set_property("Visible", false);
  EXPECT_FALSE(std::get<bool>(button->property("Visible")));
  EXPECT_FALSE(IsWindowVisible(button->hwnd()));
  // Colours pass as signed 32-bit values, hence the cast from the unsigned COLORREF. RGB(1, 2, 3)
  // is 0x030201, with red in the low byte.
  picture->set_property("ForeColor", static_cast<std::int32_t>(RGB(1, 2, 3)));
  EXPECT_EQ(picture->fore_color(), RGB(1, 2, 3));
  EXPECT_EQ(std::get<std::string>(form_->property("Caption")), "Test");
}

}  // namespace
}  // namespace forms_test
