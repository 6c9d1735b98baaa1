// A message box is modal to the whole program: while it is up every form is
// disabled, so clicks on them neither take its activation and keys away nor
// close them, and Escape still closes it.
#include <gtest/gtest.h>

#include "demo_fixture.h"

namespace demo_test {
namespace {

using ModalMessageBox = SampleOpenTest;

TEST_F(ModalMessageBox, OpenedWhileTheSampleIsActiveItKeepsTheKeysAgainstClicksOnTheMainForm) {
  // The sample has to be active first, or the final check that activation went to the main form
  // would prove nothing.
  ASSERT_EQ(GetActiveWindow(), sample().hwnd());
  HWND owner = nullptr;
  // Both flags start as true and the owner as null, the opposite of what is expected, so the test
  // fails if the callback that fills them never runs.
  bool main_enabled = true, sample_enabled = true;
  const POINT main_form = client_point(form().hwnd(), 246, 322);
  // The click comes before Escape on purpose: had it activated the main form, Escape would go
  // there and the box would stay up.
  const bool closed =
      input_closes_message_box([] { forms::msg_box("D"); },
                               {command_at(demo::ReplayAction::click, main_form), key_command(demo::ReplayKey::escape)},
                               [&](HWND box) {
                                 owner = GetWindow(box, GW_OWNER);
                                 main_enabled = IsWindowEnabled(form().hwnd());
                                 sample_enabled = IsWindowEnabled(sample().hwnd());
                               });
  EXPECT_TRUE(closed) << "Escape did not reach the box";
  EXPECT_EQ(owner, form().hwnd()) << "a box no form asked for belongs to the main form";
  EXPECT_FALSE(main_enabled);
  EXPECT_FALSE(sample_enabled);
  EXPECT_TRUE(IsWindowEnabled(form().hwnd()));
  EXPECT_TRUE(IsWindowEnabled(sample().hwnd()));
  // Activation goes to the box's owner, the main form, and not back to the sample that was active
  // before.
  EXPECT_EQ(GetActiveWindow(), form().hwnd());
}

// Each click aims at something with a visible effect when the forms are enabled: Command3 would
// add Wiblet0, and the close buttons would unload their forms. The checks afterwards look for
// those traces.
TEST_F(ModalMessageBox, ClicksOnTheFormsDoNothingWhileItIsUp) {
  const POINT container = client_point(window("PicContainer"), 260, 50);
  int boxes = 0;
  EXPECT_TRUE(input_closes_message_box([] { forms::msg_box("D"); },
                                       {command_at(demo::ReplayAction::click, container),
                                        command_at(demo::ReplayAction::click, centre(window("Command3"))),
                                        command_at(demo::ReplayAction::click, close_button_point(form().hwnd())),
                                        command_at(demo::ReplayAction::click, close_button_point(sample().hwnd())),
                                        key_command(demo::ReplayKey::escape)},
                                       [&](HWND) { ++boxes; }));
  EXPECT_EQ(boxes, 1) << "no second box";
  ASSERT_TRUE(form().loaded());
  ASSERT_TRUE(sample().loaded());
  EXPECT_EQ(form().controls().find("Wiblet0"), nullptr);
}

// Passing a form changes the owner and where activation returns, but not the reach: the main form
// is disabled too, although it does not own this box.
TEST_F(ModalMessageBox, BelongsToTheFormThatAsks) {
  HWND owner = nullptr;
  bool main_enabled = true;
  EXPECT_TRUE(input_closes_message_box([this] { forms::msg_box(sample(), "From the sample"); },
                                       {key_command(demo::ReplayKey::enter)},
                                       [&](HWND box) {
                                         owner = GetWindow(box, GW_OWNER);
                                         main_enabled = IsWindowEnabled(form().hwnd());
                                       }));
  EXPECT_EQ(owner, sample().hwnd());
  EXPECT_FALSE(main_enabled);
  EXPECT_TRUE(IsWindowEnabled(form().hwnd()));
  EXPECT_EQ(GetActiveWindow(), sample().hwnd());
}

}  // namespace
}  // namespace demo_test
