// Dragging, dropping and editing in the main form's containers, read back
// from the event log, the windows' rectangles and their parents.
#include <gtest/gtest.h>

#include <algorithm>

#include <engine/engine.h>

#include "demo/forms/drag_event_lines.h"
#include "winapi/handle_value.h"
#include "demo_fixture.h"

namespace demo_test {
namespace {

using DragLog = DemoTest;

// Client pixels of PicContainer and PicContainer2 where no control lies.
constexpr POINT kEmptyInContainer{260, 50};
constexpr POINT kEmptyInContainer2{100, 180};

TEST_F(DragLog, ADragInContainer1LogsStopDragAboveBeginDragInScreenPixels) {
  HWND pic = window("PicContainer");
  HWND check = window("Check1");
  RECT before = screen_rect(check);
  drag(centre(check), offset(centre(check), 40, 24));

  RECT after = screen_rect(check);
  EXPECT_NE(after.left, before.left);
  EXPECT_EQ(GetParent(check), pic);
  // The log is newest first, so the stop line comes first. Its rectangle is the one read after the
  // drag, so the test holds wherever snapping put the control.
  std::vector<std::string> expected{
      demo::stop_drag_line(pic, check, after.left, after.top, after.right - after.left, after.bottom - after.top),
      demo::begin_drag_line(pic, check)};
  EXPECT_EQ(log(), expected);
}

TEST_F(DragLog, BothContainersSnapToTheirEightPixelGrid) {
  // The grid alone: Container 1's guides would line the control up with its neighbours first.
  m_Tolvane::SetAlignmentGuides(window("PicContainer"), FALSE);
  for (const char* name : {"Check1", "Command2"}) {
    HWND child = window(name);
    POINT grip = offset(POINT{screen_rect(child).left, screen_rect(child).top}, 4, 4);
    // Neither 13 nor 21 is a multiple of 8, so a control that starts on the grid would leave it
    // without snapping.
    drag(grip, offset(grip, 13, 21));
    pause();
    RECT r = client_rect_in_parent(child);
    // A snapped edge lies one pixel before a multiple of 8 in the parent's client pixels: 15
    // passes, as 15 + 1 is 16, while 16 fails.
    EXPECT_EQ((r.left + 1) % 8, 0) << name << " at " << r.left;
    EXPECT_EQ((r.top + 1) % 8, 0) << name << " at " << r.top;
  }
}

TEST_F(DragLog, Container2OpensNoEditor) {
  HWND pic2 = window("PicContainer2");
  // An editor would show up as one more window below the container, so the count has to stay the
  // same across the double-click.
  size_t windows = descendants(pic2).size();
  dblclick(centre(window("Command2")));
  EXPECT_EQ(descendants(pic2).size(), windows);
  EXPECT_TRUE(log().empty());
}

TEST_F(DragLog, EscapeCancelsADragAndLogsDragCancel) {
  HWND pic = window("PicContainer");
  HWND check = window("Check1");
  const RECT before = screen_rect(check);
  // The click can log lines of its own, so only the top two are compared below. The pause keeps
  // the drag's press from completing a double-click.
  click(centre(check));
  pause();
  drag_and_escape(centre(check), offset(centre(check), 50, 30));
  EXPECT_EQ(screen_rect(check).left, before.left);
  EXPECT_EQ(screen_rect(check).top, before.top);
  const std::vector<std::string> lines = log();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], demo::drag_cancel_line(pic, check));
  EXPECT_EQ(lines[1], demo::begin_drag_line(pic, check));
}

TEST_F(DragLog, TheKeysMoveSizeUndoAndRedoInContainer1AndLogIt) {
  HWND pic = window("PicContainer");
  HWND check = window("Check1");
  click(centre(check));
  pause();
  const RECT start = screen_rect(check);
  // Container 1 snaps to its 8-pixel grid; Ctrl keeps one pixel.
  const struct {
    const char* key;
    // Changes expected in the left edge, the width and the height, each measured against the
    // rectangle the step before left behind.
    LONG dx, dw, dh;
  } steps[] = {{"ctrl+left", -1, 0, 0}, {"ctrl+shift+right", 0, 1, 0}, {"ctrl+shift+down", 0, 0, 1}};
  RECT expected = start;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.key);
    key(step.key);
    const RECT now = screen_rect(check);
    const std::vector<std::string> lines = log();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], demo::stop_drag_line(pic, check, now.left, now.top, now.right - now.left, now.bottom - now.top));
    EXPECT_EQ(lines[1], demo::begin_drag_line(pic, check));
    EXPECT_EQ(now.left, expected.left + step.dx);
    EXPECT_EQ(now.right - now.left, expected.right - expected.left + step.dw);
    EXPECT_EQ(now.bottom - now.top, expected.bottom - expected.top + step.dh);
    expected = now;
  }
  // Without Ctrl the move goes to the grid: the left edge ends one pixel before a multiple of 8,
  // further right than it was.
  key("right");
  EXPECT_EQ((client_rect_in_parent(check).left + 1) % 8, 0);
  EXPECT_GT(screen_rect(check).left, expected.left);
  key("ctrl+z");
  EXPECT_EQ(log()[0], demo::undo_line(pic, check));
  key("ctrl+y");
  EXPECT_EQ(log()[0], demo::redo_line(pic, check));
  // Four changes stand at this point, the three steps and the plain right, since the one undo was
  // redone; four undos therefore lead back to start.
  for (int i = 0; i < 4; ++i) key("ctrl+z");
  EXPECT_EQ(screen_rect(check).left, start.left);
  EXPECT_EQ(screen_rect(check).bottom, start.bottom);
  EXPECT_EQ(screen_rect(check).right, start.right);
  key("ctrl+shift+z");
  EXPECT_EQ(log()[0], demo::redo_line(pic, check));
}

TEST_F(DragLog, TabThenF2OrEnterEditsEscapeCancelsAndCtrlEnterAppliesACaption) {
  HWND pic = window("PicContainer");
  click(centre(window("Check1")));
  pause();
  // Moves the selection on to another control, whose handle the container keeps in its
  // SelectedHwnd property.
  key("tab");
  const HWND selected = reinterpret_cast<HWND>(GetPropA(pic, "SelectedHwnd"));
  ASSERT_NE(selected, window("Check1"));
  ASSERT_NE(selected, nullptr);
  key("F2");
  EXPECT_EQ(log()[0], demo::before_edit_line(pic, selected));
  type("dropped");
  key("escape");
  EXPECT_EQ(log()[0], demo::edit_cancel_line(pic, selected));
  // Escape ended the edit but left the control selected, so Enter opens the editor on the same
  // one.
  key("enter");
  type("kept");
  key("ctrl+enter");
  EXPECT_EQ(log()[0], demo::after_edit_line(pic, selected, "kept"));
  char text[64] = {};
  GetWindowTextA(selected, text, sizeof text);
  // Exact equality also shows that typing replaced the former caption and that nothing of the
  // cancelled edit stayed.
  EXPECT_STREQ(text, "kept");
  // The press on the empty container afterwards is still a click on it.
  std::vector<SeenMessageBox> boxes = click_seeing_boxes(client_point(pic, kEmptyInContainer.x, kEmptyInContainer.y));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "D");
}

TEST_F(DragLog, LinesStartWithTheTimeOfDay) {
  HWND check = window("Check1");
  drag(centre(check), offset(centre(check), 16, 0));
  auto& list = dynamic_cast<forms::ListBox&>(control("LstEvents"));
  ASSERT_GE(list.list_count(), 1);
  // Read from the list itself because log() cuts off the time. rfind with position 0 matches only
  // at the start of the line.
  EXPECT_EQ(list.list(0).rfind(forms::time_of_day_text() + " : STOP DRAG ->   Container=", 0), 0u) << list.list(0);
}

TEST_F(DragLog, DoubleClickTypeAndClickTheEmptyContainerLogsBeforeAndAfterEdit) {
  HWND pic = window("PicContainer");
  HWND text = window("Text1");
  dblclick(centre(text));
  type("Hello there");
  pause();
  // This press outside the editor applies the typed text, with no key needed.
  std::vector<SeenMessageBox> boxes = click_seeing_boxes(client_point(pic, kEmptyInContainer.x, kEmptyInContainer.y));

  std::vector<std::string> lines = log();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], demo::after_edit_line(pic, text, "Hello there"));
  EXPECT_NE(std::find(lines.begin() + 1, lines.end(), demo::before_edit_line(pic, text)), lines.end());
  EXPECT_EQ(control("Text1").text(), "Hello there");
  // The press on the empty container is a click on it.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "D");
}

TEST_F(DragLog, FromContainer2IntoContainer1LogsOnlyTheDrop) {
  HWND pic = window("PicContainer");
  HWND pic2 = window("PicContainer2");
  HWND button = window("Command2");
  drag(centre(button), client_point(pic, kEmptyInContainer.x, kEmptyInContainer.y));
  EXPECT_EQ(GetParent(button), pic);
  // The whole log is compared, so a begin or stop line from Container 2 would fail the test.
  EXPECT_EQ(log(), std::vector<std::string>{demo::object_drop_line(pic, pic2, button)});
}

TEST_F(DragLog, FromContainer1IntoContainer2LogsNoDrop) {
  HWND pic = window("PicContainer");
  HWND pic2 = window("PicContainer2");
  HWND check = window("Check1");
  drag(centre(check), client_point(pic2, kEmptyInContainer2.x, kEmptyInContainer2.y));
  EXPECT_EQ(GetParent(check), pic2);
  std::vector<std::string> lines = log();
  ASSERT_EQ(lines.size(), 2u);
  // The stop line names the container the drag began in, though the control now belongs to the
  // other. Only the start of the line is compared, which leaves its coordinates open.
  EXPECT_EQ(lines[0].rfind("STOP DRAG ->   Container=" + std::to_string(m_API::HandleValue(pic)), 0), 0u);
  EXPECT_EQ(lines[1], demo::begin_drag_line(pic, check));
}

TEST_F(DragLog, Command1CannotBeDraggedButIsAButton) {
  HWND button = window("Command1");
  RECT before = screen_rect(button);
  drag(centre(button), offset(centre(button), 50, 40));
  RECT after = screen_rect(button);
  EXPECT_TRUE(EqualRect(&before, &after));
  // A press that took hold of the button would log lines even if it went nowhere, so the empty log
  // shows more than the unchanged rectangle.
  EXPECT_TRUE(log().empty());
}

TEST_F(DragLog, EveryOtherChildOfContainer1Drags) {
  for (const char* name : {"Frame1", "Check1", "Text1", "Option1", "VScroll1", "Dir1", "Picture1", "Picture2"}) {
    HWND child = window(name);
    RECT before = screen_rect(child);
    // Gripped 3 pixels in from the corner and moved straight down by 8, one step of the grid, so
    // only the top edge is compared.
    POINT grip = offset(POINT{before.left, before.top}, 3, 3);
    drag(grip, offset(grip, 0, 8));
    pause();
    EXPECT_NE(screen_rect(child).top, before.top) << name;
  }
}

TEST_F(DragLog, APressThatDragsIsNoClickOnTheContainer) {
  HWND text = window("Text1");
  std::vector<SeenMessageBox> boxes = click_seeing_boxes(centre(text));
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(log().size(), 2u);  // the press and release were a drag that went nowhere
}

}  // namespace
}  // namespace demo_test
