// The main form's buttons and the grid box, used as a person would.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "demo/wiblet/wiblet.h"
#include "demo_fixture.h"

namespace demo_test {
namespace {

using Buttons = DemoTest;

constexpr COLORREF kDots = RGB(0, 0, 0);  // PicContainer's ForeColor

class GridFixture : public DemoTest {
 protected:
  // Replaces the text of TxtGrid and presses Enter in it.
  void enter_in_grid_box(std::string_view text) {
    // The click gives the box the focus and End puts the caret behind the last character, so the
    // backspaces eat the whole text. Backspace in an empty box does nothing, so 24 of them clear
    // any text up to that length.
    click(centre(window("TxtGrid")));
    key(demo::ReplayKey::end);
    for (int i = 0; i < 24; ++i) key(demo::ReplayKey::backspace);
    type(text);
    key(demo::ReplayKey::enter);
  }
  // Read from the window property rather than from the form; a property that is not set reads as
  // 0.
  int grid_size() const { return static_cast<int>(reinterpret_cast<intptr_t>(GetPropA(window("PicContainer"), "GridSize"))); }
  // Whether the screen shows a dot of the grid at client pixel (x, y) of the container.
  bool dot_at(int x, int y, std::string_view container = "PicContainer") const {
    // Reads the pixel from the screen itself, so a window lying over the point hides the dot. A
    // point that cannot be read gives CLR_INVALID, which is not kDots either.
    POINT p = client_point(window(container), x, y);
    HDC screen = GetDC(nullptr);
    COLORREF colour = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return colour == kDots;
  }
};

// One text typed into TxtGrid, the pitch that must result and the text the box must show
// afterwards. The last two can differ: "300" stays on show while the pitch is 256.
struct GridCase {
  const char* typed;
  int pitch;
  const char* shown;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter of a
// failing case.
void PrintTo(const GridCase& c, std::ostream* os) {
  *os << '"' << c.typed << "\" gives pitch " << c.pitch << ", shows \"" << c.shown << '"';
}

class GridBox : public GridFixture, public testing::WithParamInterface<GridCase> {};

TEST_P(GridBox, EnterSetsThePitchAndShowsTheNumberRead) {
  const GridCase& c = GetParam();
  enter_in_grid_box(c.typed);
  EXPECT_EQ(grid_size(), c.pitch);
  EXPECT_EQ(control("TxtGrid").text(), c.shown);
  // The dots stand at k * pitch - 1 in an empty part of the container; a
  // pitch as large as the container shows none there.
  int x = (250 / c.pitch + 1) * c.pitch - 1;
  // Both lines take the first dot past a fixed point. For pitch 8, x is (31 + 1) * 8 - 1 = 255 and
  // y is (5 + 1) * 8 - 1 = 47; for pitch 3 they are 251 and 41.
  int y = (40 / c.pitch + 1) * c.pitch - 1;
  if (c.pitch < 100) {
    EXPECT_TRUE(dot_at(x, y));
    // The neighbours must be bare, or a container painted all in the dot colour would pass as
    // well.
    EXPECT_FALSE(dot_at(x + 1, y));
    EXPECT_FALSE(dot_at(x, y + 1));
  }
  if (c.pitch >= 100) {
    // 263 is 33 * 8 - 1 and 47 is 6 * 8 - 1, so a dot stands here as long as the pitch is 8.
    EXPECT_FALSE(dot_at(263, 47)) << "the 8-pixel grid is gone";
  }
}

// GoogleTest allows only letters, digits and underscores in these names, and each must be unique.
// "2.5" becomes typed_2p5 and "-1e300" becomes typed_m1e300.
std::string case_name(const testing::TestParamInfo<GridCase>& info) {
  std::string name;
  for (const char* c = info.param.typed; *c; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : *c == '.' ? 'p' : *c == '-' ? 'm' : '_';
  return "typed_" + name;
}

// The pitch stays within 3 and 256, while the box shows the number before that limit. Halves go to
// the even neighbour: 2.5 shows 2 and is raised to 3, 3.5 gives 4. Text without a leading number
// reads as 0.
INSTANTIATE_TEST_SUITE_P(Cases, GridBox,
                         testing::Values(GridCase{"8", 8, "8"}, GridCase{"1", 3, "1"}, GridCase{"2.5", 3, "2"},
                                         GridCase{"3.5", 4, "4"}, GridCase{"300", 256, "300"},
                                         GridCase{"abc", 3, "0"}, GridCase{"12px", 12, "12"},
                                         // Beyond the signed 32-bit range the number is clamped to it.
                                         GridCase{"99999999999", 256, "2147483647"},
                                         GridCase{"-1e300", 3, "-2147483648"}),
                         case_name);

TEST_F(GridFixture, TheUpdateButtonDoesWhatEnterDoes) {
  click(centre(window("TxtGrid")));
  key(demo::ReplayKey::end);
  // A single backspace is enough only while the box starts with one character; a digit left in
  // front would spoil the 16.
  key(demo::ReplayKey::backspace);
  type("16");
  click(centre(window("CmdUpdate")));
  EXPECT_EQ(grid_size(), 16);
}

TEST_F(GridFixture, HideAndShowGrid) {
  // The dot must be there to begin with, or its absence after CmdHideGrid would say nothing.
  EXPECT_TRUE(dot_at(263, 47));
  click(centre(window("CmdHideGrid")));
  EXPECT_FALSE(dot_at(263, 47));
  pause();
  click(centre(window("CmdShowGrid")));
  EXPECT_TRUE(dot_at(263, 47));
}

// The point is on the grid because 103 is 13 * 8 - 1 and 183 is 23 * 8 - 1.
TEST_F(GridFixture, Command5KeepsTheGridOfContainer2OnTheScreen) {
  // A dot of the 8-pixel grid in an empty part of PicContainer2.
  EXPECT_TRUE(dot_at(103, 183, "PicContainer2"));
  click(centre(window("Command5")));
  EXPECT_TRUE(dot_at(103, 183, "PicContainer2"));
}

TEST_F(Buttons, DisableDragLetsClicksReachTheChildren) {
  click(centre(window("CmdDisable")));
  pause();
  HWND check = window("Check1");
  RECT before = screen_rect(check);
  // With dragging disabled the same gesture must leave the rectangle as it was; it is repeated
  // after CmdEnable, where it has to move the control.
  drag(centre(check), offset(centre(check), 40, 0));
  RECT after = screen_rect(check);
  EXPECT_TRUE(EqualRect(&before, &after));
  pause();

  std::vector<SeenMessageBox> boxes = click_seeing_boxes(centre(window("Text1")));
  // ASSERT rather than EXPECT, because boxes[0] below needs an element.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "D");
  EXPECT_EQ(boxes[0].caption, "Brisquel");
  pause();

  click(centre(window("CmdEnable")));
  pause();
  EXPECT_TRUE(click_seeing_boxes(centre(window("Text1"))).empty());
  drag(centre(check), offset(centre(check), 40, 0));
  EXPECT_NE(screen_rect(check).left, before.left);
}

TEST_F(Buttons, MoveControlMovesDir1AndItsGrabBoxes) {
  HWND dir = window("Dir1");
  click(centre(dir));  // selects it
  pause();
  click(centre(window("CMdMove")));
  // Twips land on whole pixels.
  EXPECT_EQ(control("Dir1").left(), forms::pixels_to_twips_x(forms::twips_to_pixels_x(400)));
  // Going to pixels and back drops the part of a pixel that 800 twips may leave over, so the
  // comparison holds at any screen resolution.
  EXPECT_EQ(control("Dir1").width(), forms::pixels_to_twips_x(forms::twips_to_pixels_x(800)));
  // The selected child keeps its grab boxes around it.
  RECT r = screen_rect(dir);
  // The right and bottom of a RECT lie just outside the window, so this point is diagonally beyond
  // the corner of Dir1, where the grab box has to be the window hit.
  EXPECT_EQ(WindowFromPoint(POINT{r.right, r.bottom}), GetPropA(window("PicContainer"), "HwndGrab8"));
}

TEST_F(Buttons, Command3StacksWibletsThatDragOnlyAfterCommand5) {
  click(centre(window("Command3")));
  pause();
  click(centre(window("Command3")));
  pause();
  forms::Control& first = control("Wiblet0");
  forms::Control& second = control("Wiblet1");
  HWND pic2 = window("PicContainer2");
  EXPECT_EQ(GetParent(first.hwnd()), pic2);
  EXPECT_EQ(GetParent(second.hwnd()), pic2);
  EXPECT_TRUE(first.visible());
  EXPECT_EQ(first.left(), 0);
  EXPECT_EQ(first.top(), 0);
  // The second control goes below the first with a gap of 120; the test of a full container uses
  // the same step.
  EXPECT_EQ(second.top(), first.height() + 120);

  // Until Command5 is clicked, the added controls must not follow the mouse.
  for (forms::Control* added : {&first, &second}) {
    RECT before = screen_rect(added->hwnd());
    POINT grip{before.left + 8, centre(added->hwnd()).y};
    drag(grip, offset(grip, 60, 30));
    pause();
    RECT after = screen_rect(added->hwnd());
    EXPECT_TRUE(EqualRect(&before, &after)) << added->name();
  }

  click(centre(window("Command5")));
  pause();
  for (forms::Control* added : {&first, &second}) {
    // Text2 lies over the right part of the added controls.
    RECT before = screen_rect(added->hwnd());
    POINT grip{before.left + 8, centre(added->hwnd()).y};
    drag(grip, offset(grip, 120, 0));
    pause();
    EXPECT_NE(screen_rect(added->hwnd()).left, before.left) << added->name();
  }
}

TEST_F(Buttons, Command3StopsWithAMessageWhenContainer2IsFull) {
  int added = 0;
  // The 200 only keeps the loop finite. The click that brings up the box leaves by break before
  // the increment, so added counts successful clicks alone.
  for (; added < 200; ++added) {
    std::vector<SeenMessageBox> boxes = click_seeing_boxes(centre(window("Command3")));
    pause();
    if (!boxes.empty()) {
      EXPECT_NE(boxes[0].text.find("no room"), std::string::npos) << boxes[0].text;
      break;
    }
  }
  int step = control("Wiblet0").height() + 120;
  // The tops are 0, step, 2 * step and so on, up to 32767. With a step of 1000 that would be 33
  // controls, the last at 32000.
  EXPECT_EQ(added, 32767 / step + 1) << "every control whose top fits in 16 bits is added";
  forms::Control& last = control("Wiblet" + std::to_string(added - 1));
  EXPECT_EQ(last.top(), (added - 1) * step);
  // control() throws for a name it cannot find, which shows that the refused click left no control
  // behind.
  EXPECT_THROW(control("Wiblet" + std::to_string(added)), std::runtime_error);
  // Asking again says the same and still adds nothing.
  std::vector<SeenMessageBox> again = click_seeing_boxes(centre(window("Command3")));
  EXPECT_EQ(again.size(), 1u);
  EXPECT_THROW(control("Wiblet" + std::to_string(added)), std::runtime_error);
}

// SetUp asks this before it builds the form, so the form comes up with the control unregistered.
class WithoutOutsideControl : public DemoTest {
 protected:
  bool registers_outside_control() const override { return false; }
};

TEST_F(WithoutOutsideControl, Command3SaysTheControlIsMissingAndChangesNothing) {
  // Counts both the form's controls and the windows, so that a control only half added would show
  // up in one of them.
  int controls = form().controls().count();
  size_t children = descendants(window("PicContainer2")).size();
  std::vector<SeenMessageBox> boxes = click_seeing_boxes(centre(window("Command3")));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The control \"Ferndock.Wiblet\" is not installed, so Command3 cannot add one.");
  EXPECT_EQ(form().controls().count(), controls);
  EXPECT_EQ(descendants(window("PicContainer2")).size(), children);

  // Once installed, the first control added is still Wiblet0 at the top.
  wiblet::register_wiblet();
  pause();
  EXPECT_TRUE(click_seeing_boxes(centre(window("Command3"))).empty());
  EXPECT_EQ(control("Wiblet0").top(), 0);
}

}  // namespace
}  // namespace demo_test
