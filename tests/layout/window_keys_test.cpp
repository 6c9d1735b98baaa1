// The forms run time's names as keys: the form's name, a dot and the
// control's, with its index in a control array; nothing for a window that
// belongs to no control.
#include <gtest/gtest.h>

#include "forms/forms.h"
#include "layout/layout.h"
#include "support/boot.h"

namespace layout_test {
namespace {

class KeyedForm : public forms::Form {
 public:
  explicit KeyedForm(std::string name) : Form({.name = std::move(name), .caption = "Keys"}) {}

  forms::CommandButton* first = nullptr;
  forms::CommandButton* second = nullptr;
  forms::PictureBox* box = nullptr;

 protected:
  void create_controls() override {
    box = &add<forms::PictureBox>("Box", *this, {.width = 3000, .height = 2000});
    first = &add<forms::CommandButton>("Cmd", *box, {.caption = "0", .index = 0});
    second = &add<forms::CommandButton>("Cmd", *box, {.caption = "2", .index = 2});
  }
};

TEST(FormsControlKey, NamesTheFormTheControlAndItsIndex) {
  testing_support::boot_headless();
  KeyedForm named("FrmKeys");
  named.load();
  EXPECT_EQ(m_Layout::FormsControlKey(named.hwnd()), "FrmKeys");
  EXPECT_EQ(m_Layout::FormsControlKey(named.box->hwnd()), "FrmKeys.Box");
  EXPECT_EQ(m_Layout::FormsControlKey(named.first->hwnd()), "FrmKeys.Cmd(0)");
  EXPECT_EQ(m_Layout::FormsControlKey(named.second->hwnd()), "FrmKeys.Cmd(2)");

  KeyedForm unnamed("");
  unnamed.load();
  EXPECT_EQ(m_Layout::FormsControlKey(unnamed.hwnd()), "");
  EXPECT_EQ(m_Layout::FormsControlKey(unnamed.box->hwnd()), "Box");

  const HWND plain = CreateWindowExA(0, "BUTTON", "plain", WS_CHILD, 0, 0, 10, 10, named.box->hwnd(),
                                     reinterpret_cast<HMENU>(7), nullptr, nullptr);
  EXPECT_EQ(m_Layout::FormsControlKey(plain), "");
  EXPECT_EQ(m_Layout::FormsControlKey(nullptr), "");
  named.unload();
  unnamed.unload();
}

}  // namespace
}  // namespace layout_test
