// Clicks, keys and scrolling on the intrinsic controls, by injected input.
#include <string>
#include <vector>

#include "forms_fixture.h"
#include "support/input.h"
#include "win32_host.h"

namespace forms_test {
namespace {

// Tests of a single control build it with show_with, attach handlers to the returned reference,
// inject input and then compare counters or a log. Handlers are attached after the form is shown,
// so nothing raised during creation is counted.
class ControlEvents : public FormsTest {
 protected:
  template <class T>
  T& show_with(const forms::ControlSettings& settings) {
    T* created = nullptr;
    // The settings are copied into the builder, while created is a local it writes through. The
    // form therefore has to load before this method returns, or there would be no control to hand
    // back.
    make_form([&created, settings](TestForm& f) { created = &f.add<T>("Control", f, settings); });
    form_->show();
    pump();
    return *created;
  }
};

TEST_F(ControlEvents, CommandButtonClicksOnPressAndReleaseOverIt) {
  auto& button =
      show_with<forms::CommandButton>({.caption = "Go", .left = 300, .top = 300, .width = 1500, .height = 600});
  int clicks = 0;
  button.on_click = [&clicks] { ++clicks; };
  click(centre_of(button.hwnd()));
  EXPECT_EQ(clicks, 1);
  // Pressed over it, released elsewhere: no click.
  mouse_down(centre_of(button.hwnd()));
  // The button covers pixels 20 to 120 across and 20 to 60 down, so (350, 250) is on the bare
  // form. The count has to stay at 1 from the click before.
  mouse_up(screen_point(form_->hwnd(), 350, 250));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlEvents, TextBoxRaisesKeyPressWithEnterAsThirteen) {
  auto& text = show_with<forms::TextBox>({.caption = "", .left = 300, .top = 300, .width = 1500, .height = 400});
  std::vector<int> keys;
  text.on_key_press = [&keys](int& key) { keys.push_back(key); };
  // The click gives the text box the keyboard focus, without which the typed keys would go
  // elsewhere.
  click(centre_of(text.hwnd()));
  type("8");
  key(VK_RETURN);
  // Enter arrives as the carriage return character, 13. The handler sees it, but the single-line
  // box adds no line break, so the text stays "8".
  EXPECT_EQ(keys, (std::vector<int>{'8', 13}));
  EXPECT_EQ(text.text(), "8");
}

TEST_F(ControlEvents, KeyDownNamesTheKeyAndTheShiftState) {
  auto& text = show_with<forms::TextBox>({.caption = "", .left = 300, .top = 300, .width = 1500, .height = 400});
  std::vector<std::pair<int, int>> downs;
  text.on_key_down = [&downs](int key, int shift) { downs.emplace_back(key, shift); };
  text.set_focus();
  type("a");
  testing_support::key_down(VK_CONTROL);
  testing_support::key_down(VK_SHIFT);
  key(VK_LEFT);
  testing_support::key_up(VK_SHIFT);
  testing_support::key_up(VK_CONTROL);
  EXPECT_EQ(text.text(), "a");
  // The shift state is a bit mask with 1 for Shift and 2 for Ctrl, and it already includes the key
  // going down. Ctrl alone gives 2, Shift added to it gives 3, and Left with both held gives 3.
  // Letters come as virtual keys, so typing "a" is reported as 'A' with state 0.
  EXPECT_EQ(downs, (std::vector<std::pair<int, int>>{{'A', 0}, {VK_CONTROL, 2}, {VK_SHIFT, 3}, {VK_LEFT, 3}}));
}

TEST_F(ControlEvents, KeyPressCanChangeOrSwallowTheKey) {
  auto& text = show_with<forms::TextBox>({.caption = "", .left = 300, .top = 300, .width = 1500, .height = 400});
  // The key is passed by reference and what the handler leaves in it is what the box receives; 0
  // drops it. For "axa1" that is b, nothing, b and an untouched 1, hence "bb1".
  text.on_key_press = [](int& key) {
    if (key == 'a') key = 'b';
    if (key == 'x') key = 0;
  };
  text.set_focus();
  type("axa1");
  EXPECT_EQ(text.text(), "bb1");
}

TEST_F(ControlEvents, TextBoxClickAndChange) {
  auto& text = show_with<forms::TextBox>({.caption = "", .left = 300, .top = 300, .width = 1500, .height = 400});
  int clicks = 0, changes = 0;
  text.on_click = [&clicks] { ++clicks; };
  text.on_change = [&changes] { ++changes; };
  click(centre_of(text.hwnd()));
  EXPECT_EQ(clicks, 1);
  type("12");
  // Each typed character changes the text once, so "12" gives two events. The earlier click
  // changes nothing.
  EXPECT_EQ(changes, 2);
}

TEST_F(ControlEvents, MultiLineTextBoxHasTheEditStyles) {
  auto& text = show_with<forms::TextBox>({.caption = "Text2",
                                          .width = 1905,
                                          .height = 1335,
                                          .multi_line = true,
                                          .scroll_bars = forms::ScrollBars::vertical});
  const LONG style = GetWindowLongA(text.hwnd(), GWL_STYLE);
  EXPECT_TRUE(style & ES_MULTILINE);
  // ES_WANTRETURN makes Enter insert a line break in a multi-line box instead of pressing a
  // dialog's default button.
  EXPECT_TRUE(style & ES_WANTRETURN);
  EXPECT_TRUE(style & WS_VSCROLL);
  EXPECT_TRUE(GetWindowLongA(text.hwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  text.set_focus();
  type("a");
  key(VK_RETURN);
  type("b");
  // The box starts with "Text2" and the typed text lands wherever the caret is, so the test
  // searches for it instead of comparing the whole. A line break is stored as carriage return and
  // line feed.
  EXPECT_NE(text.text().find("a\r\nb"), std::string::npos) << text.text();
}

TEST_F(ControlEvents, CheckBoxTogglesAndClicks) {
  auto& check =
      show_with<forms::CheckBox>({.caption = "Check1", .left = 300, .top = 300, .width = 1500, .height = 375});
  int clicks = 0;
  check.on_click = [&clicks] { ++clicks; };
  click(centre_of(check.hwnd()));
  EXPECT_EQ(check.value(), 1);
  EXPECT_EQ(clicks, 1);
  // Changing the value from code raises Click too: going from 1 to 0 takes the count from 1 to 2.
  check.set_value(0);
  EXPECT_EQ(std::get<std::int32_t>(check.property("Value")), 0);
  EXPECT_EQ(clicks, 2);
  // A value outside the accepted range is refused with an exception, not clamped as a scroll bar
  // does.
  EXPECT_THROW(check.set_value(3), forms::PropertyError);
}

TEST_F(ControlEvents, OptionButtonsOfAContainerAreExclusive) {
  forms::OptionButton* first = nullptr;
  forms::OptionButton* second = nullptr;
  make_form([&](TestForm& f) {
    // Both buttons share the name "Option" and are told apart by their index, as elements of a
    // control array.
    first = &f.add<forms::OptionButton>(
        "Option", f, {.caption = "One", .left = 300, .top = 300, .width = 1500, .height = 375, .index = 0});
    second = &f.add<forms::OptionButton>(
        "Option", f, {.caption = "Two", .left = 300, .top = 900, .width = 1500, .height = 375, .index = 1});
  });
  form_->show();
  pump();
  click(centre_of(first->hwnd()));
  EXPECT_TRUE(first->value());
  // The first button was chosen by mouse and the second is chosen from code, so the exclusion has
  // to work without a click.
  second->set_value(true);
  EXPECT_TRUE(second->value());
  EXPECT_FALSE(first->value());
  // The lookup is by name and index and ignores case: "option" finds "Option".
  EXPECT_EQ(form_->controls().find("option", 1), second);
}

TEST_F(ControlEvents, ListBoxInsertsAtAnIndexAndClicksOnSelection) {
  auto& list =
      show_with<forms::ListBox>({.left = 300, .top = 300, .width = 3000, .height = 1500, .integral_height = false});
  EXPECT_TRUE(GetWindowLongA(list.hwnd(), GWL_STYLE) & LBS_NOINTEGRALHEIGHT);
  // The list grows as first; then second, first; then second, third, first. Index 99 lies past the
  // end, so the last item is appended.
  list.add_item("first");
  list.add_item("second", 0);
  list.add_item("third", 1);
  list.add_item("last", 99);
  EXPECT_EQ(list.list_count(), 4);
  const std::vector<std::string> expected{"second", "third", "first", "last"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list.list(i), expected[static_cast<size_t>(i)]);
  int clicks = 0;
  list.on_click = [&clicks] { ++clicks; };
  // Three pixels below the top is inside the first row, as the list isn't scrolled. The single
  // click counted below also shows that selecting by mouse raises one event.
  click(screen_point(list.hwnd(), 10, 3));
  EXPECT_EQ(list.list_index(), 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(std::get<std::string>(list.property("Text")), "second");
}

TEST_F(ControlEvents, VScrollBarArrowsTrackAndRange) {
  auto& bar = show_with<forms::VScrollBar>({.left = 300,
                                            .top = 300,
                                            .width = 255,
                                            .height = 1800,
                                            .min = 0,
                                            .max = 10,
                                            .value = 5,
                                            .small_change = 1,
                                            .large_change = 4});
  int changes = 0;
  bar.on_change = [&changes] { ++changes; };
  RECT client;
  GetClientRect(bar.hwnd(), &client);
  // The value goes from 5 to 6 and back to 5, one small change for each arrow, which accounts for
  // the two change events.
  click(screen_point(bar.hwnd(), client.right / 2, client.bottom - 3));  // the down arrow
  EXPECT_EQ(bar.value(), 6);
  click(screen_point(bar.hwnd(), client.right / 2, 2));  // the up arrow
  EXPECT_EQ(bar.value(), 5);
  EXPECT_EQ(changes, 2);
  // Values outside the range are clamped: 99 becomes the maximum 10 and -3 the minimum 0, by
  // method and by property alike. The change count was checked before this, so it says nothing
  // about these assignments.
  bar.set_value(99);
  EXPECT_EQ(bar.value(), 10);
  bar.set_property("Value", -3);
  EXPECT_EQ(bar.value(), 0);
}

TEST_F(ControlEvents, PictureBoxClickIsAPressAndReleaseInsideIt) {
  auto& picture = show_with<forms::PictureBox>({.left = 300, .top = 300, .width = 1500, .height = 1500});
  std::vector<std::string> log;
  picture.on_mouse_down = [&log](const forms::MouseEvent& e) {
    log.push_back("down " + std::to_string(e.x) + "," + std::to_string(e.y));
  };
  picture.on_mouse_up = [&log](const forms::MouseEvent&) { log.push_back("up"); };
  picture.on_click = [&log] { log.push_back("click"); };
  picture.on_dbl_click = [&log] { log.push_back("dblclick"); };
  click(screen_point(picture.hwnd(), 10, 20));
  // Mouse positions are reported in twips from the control's corner: pixel (10, 20) times 15 is
  // 150,300. Click follows the release, so it is logged after "up".
  EXPECT_EQ(log, (std::vector<std::string>{"down 150,300", "up", "click"}));
  log.clear();
  double_click(screen_point(picture.hwnd(), 10, 20));
  // The second press of the pair logs "down" and then "dblclick", and its release logs "up"
  // without another "click".
  EXPECT_EQ(log, (std::vector<std::string>{"down 150,300", "up", "click", "down 150,300", "dblclick", "up"}));
  log.clear();
  // Released outside while the mouse is captured: no click.
  mouse_down(screen_point(picture.hwnd(), 10, 20));
  // Capture sends the release to the picture box even though the pointer is over the form at (350,
  // 250). That is why "up" is logged, while the position outside the box rules out a click.
  SetCapture(picture.hwnd());
  mouse_up(screen_point(form_->hwnd(), 350, 250));
  ReleaseCapture();
  EXPECT_EQ(log, (std::vector<std::string>{"down 150,300", "up"}));
}

// A label has no window, so the mouse messages reach the picture box, which has to find the label
// under the pointer and raise the event there in the label's own coordinates.
TEST_F(ControlEvents, LabelsTakeTheMouseOverThemFromTheirContainer) {
  forms::PictureBox* picture = nullptr;
  forms::Label* label = nullptr;
  make_form([&](TestForm& f) {
    picture = &f.add<forms::PictureBox>("Picture", f, {.left = 300, .top = 300, .width = 3000, .height = 3000});
    label =
        &f.add<forms::Label>("Label", *picture, {.caption = "L", .left = 300, .top = 300, .width = 900, .height = 600});
  });
  form_->show();
  pump();
  std::vector<std::string> log;
  label->on_mouse_down = [&log](const forms::MouseEvent& e) {
    log.push_back("label down " + std::to_string(e.x) + "," + std::to_string(e.y));
  };
  label->on_click = [&log] { log.push_back("label click"); };
  picture->on_click = [&log] { log.push_back("picture click"); };
  click(screen_point(picture->hwnd(), 21, 22));  // one pixel inside the label
  // The label starts at 300 / 15 = pixel 20, so (21, 22) is 1 across and 2 down inside it, or
  // 15,30 in twips.
  EXPECT_EQ(log, (std::vector<std::string>{"label down 15,30", "label click"}));
  log.clear();
  click(screen_point(picture->hwnd(), 100, 100));
  EXPECT_EQ(log, std::vector<std::string>{"picture click"});
  log.clear();
  // Pressed on the label, released beside it: neither clicks.
  mouse_down(screen_point(picture->hwnd(), 25, 25));
  // The press was at pixel 25, which is 5 pixels inside the label and so 75 twips both ways. The
  // release at (100, 100) lies beyond the label's edges at 80 and 60.
  mouse_up(screen_point(picture->hwnd(), 100, 100));
  EXPECT_EQ(log, std::vector<std::string>{"label down 75,75"});
  log.clear();
  Win32HostAdvanceClock(1000);  // no double-click with the press before
  // A disabled label no longer takes the mouse, so the same spot now clicks the picture box behind
  // it.
  label->set_enabled(false);
  click(screen_point(picture->hwnd(), 25, 25));
  EXPECT_EQ(log, std::vector<std::string>{"picture click"});
}

TEST_F(ControlEvents, FormMouseEventsStillComeAfterAnOutsideProcedureSubclassedIt) {
  make_form();
  form_->show();
  pump();
  // The window procedure must be a plain function pointer, so its lambda can't capture anything
  // and reaches the old procedure and the log through statics.
  static WNDPROC previous = nullptr;
  static std::vector<std::string>* order = nullptr;
  std::vector<std::string> log;
  order = &log;
  previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      form_->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        // The outside procedure logs before it passes the message on, so "outside" has to come
        // first. Without the forwarding call the form would never see the press.
        if (m == WM_LBUTTONDOWN) order->push_back("outside");
        return CallWindowProcA(previous, w, m, wp, lp);
      })));
  form_->on_mouse_down = [&log](const forms::MouseEvent& e) { log.push_back("MouseDown " + std::to_string(e.button)); };
  form_->on_click = [&log] { log.push_back("Click"); };
  click(screen_point(form_->hwnd(), 200, 200));
  EXPECT_EQ(log, (std::vector<std::string>{"outside", "MouseDown 1", "Click"}));
  // The form outlives this test's local log, so the old procedure goes back before order is left
  // pointing at a dead vector.
  SetWindowLongPtrA(form_->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
}

TEST_F(ControlEvents, MovingAControlFromCodeAndByItsWindowAgree) {
  auto& button =
      show_with<forms::CommandButton>({.caption = "B", .left = 150, .top = 300, .width = 1500, .height = 600});
  RECT bounds;
  GetWindowRect(button.hwnd(), &bounds);
  // Twips become pixels by dividing by 15: 150 gives an offset of 10 and 1500 a width of 100.
  EXPECT_EQ(bounds.left, kClientOrigin.x + 10);
  EXPECT_EQ(bounds.right - bounds.left, 100);
  button.move(400);
  EXPECT_EQ(button.left(), 405);  // 400 twips is 27 pixels
  // Sizes are rounded to whole pixels and read back from them: 800 / 15 is 53.3, so 53 pixels,
  // which is 795 twips.
  button.set_width(800);
  EXPECT_EQ(button.width(), 795);
  button.move(0, 0, 300, 150);
  EXPECT_EQ(button.height(), 150);
  // Moved by its window, as a drag does: the properties follow.
  SetWindowPos(button.hwnd(), nullptr, 50, 60, 70, 80, SWP_NOZORDER);
  // The window was placed in pixels, so the properties read 50 * 15 = 750, 60 * 15 = 900, 70 * 15
  // = 1050 and 80 * 15 = 1200. A position remembered from the last move() would fail here.
  EXPECT_EQ(button.left(), 750);
  EXPECT_EQ(button.top(), 900);
  EXPECT_EQ(button.width(), 1050);
  EXPECT_EQ(button.height(), 1200);
  EXPECT_TRUE(GetWindowLongA(button.hwnd(), GWL_STYLE) & WS_CLIPSIBLINGS);
  button.set_enabled(false);
  EXPECT_FALSE(IsWindowEnabled(button.hwnd()));
}

}  // namespace
}  // namespace forms_test
