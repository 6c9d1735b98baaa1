// The undo history: the engine's own drops, moves, resizes and edits are
// taken back and put again one step at a time, a host's change wrapped in
// BeginLayoutChange and EndLayoutChange is one step, and entries for windows
// that went or containers detached since are never applied.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine_probe.h"

namespace engine_test {
namespace {

using m_Tolvane::CanRedo;
using m_Tolvane::CanUndo;
using m_Tolvane::Redo;
using m_Tolvane::Undo;

class HistoryTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1, -1, -1);
    Attach(form().pic2, &rec2, -1);
    m_Tolvane::ClearHistory();
  }
  void TearDown() override {
    m_Tolvane::ClearHistory();
    DragTest::TearDown();
  }

  // The host moves a window by its own code inside one layout change.
  static void HostMoves(HWND window, LONG x, LONG y) {
    m_Tolvane::BeginLayoutChange(&window, 1);
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_Tolvane::EndLayoutChange();
  }
};

TEST_F(HistoryTest, NothingToUndoOrRedoAtFirst) {
  EXPECT_EQ(CanUndo(), 0);
  EXPECT_EQ(CanRedo(), 0);
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(Redo(), 0);
  EXPECT_TRUE(rec1.heard.empty());
}

TEST_F(HistoryTest, AWrappedHostChangeIsOneStepBackAndForth) {
  const RECT before = PlaceOf(button());
  HostMoves(button(), 5, 7);
  const RECT after = PlaceOf(button());
  ASSERT_EQ(CanUndo(), -1);
  EXPECT_EQ(Undo(), -1);
  EXPECT_RECT_EQ(before, PlaceOf(button()));
  EXPECT_EQ(CanUndo(), 0);
  EXPECT_EQ(CanRedo(), -1);
  EXPECT_EQ(Redo(), -1);
  EXPECT_RECT_EQ(after, PlaceOf(button()));
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"Undo", "Redo"}));
  EXPECT_EQ(rec1.Last("Undo").object, button());
  EXPECT_EQ(rec1.Last("Undo").container, pic1());
}

TEST_F(HistoryTest, ANestedPairIsOneEntryAndNoChangeIsNone) {
  HWND windows[] = {button(), form().text->hwnd()};
  m_Tolvane::BeginLayoutChange(windows, 2);
  m_Tolvane::EndLayoutChange();
  EXPECT_EQ(CanUndo(), 0);

  const RECT button_before = PlaceOf(windows[0]), text_before = PlaceOf(windows[1]);
  m_Tolvane::BeginLayoutChange(windows, 1);
  HostMoves(windows[1], 3, 4);  // nested: joins the outer entry
  SetWindowPos(windows[0], nullptr, 1, 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(CanUndo(), 0);  // still open
  m_Tolvane::EndLayoutChange();
  EXPECT_EQ(Undo(), -1);
  EXPECT_RECT_EQ(button_before, PlaceOf(windows[0]));
  EXPECT_RECT_EQ(text_before, PlaceOf(windows[1]));
  EXPECT_EQ(CanUndo(), 0);
}

TEST_F(HistoryTest, ANewChangeClearsWhatCouldBeRedone) {
  HostMoves(button(), 5, 7);
  Undo();
  HostMoves(button(), 50, 7);
  EXPECT_EQ(CanRedo(), 0);
  EXPECT_EQ(Redo(), 0);
  EXPECT_EQ(PlaceOf(button()).left, 50);
}

TEST_F(HistoryTest, AChangeOfParentZOrderAndTextComesBack) {
  const HWND text_box = form().text->hwnd();
  char text[64] = {};
  GetWindowTextA(text_box, text, sizeof text);
  const std::string old_text = text;
  HWND above = GetWindow(text_box, GW_HWNDPREV);
  const RECT before = PlaceOf(text_box);
  HWND window = text_box;
  m_Tolvane::BeginLayoutChange(&window, 1);
  SetParent(text_box, pic2());
  SetWindowTextA(text_box, "moved");
  m_Tolvane::EndLayoutChange();
  EXPECT_EQ(GetParent(text_box), pic2());
  EXPECT_EQ(Undo(), -1);
  EXPECT_EQ(GetParent(text_box), pic1());
  EXPECT_RECT_EQ(before, PlaceOf(text_box));
  EXPECT_EQ(GetWindow(text_box, GW_HWNDPREV), above);
  GetWindowTextA(text_box, text, sizeof text);
  EXPECT_EQ(text, old_text);
}

}  // namespace
}  // namespace engine_test
