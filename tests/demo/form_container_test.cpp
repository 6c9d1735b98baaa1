// The form container sample: its controls drag on an 8-pixel grid, move into
// the main form's containers and back, and the form closes and reopens.
#include <gtest/gtest.h>

#include <engine/engine.h>

#include "demo/forms/drag_event_lines.h"
#include "demo_fixture.h"

namespace demo_test {
namespace {

// Plays mouse and keyboard gestures on the sample form and checks their effect through window
// parents, rectangles, screen pixels and the event log. The fixture reaches the form's controls by
// name and closes the form through its close button. A typical test notes a control's handle and
// place, drags or keys it, then compares the new state. Window handles carry over from one form to
// the other, because a drop changes a control's parent and not its identity.
class FormContainer : public SampleOpenTest {
 protected:
  HWND sample_control(std::string_view name) { return sample().controls().find(name)->hwnd(); }
  void close_sample() {
    click(close_button_point(sample().hwnd()));
    pause();
  }
};

// A corner on the grid sits one pixel short of a multiple of 8: 7, 15 and 23 pass, while 8 and 16
// do not.
bool on_grid(const RECT& r) { return (r.left + 1) % 8 == 0 && (r.top + 1) % 8 == 0; }

TEST_F(FormContainer, OpensModelessBesideTheMainForm) {
  ASSERT_TRUE(sample().loaded());
  EXPECT_TRUE(sample().visible());
  EXPECT_TRUE(IsWindowEnabled(form().hwnd()));
  RECT main = screen_rect(form().hwnd());
  RECT second = screen_rect(sample().hwnd());
  EXPECT_GE(second.left, main.right);
  // The property carries the number 8 itself in the handle value, so it is compared as a cast
  // integer.
  EXPECT_EQ(GetPropA(sample().hwnd(), "GridSize"), reinterpret_cast<HANDLE>(8));
  // The dots take the form's blue ForeColor.
  HDC screen = GetDC(nullptr);
  // 15 and 7 are each one less than a multiple of 8, so this is a grid dot. Its right neighbour at
  // x 16 must not be blue, or a filled blue area would pass as a dot.
  POINT dot = client_point(sample().hwnd(), 15, 7);
  EXPECT_EQ(GetPixel(screen, dot.x, dot.y), RGB(0, 0, 255));
  EXPECT_NE(GetPixel(screen, dot.x + 1, dot.y), RGB(0, 0, 255));
  ReleaseDC(nullptr, screen);
}

TEST_F(FormContainer, ItsControlsSnapToAnEightPixelGridWhenMovedOrResized) {
  // The grid alone: the guides would line the controls up with their neighbours first.
  m_Tolvane::SetAlignmentGuides(sample().hwnd(), FALSE);
  for (const char* name : {"List1", "Check1", "Dir1", "Command1"}) {
    HWND control = sample_control(name);
    RECT before = screen_rect(control);
    POINT grip = offset(POINT{before.left, before.top}, 4, 4);
    // Neither 13 nor 21 is a multiple of 8, so a control that starts on the grid ends off it
    // unless the drag snaps: 7 + 13 = 20 fails on_grid.
    drag(grip, offset(grip, 13, 21));
    pause();
    RECT after = client_rect_in_parent(control);
    EXPECT_TRUE(on_grid(after)) << name << " at " << after.left << "," << after.top;
    // Rules out a control that never moved but already lay on the grid.
    EXPECT_NE(screen_rect(control).top, before.top) << name;
  }
  // Resizing by the bottom-right grab box of the selected Command1.
  HWND button = sample_control("Command1");
  RECT r = screen_rect(button);
  // The grab box lies just outside the control, so the press lands 3 pixels beyond the corner.
  drag(POINT{r.right + 3, r.bottom + 3}, POINT{r.right + 30, r.bottom + 20});
  RECT resized = client_rect_in_parent(button);
  // RECT's right and bottom are exclusive, so a right of 96 means the last pixel column is 95, the
  // same columns on_grid accepts for a left edge.
  EXPECT_EQ(resized.right % 8, 0);
  EXPECT_EQ(resized.bottom % 8, 0);
  // One rectangle is in screen and the other in client coordinates, but widths are differences and
  // compare directly.
  EXPECT_GT(resized.right - resized.left, r.right - r.left);
}

TEST_F(FormContainer, DoubleClickOpensNoEditor) {
  HWND button = sample_control("Command1");
  // An editor would add a window below the form, so an unchanged count shows that none opened.
  size_t windows = descendants(sample().hwnd()).size();
  dblclick(centre(button));
  EXPECT_EQ(descendants(sample().hwnd()).size(), windows);
}

TEST_F(FormContainer, ControlsMoveIntoEitherMainContainerAndBack) {
  HWND pic = window("PicContainer");
  HWND pic2 = window("PicContainer2");
  HWND button = sample_control("Command1");
  HWND list = sample_control("List1");

  drag(centre(button), client_point(pic, 240, 40));
  EXPECT_EQ(GetParent(button), pic);
  // Comparing the whole log also proves that the sample form, where the drag began, wrote no line
  // of its own.
  EXPECT_EQ(log(), std::vector<std::string>{demo::object_drop_line(pic, sample().hwnd(), button)});
  pause();

  drag(centre(list), client_point(pic2, 60, 150));
  EXPECT_EQ(GetParent(list), pic2);
  EXPECT_EQ(log().size(), 1u) << "PicContainer2 has no event object";
  pause();

  // Back onto an empty part of the sample form: no drop line there.
  drag(centre(button), client_point(sample().hwnd(), 300, 220));
  EXPECT_EQ(GetParent(button), sample().hwnd());
  std::vector<std::string> lines = log();
  // The log is newest first: the stop and begin lines of this drag come before the drop line of
  // the first one, which makes three.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("STOP DRAG", 0), 0u);
  EXPECT_EQ(lines[1], demo::begin_drag_line(pic, button));
  pause();
  drag(centre(list), client_point(sample().hwnd(), 200, 20));
  EXPECT_EQ(GetParent(list), sample().hwnd());
  EXPECT_EQ(log().size(), 3u);
}

TEST_F(FormContainer, ChildrenOfTheMainContainersMoveIntoTheSample) {
  HWND check = window("Check1");
  drag(centre(check), client_point(sample().hwnd(), 300, 220));
  EXPECT_EQ(GetParent(check), sample().hwnd());
  for (const std::string& line : log()) EXPECT_EQ(line.find("OBJECT DROP"), std::string::npos) << line;
}

// Closing the sample form would destroy the main form's controls it holds;
// they go back to the container they came from, where they had been, and drag there again.
TEST_F(FormContainer, ClosingGivesBackTheMainFormsControlsDroppedIntoIt) {
  click(centre(window("Command3")));
  pause();
  click(centre(window("Command5")));
  pause();
  struct Dropped {
    const char* name;
    POINT into_sample;
    HWND window = nullptr;
    HWND home = nullptr;
    RECT place{};
  };
  Dropped dropped[] = {{"Check1", {300, 220}}, {"Command2", {200, 200}}, {"Wiblet0", {300, 100}}};
  for (Dropped& d : dropped) {
    d.window = window(d.name);
    d.home = GetParent(d.window);
    // Kept in the parent's client coordinates, so it can be compared once the control is back in
    // the same parent.
    d.place = client_rect_in_parent(d.window);
    drag(centre(d.window), client_point(sample().hwnd(), d.into_sample.x, d.into_sample.y));
    pause();
    // Fatal on failure, since the checks after closing mean something only if the control really
    // had changed parent.
    ASSERT_EQ(GetParent(d.window), sample().hwnd()) << d.name;
  }
  close_sample();
  ASSERT_FALSE(sample().loaded());
  for (const Dropped& d : dropped) {
    ASSERT_TRUE(IsWindow(d.window)) << d.name;
    EXPECT_EQ(control(d.name).hwnd(), d.window) << d.name;
    EXPECT_EQ(GetParent(d.window), d.home) << d.name;
    RECT place = client_rect_in_parent(d.window);
    EXPECT_TRUE(EqualRect(&place, &d.place)) << d.name;
  }
  HWND check = dropped[0].window;
  drag(centre(check), offset(centre(check), 24, 16));
  EXPECT_EQ(log().front().rfind("STOP DRAG", 0), 0u);
  EXPECT_NE(client_rect_in_parent(check).left, dropped[0].place.left);
}

TEST_F(FormContainer, ClosesAndReopensAttachedAgain) {
  close_sample();
  EXPECT_FALSE(sample().loaded());
  EXPECT_TRUE(IsWindowEnabled(form().hwnd()));

  click(centre(window("Command4")));
  pause();
  ASSERT_TRUE(sample().loaded());
  // Looked up only after reopening, because the form was unloaded in between.
  HWND button = sample_control("Command1");
  RECT before = screen_rect(button);
  m_Tolvane::SetAlignmentGuides(sample().hwnd(), FALSE);
  drag(centre(button), offset(centre(button), 16, 16));
  EXPECT_NE(screen_rect(button).left, before.left);
  EXPECT_TRUE(on_grid(client_rect_in_parent(button)));

  // Showing it while it is open neither loads nor attaches it again.
  pause();
  click(centre(window("Command4")));
  EXPECT_EQ(form().frm_test2().controls().count(), 4);
}

TEST_F(FormContainer, ItsKeyboardLayoutMovesSizesCancelsAndUndoes) {
  HWND button = sample_control("Command1");
  click(centre(button));
  pause();
  EXPECT_EQ(GetFocus(), sample().hwnd());
  const RECT start = client_rect_in_parent(button);
  key("right");
  RECT now = client_rect_in_parent(button);
  EXPECT_GT(now.left, start.left);
  EXPECT_EQ((now.left + 1) % 8, 0) << now.left;
  key("shift+down");
  EXPECT_EQ(client_rect_in_parent(button).bottom % 8, 0);
  key("ctrl+up");
  // Ctrl moves by one pixel and ignores the grid. The top in now is still current, as Shift+Down
  // moved only the bottom edge.
  EXPECT_EQ(client_rect_in_parent(button).top, now.top - 1);
  // Escape during a drag with the mouse leaves it where the keys put it.
  now = client_rect_in_parent(button);
  drag_and_escape(centre(button), offset(centre(button), 40, 0));
  EXPECT_EQ(client_rect_in_parent(button).left, now.left);
  EXPECT_EQ(client_rect_in_parent(button).top, now.top);
  // One undo for each of the three key steps; the cancelled drag must not have left a step of its
  // own, or the control would stop short of start.
  for (int i = 0; i < 3; ++i) key("ctrl+z");
  const RECT back = client_rect_in_parent(button);
  EXPECT_EQ(back.left, start.left);
  EXPECT_EQ(back.top, start.top);
  EXPECT_EQ(back.bottom, start.bottom);
  key("tab");
  EXPECT_NE(GetPropA(sample().hwnd(), "SelectedHwnd"), reinterpret_cast<HANDLE>(button));
}

}  // namespace
}  // namespace demo_test
