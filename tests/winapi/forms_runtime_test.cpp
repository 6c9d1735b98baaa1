// What the engine reads of the forms run time: "hwnd" by name, the type test,
// the instance and the message pump.
#include <gtest/gtest.h>

#include "forms/forms.h"
#include "support/boot.h"
#include "winapi/forms_runtime.h"
#include "winapi/handle_value.h"

namespace {

// Has two controls with a window handle to read and one without. The three pointers stay null
// until create_controls() has run.
class SmallForm : public forms::Form {
 public:
  SmallForm() : Form({.caption = "Small"}) {}
  forms::PictureBox* picture = nullptr;
  forms::CommandButton* button = nullptr;
  forms::Label* label = nullptr;

 protected:
  void create_controls() override {
    picture = &add<forms::PictureBox>("Picture", *this, {.left = 150, .top = 150, .width = 1500, .height = 900});
    button = &add<forms::CommandButton>("Button", *this, {.caption = "B", .left = 1800, .top = 150});
    label = &add<forms::Label>("Label", *this, {.caption = "L", .left = 150, .top = 1200});
  }
};

class FormsRuntime : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so the form is constructed before boot_headless()
  // runs, while show() comes after it.
  void SetUp() override {
    testing_support::boot_headless();
    form.show();
  }
  void TearDown() override { form.unload(); }
  SmallForm form;
};

TEST_F(FormsRuntime, HwndIsReadByNameOrIsZero) {
  EXPECT_EQ(m_API::ReadObjectHwnd(&form), form.hwnd());
  EXPECT_EQ(m_API::ReadObjectHwnd(form.picture), form.picture->hwnd());
  EXPECT_EQ(m_API::ReadObjectHwnd(form.button), form.button->hwnd());
  // The label has no handle to give, and a null object has no property to read; both must come
  // back as a null handle, not as an exception.
  EXPECT_EQ(m_API::ReadObjectHwnd(form.label), nullptr);
  EXPECT_EQ(m_API::ReadObjectHwnd(nullptr), nullptr);
}

TEST_F(FormsRuntime, TypeTestKnowsFormsAndPictureBoxes) {
  // Compared with -1 exactly, since the host's true is -1: a plain C++ true converted to 1 would
  // fail here.
  EXPECT_EQ(m_API::IsForm(&form), -1);
  EXPECT_EQ(m_API::IsPictureBox(&form), 0);
  EXPECT_EQ(m_API::IsPictureBox(form.picture), -1);
  EXPECT_EQ(m_API::IsForm(form.picture), 0);
  // The casts give the braced list one element type, which the loop needs to deduce it; the last
  // entry checks that a null object is neither kind.
  for (const forms::Object* other : {static_cast<const forms::Object*>(form.button),
                                     static_cast<const forms::Object*>(form.label), static_cast<const forms::Object*>(nullptr)}) {
    EXPECT_EQ(m_API::IsForm(other), 0);
    EXPECT_EQ(m_API::IsPictureBox(other), 0);
  }
}

TEST_F(FormsRuntime, WindowsLeadBackToTheirObjects) {
  EXPECT_EQ(m_API::HostObjectOfWindow(form.picture->hwnd()), form.picture);
  EXPECT_EQ(m_API::HostObjectOfWindow(form.hwnd()), &form);
  EXPECT_EQ(m_API::HostObjectOfWindow(nullptr), nullptr);
}

TEST_F(FormsRuntime, DoEventsDispatchesWhatIsWaiting) {
  // Static because the window procedure below must be a lambda without captures to convert to a
  // function pointer, and such a lambda can still reach a static local.
  static int seen = 0;
  WNDCLASSA probe{};
  probe.lpszClassName = "PumpProbe";
  probe.hInstance = m_API::AppInstance();
  probe.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_USER + 7) ++seen;
    return DefWindowProcA(w, m, wp, lp);
  };
  ASSERT_NE(RegisterClassA(&probe), 0);
  const HWND w = CreateWindowExA(0, "PumpProbe", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 m_API::AppInstance(), nullptr);
  // PostMessageA only queues the message and returns, so seen is still 0 when DoEvents() starts;
  // reaching 2 shows that one call drains the queue and does not stop after the first message.
  PostMessageA(w, WM_USER + 7, 0, 0);
  PostMessageA(w, WM_USER + 7, 0, 0);
  m_API::DoEvents();
  EXPECT_EQ(seen, 2);
  DestroyWindow(w);
}

TEST(HandleValue, ConvertsBothWaysExactly) {
  // The smallest LONG is written as a subtraction because 2147483648 does not fit an int, and a
  // wider literal would give the list mixed types.
  for (LONG v : {0, 1, -1, 0x7FFFFFFF, -2147483647 - 1, 0x00010002}) {
    EXPECT_EQ(m_API::HandleValue(m_API::HandleFromValue(v)), v);
  }
}

}  // namespace
