// Controls.Add of controls from outside classes, by ProgID.
#include <string>

#include "forms_fixture.h"

namespace forms_test {
namespace {

// The tests also ask for this name in lower case, as the lookup ignores case.
constexpr const char* kProgId = "Testing.Gadget";

// An outside control: a plain window of its own class.
class Gadget : public forms::ExternalControl {
 public:
  // From the second gadget on, the class exists already and RegisterClassA fails; the result is
  // not needed, as the window is created by class name. WS_CHILD without WS_VISIBLE leaves the
  // control hidden until a test shows it.
  explicit Gadget(HWND container) : ExternalControl(kProgId) {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = DefWindowProcA;
    window_class.hInstance = forms::app_instance();
    window_class.lpszClassName = "TestingGadget";
    RegisterClassA(&window_class);
    adopt_window(CreateWindowExA(0, "TestingGadget", "", WS_CHILD, 0, 0, 60, 40, container, nullptr,
                                 forms::app_instance(), nullptr));
  }
};

class ProgIds : public FormsTest {
 protected:
  // The ProgID is registered before a test can add by it. The description runs when show loads the
  // form, so picture is null until then.
  void SetUp() override {
    FormsTest::SetUp();
    forms::register_progid(kProgId, [](HWND container) { return std::make_unique<Gadget>(container); });
    make_form([this](TestForm& f) {
      picture = &f.add<forms::PictureBox>("Picture", f, {.left = 150, .top = 150, .width = 3000, .height = 3000});
    });
    form_->show();
    pump();
  }
  // The form and its gadgets go first, while their ProgID is still registered; unregistering then
  // leaves the name free for the next test's SetUp.
  void TearDown() override {
    FormsTest::TearDown();
    forms::unregister_progid(kProgId);
  }

  // Owned by the form and filled in by its description; not to be used once the form has unloaded.
  forms::PictureBox* picture = nullptr;
};

// The gadget's window is 60 by 40 pixels, which at 15 twips to a pixel reads as 900 by 600. Moving
// it to (0, 720) changes only the position, so the width is still 900 afterwards.
TEST_F(ProgIds, ARegisteredProgIdMakesAHiddenChildOfTheContainer) {
  forms::ExternalControl& added = form_->controls().add("testing.gadget", "Gadget0", *picture);
  EXPECT_EQ(added.progid(), kProgId);
  EXPECT_EQ(added.name(), "Gadget0");
  EXPECT_EQ(GetParent(added.hwnd()), picture->hwnd());
  EXPECT_FALSE(added.visible());
  EXPECT_EQ(added.height(), 600);
  EXPECT_EQ(form_->controls().find("Gadget0"), &added);
  added.move(0, 720);
  added.set_visible(true);
  EXPECT_TRUE(IsWindowVisible(added.hwnd()));
  EXPECT_EQ(added.top(), 720);
  EXPECT_EQ(added.left(), 0);
  EXPECT_EQ(added.width(), 900);
  EXPECT_EQ(forms::hwnd_of(&added), static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(added.hwnd())));
  EXPECT_EQ(added.type(), forms::ObjectType::external);
}

// A failed add must leave nothing behind under the name it was given.
TEST_F(ProgIds, AnUnknownProgIdFailsWithItsNameInTheMessage) {
  try {
    form_->controls().add("Nobody.Nothing", "X", *picture);
    FAIL() << "no error";
  } catch (const forms::ControlError& error) {
    EXPECT_NE(std::string(error.what()).find("Nobody.Nothing"), std::string::npos) << error.what();
  }
  EXPECT_EQ(form_->controls().find("X"), nullptr);
  EXPECT_FALSE(forms::progid_registered("Nobody.Nothing"));
  EXPECT_TRUE(forms::progid_registered(kProgId));
}

// Names that differ only in case are the same name. The count of 2 is the picture box and the
// first gadget, so the refused one is not counted, and the first keeps its window.
TEST_F(ProgIds, ANameCanBeAddedOnlyOnce) {
  HWND first = form_->controls().add(kProgId, "Gadget0", *picture).hwnd();
  EXPECT_THROW(form_->controls().add(kProgId, "GADGET0", *picture), forms::ControlError);
  EXPECT_TRUE(IsWindow(first));
  EXPECT_EQ(form_->controls().count(), 2);
}

// Keeps the window handle and not the control, since a reference to the control would dangle after
// unload.
TEST_F(ProgIds, AddedControlsGoWithTheirForm) {
  HWND added = form_->controls().add(kProgId, "Gadget0", *picture).hwnd();
  form_->unload();
  EXPECT_FALSE(IsWindow(added));
}

}  // namespace
}  // namespace forms_test
