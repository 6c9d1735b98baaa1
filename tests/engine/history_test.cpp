// The undo history: the engine's own drops, moves, resizes and edits are
// taken back and put again one step at a time, a host's change wrapped in
// BeginLayoutChange and EndLayoutChange is one step, and entries for windows
// that went or containers detached since are never applied.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine_probe.h"
#include "support/input.h"

namespace engine_test {
namespace {

using m_Tolvane::CanRedo;
using m_Tolvane::CanUndo;
using m_Tolvane::Redo;
using m_Tolvane::Undo;

// Gives a test two attached containers with a recorder apiece and an empty history. Tests change
// windows through HostMoves or with the mouse, then check the answers of CanUndo, CanRedo, Undo
// and Redo (-1 for yes or done, 0 for nothing there) against places, parents, stacks and texts
// read from the windows themselves. The history is shared by the whole engine and not held by the
// fixture, so it is cleared on both sides of a test.
class HistoryTest : public DragTest {
 protected:
  // ClearHistory comes last, so nothing recorded earlier can be the step a test takes back. The
  // edit tests use a child of pic1, which is attached with one more -1 than pic2.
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
    // One window is passed as an array of one. What happens to it up to EndLayoutChange becomes
    // the entry; the same SetWindowPos outside a pair would be a host's move that the history does
    // not record.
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
  // The step has gone over to the redo side: nothing is left to undo and one step can be redone.
  EXPECT_EQ(CanUndo(), 0);
  EXPECT_EQ(CanRedo(), -1);
  EXPECT_EQ(Redo(), -1);
  EXPECT_RECT_EQ(after, PlaceOf(button()));
  // The full list of names also shows that the wrapped move itself reported nothing to the host.
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"Undo", "Redo"}));
  EXPECT_EQ(rec1.Last("Undo").object, button());
  EXPECT_EQ(rec1.Last("Undo").container, pic1());
}

TEST_F(HistoryTest, ANestedPairIsOneEntryAndNoChangeIsNone) {
  HWND windows[] = {button(), form().text->hwnd()};
  // Two windows are listed but neither changes before the end, so the pair leaves no entry.
  m_Tolvane::BeginLayoutChange(windows, 2);
  m_Tolvane::EndLayoutChange();
  EXPECT_EQ(CanUndo(), 0);

  const RECT button_before = PlaceOf(windows[0]), text_before = PlaceOf(windows[1]);
  // The outer pair lists just the button. The text box is named by the nested pair alone, and
  // still has to come back with the outer entry.
  m_Tolvane::BeginLayoutChange(windows, 1);
  HostMoves(windows[1], 3, 4);  // nested: joins the outer entry
  SetWindowPos(windows[0], nullptr, 1, 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(CanUndo(), 0);  // still open
  m_Tolvane::EndLayoutChange();
  // One Undo restores both windows, and the 0 from CanUndo below shows that the inner pair left no
  // second entry behind.
  EXPECT_EQ(Undo(), -1);
  EXPECT_RECT_EQ(button_before, PlaceOf(windows[0]));
  EXPECT_RECT_EQ(text_before, PlaceOf(windows[1]));
  EXPECT_EQ(CanUndo(), 0);
}

TEST_F(HistoryTest, ANewChangeClearsWhatCouldBeRedone) {
  HostMoves(button(), 5, 7);
  Undo();
  // The Undo before this left the move to (5, 7) waiting to be redone. This move to (50, 7) starts
  // from the restored place and discards it, so the Redo below changes nothing and left stays 50.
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
  // The sibling directly above, or null when the text box is on top. SetParent loses this
  // position, so the undo has to find it again.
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
  // One side is a std::string, so the characters are compared and not the pointers.
  EXPECT_EQ(text, old_text);
}

TEST_F(HistoryTest, ManySiblingsRestackedInOneChangeComeBackInTheirOrder) {
  const HWND text_box = form().text->hwnd(), inner = form().inner->hwnd(), button2 = form().button2->hwnd();
  // Pic2's child joins Pic1, which leaves Pic2 empty and Pic1 with four children to shuffle. The
  // asserts below pin the starting order, because the table of changes is written against it.
  SetParent(button2, pic1());
  const std::vector<HWND> stack1 = StackOf(pic1()), stack2 = StackOf(pic2());
  ASSERT_EQ(stack1, (std::vector<HWND>{button2, button(), inner, text_box}));
  ASSERT_TRUE(stack2.empty());
  // Pic1's and Pic2's children from the top after the change: reorders whose
  // result, put back one window at a time, depends on the order they are
  // listed in, and moves between the two.
  const std::vector<HWND> changes[][2] = {
      {{button(), text_box, inner, button2}, {}},
      {{inner, text_box, button(), button2}, {}},
      {{text_box, button(), button2, inner}, {}},
      {{text_box, inner, button2, button()}, {}},
      {{text_box, inner, button2}, {button()}},
      {{inner}, {text_box, button2, button()}},
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    const std::vector<HWND>& after1 = changes[i][0];
    const std::vector<HWND>& after2 = changes[i][1];
    // The same change is recorded with its windows listed in both directions, since the result of
    // an undo must not depend on the order the host happened to list them in.
    for (const bool listed_from_the_bottom : {false, true}) {
      SCOPED_TRACE(std::to_string(i) + (listed_from_the_bottom ? " listed from the bottom" : ""));
      std::vector<HWND> windows = stack1;
      if (listed_from_the_bottom) std::reverse(windows.begin(), windows.end());
      m_Tolvane::BeginLayoutChange(windows.data(), static_cast<int>(windows.size()));
      for (const auto& [parent, stack] : {std::pair{pic1(), after1}, std::pair{pic2(), after2}}) {
        // Children are handled from the bottom up and each is sent to the top, so the last one
        // handled ends highest. For {inner, text_box, button, button2} button2 goes first and
        // inner last, which leaves inner on top.
        for (auto child = stack.rbegin(); child != stack.rend(); ++child) {
          if (GetParent(*child) != parent) SetParent(*child, parent);
          SetWindowPos(*child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
      }
      m_Tolvane::EndLayoutChange();
      // Confirms that the host's change gave the stacks in the table; otherwise the undo below
      // would be tested against a wrong start.
      ASSERT_EQ(StackOf(pic1()), after1);
      ASSERT_EQ(StackOf(pic2()), after2);
      // The second round shows that an entry is still whole after it has been undone and redone
      // once.
      for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Undo(), -1);
        EXPECT_EQ(StackOf(pic1()), stack1);
        EXPECT_EQ(StackOf(pic2()), stack2);
        ASSERT_EQ(Redo(), -1);
        EXPECT_EQ(StackOf(pic1()), after1);
        EXPECT_EQ(StackOf(pic2()), after2);
      }
      // Puts both stacks back to stack1 and stack2, from which the next change starts. The redo
      // this leaves is then cleared.
      ASSERT_EQ(Undo(), -1);
      m_Tolvane::ClearHistory();
    }
  }
}

// What the user can see of the layout: parents, places, z-order and texts.
struct Layout {
  std::vector<HWND> parents, above;
  std::vector<RECT> places;
  std::vector<std::string> texts;
};

// Makes its changes with the mouse and typed text, so that the engine records them itself. Now
// takes a snapshot of the watched windows and ExpectLayout compares a later one with it. The
// members are public because the lambdas in the tests call them through an UndoByUserTest
// reference, which protected members would not allow from a derived test class.
class UndoByUserTest : public HistoryTest {
 public:
  void SetUp() override {
    HistoryTest::SetUp();
    watched = {button(), form().text->hwnd(), form().inner->hwnd(), form().button2->hwnd()};
  }
  // Index i in every vector belongs to watched[i]. Places are in the parent's client pixels, so a
  // place means something only together with its parent.
  Layout Now() const {
    Layout layout;
    for (const HWND window : watched) {
      layout.parents.push_back(GetParent(window));
      layout.above.push_back(GetWindow(window, GW_HWNDNEXT));
      layout.places.push_back(PlaceOf(window));
      char text[256] = {};
      GetWindowTextA(window, text, sizeof text);
      layout.texts.push_back(text);
    }
    return layout;
  }
  void ExpectLayout(const Layout& expected) const {
    const Layout now = Now();
    EXPECT_EQ(now.parents, expected.parents);
    EXPECT_EQ(now.texts, expected.texts);
    // RECT has no operator==, so places are compared one at a time, with the index in the message
    // to tell which window is off.
    for (size_t i = 0; i < watched.size(); ++i) EXPECT_RECT_EQ(expected.places[i], now.places[i]) << i;
  }
  void MoveButtonBy(LONG dx, LONG dy) { DragFromTo(CentreOf(button()), Offset(CentreOf(button()), dx, dy)); }
  // The click selects the button first, because the grab boxes stand around the selection. Box 8
  // is at the bottom right corner, so dragging it by (20, 15) widens the button by 20 and
  // heightens it by 15. The parent is looked up afresh, so this works after a drop into the other
  // container too.
  void ResizeButtonBy(LONG dx, LONG dy) {
    ClickAt(CentreOf(button()));
    const POINT box = GrabBoxCentre(GetParent(button()), 8);
    DragFromTo(box, Offset(box, dx, dy));
  }
  void DropButtonIntoPic2() { DragFromTo(CentreOf(button()), ScreenPoint(pic2(), POINT{250, 90})); }
  // The double click opens the editor and the click on an empty spot of Pic1 closes it and applies
  // the text. Pumping in between lets the typed characters arrive before that click.
  void EditText(const char* typed) {
    DoubleClickAt(CentreOf(form().text->hwnd()));
    testing_support::type_text(typed);
    Pump();
    ClickAt(ScreenPoint(pic1(), POINT{20, 250}));
  }
  std::vector<HWND> watched;
};

TEST_F(UndoByUserTest, EachKindOfChangeIsUndoneAndRedone) {
  const struct {
    const char* name;
    std::function<void(UndoByUserTest&)> change;
  } changes[] = {{"move", [](UndoByUserTest& t) { t.MoveButtonBy(40, 30); }},
                 {"resize", [](UndoByUserTest& t) { t.ResizeButtonBy(20, 15); }},
                 {"drop", [](UndoByUserTest& t) { t.DropButtonIntoPic2(); }},
                 {"edit", [](UndoByUserTest& t) { t.EditText("new words"); }}};
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    const Layout before = Now();
    change.change(*this);
    const Layout after = Now();
    ASSERT_EQ(CanUndo(), -1);
    EXPECT_EQ(Undo(), -1);
    ExpectLayout(before);
    EXPECT_EQ(Redo(), -1);
    ExpectLayout(after);
    // The next change is measured from the original layout, so this one is taken back once more
    // and its redo is cleared.
    EXPECT_EQ(Undo(), -1);
    m_Tolvane::ClearHistory();
  }
}

TEST_F(UndoByUserTest, AChainIsTakenBackStepByStepAndPutAgain) {
  // layouts[i] is the layout after i changes: four changes give five layouts, with the untouched
  // form at index 0.
  std::vector<Layout> layouts{Now()};
  MoveButtonBy(24, 16);
  layouts.push_back(Now());
  ResizeButtonBy(-20, 10);
  layouts.push_back(Now());
  EditText("edited");
  layouts.push_back(Now());
  DropButtonIntoPic2();
  layouts.push_back(Now());
  ASSERT_EQ(GetParent(button()), pic2());
  // Runs from 4 down to 1 and compares with i - 1. Stopping above 0 keeps the unsigned index from
  // wrapping.
  for (size_t i = layouts.size() - 1; i > 0; --i) {
    SCOPED_TRACE("undo to " + std::to_string(i - 1));
    EXPECT_EQ(Undo(), -1);
    ExpectLayout(layouts[i - 1]);
  }
  EXPECT_EQ(Undo(), 0);
  for (size_t i = 1; i < layouts.size(); ++i) {
    SCOPED_TRACE("redo to " + std::to_string(i));
    EXPECT_EQ(Redo(), -1);
    ExpectLayout(layouts[i]);
  }
  EXPECT_EQ(Redo(), 0);
}

TEST_F(UndoByUserTest, UndoingADropPutsTheChildBackInItsPlaceAndZOrderSelected) {
  const HWND below = GetWindow(button(), GW_HWNDNEXT);
  const RECT place = PlaceOf(button());
  DropButtonIntoPic2();
  ASSERT_EQ(GetParent(button()), pic2());
  // The drop's own events are dropped here, so that the lists checked below hold what the undo
  // reports and nothing else.
  rec1.heard.clear();
  rec2.heard.clear();
  EXPECT_EQ(Undo(), -1);
  EXPECT_EQ(GetParent(button()), pic1());
  EXPECT_RECT_EQ(place, PlaceOf(button()));
  EXPECT_EQ(GetWindow(button(), GW_HWNDNEXT), below);
  // The selection goes back with the child: Pic1 has its handle and eight boxes again, and Pic2 is
  // left with neither.
  EXPECT_EQ(PropOf(pic1(), "SelectedHwnd"), reinterpret_cast<LONG_PTR>(button()));
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
  EXPECT_EQ(PropOf(pic2(), "SelectedHwnd"), 0);
  EXPECT_EQ(VisibleGrabBoxes(pic2()), 0);
  // Both containers hear of it, each on its own event object.
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"Undo"}));
  EXPECT_EQ(rec2.Names(), (std::vector<std::string>{"Undo"}));
  EXPECT_EQ(rec2.Last("Undo").container, pic2());
}

TEST_F(UndoByUserTest, TheKeysUndoAndRedoInAKeyboardLayoutContainer) {
  m_Tolvane::SetKeyboardLayout(pic1(), -1);
  const Layout before = Now();
  MoveButtonBy(40, 0);
  const Layout after = Now();
  PressKey('Z', {VK_CONTROL});
  ExpectLayout(before);
  PressKey('Y', {VK_CONTROL});
  ExpectLayout(after);
  PressKey('Z', {VK_CONTROL});
  // With Shift held, Z redoes. Were it taken as a plain Ctrl+Z, the layout would stay as before
  // the move.
  PressKey('Z', {VK_CONTROL, VK_SHIFT});
  ExpectLayout(after);
  EXPECT_EQ(rec1.Names().back(), "Redo");
}

TEST_F(UndoByUserTest, ADestroyedChildIsDroppedAndTheNextEntryUndone) {
  const HWND text = form().text->hwnd();
  const RECT text_place = PlaceOf(text);
  DragFromTo(CentreOf(text), Offset(CentreOf(text), 0, 40));
  MoveButtonBy(30, 30);
  // Counted before the button is destroyed, so the number of windows afterwards must be lower.
  const Counters counters = CountNow();
  DestroyWindow(button());
  EXPECT_EQ(Undo(), -1);  // the button's entry went with it
  EXPECT_RECT_EQ(text_place, PlaceOf(text));
  EXPECT_EQ(CanUndo(), 0);
  EXPECT_LT(CountNow().windows, counters.windows);
}

TEST_F(UndoByUserTest, AHandleNamingAnotherWindowByNowIsNeverTouched) {
  // A host's change of a window the engine does not subclass, which then
  // goes, and a new window of another class in the same parent.
  HWND plain = CreateWindowExA(0, "STATIC", "plain", WS_CHILD | WS_VISIBLE, 5, 5, 30, 20, pic1(), nullptr,
                               nullptr, nullptr);
  m_Tolvane::BeginLayoutChange(&plain, 1);
  SetWindowPos(plain, nullptr, 50, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  m_Tolvane::EndLayoutChange();
  // The entry goes with the window, so it makes no difference whether the new window below gets
  // the same handle or another.
  DestroyWindow(plain);
  const HWND other = CreateWindowExA(0, "BUTTON", "other", WS_CHILD | WS_VISIBLE, 60, 60, 30, 20, pic1(), nullptr,
                                     nullptr, nullptr);
  const RECT place = PlaceOf(other);
  EXPECT_EQ(CanUndo(), 0);
  EXPECT_EQ(Undo(), 0);
  EXPECT_RECT_EQ(place, PlaceOf(other));
  DestroyWindow(other);
}

TEST_F(UndoByUserTest, AChildTheHostMovedMeanwhileStaysWhereTheHostPutIt) {
  const HWND text_box = form().text->hwnd();
  const RECT text_place = PlaceOf(text_box);
  DragFromTo(CentreOf(text_box), Offset(CentreOf(text_box), 20, 10));
  MoveButtonBy(40, 30);
  // Moved outside any layout change, so the button is no longer where its entry left it.
  SetWindowPos(button(), nullptr, 3, 3, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  const RECT host_place = PlaceOf(button());
  // The button's entry no longer applies; the step before it does.
  EXPECT_EQ(Undo(), -1);
  EXPECT_RECT_EQ(host_place, PlaceOf(button()));
  EXPECT_RECT_EQ(text_place, PlaceOf(text_box));
  EXPECT_EQ(Redo(), -1);
  // Just the text box's step came back. The button's entry was discarded when it was passed over
  // and did not move to the redo side.
  EXPECT_EQ(CanRedo(), 0);
  EXPECT_RECT_EQ(host_place, PlaceOf(button()));
}

TEST_F(UndoByUserTest, RedoGivesBackTheStackFromBeforeTheUndo) {
  MoveButtonBy(40, 30);
  // The host restacks a sibling by its own code.
  SetWindowPos(form().text->hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Taken after the host's restacking and before the undo. Redo must give back this order, not the
  // one that stood when the button was dragged.
  const std::vector<HWND> stack = StackOf(pic1());
  const RECT place = PlaceOf(button());
  ASSERT_EQ(Undo(), -1);
  ASSERT_EQ(Redo(), -1);
  EXPECT_EQ(StackOf(pic1()), stack);
  EXPECT_RECT_EQ(place, PlaceOf(button()));
}

TEST_F(UndoByUserTest, UndoingAMoveKeepsWhatWasTypedSince) {
  const HWND text_box = form().text->hwnd();
  const RECT place = PlaceOf(text_box);
  DragFromTo(CentreOf(text_box), Offset(CentreOf(text_box), 20, 10));
  // A move's entry is still good after the text has changed: the undo puts back the place and
  // leaves the text alone.
  SetWindowTextA(text_box, "typed since");
  ASSERT_EQ(Undo(), -1);
  EXPECT_RECT_EQ(place, PlaceOf(text_box));
  char text[64] = {};
  GetWindowTextA(text_box, text, sizeof text);
  EXPECT_STREQ(text, "typed since");
}

TEST_F(UndoByUserTest, DetachingAContainerDropsItsEntries) {
  MoveButtonBy(40, 30);
  DropButtonIntoPic2();
  const RECT place = PlaceOf(button());
  // Both entries go, the move inside Pic1 as well, because the button they name is now a child of
  // the detached container.
  m_Tolvane::DetachContainerHwnd(pic2());
  EXPECT_EQ(CanUndo(), 0);
  EXPECT_EQ(Undo(), 0);
  EXPECT_EQ(GetParent(button()), pic2());
  EXPECT_RECT_EQ(place, PlaceOf(button()));
  m_Tolvane::DetachContainerHwnd(pic1());
  // Attaching again starts clean: entries dropped by a detach do not return.
  Attach(form().pic1, &rec1);
  EXPECT_EQ(CanUndo(), 0);
}

TEST_F(UndoByUserTest, NothingIsUndoneWhileADragRunsOrAnEditorIsOpen) {
  MoveButtonBy(40, 30);
  // Pressed and not released, so the drag is still running while the history is asked. The entry
  // of the earlier move is there but is held back.
  PressAt(CentreOf(form().text->hwnd()));
  ASSERT_TRUE(m_Tolvane::State().Dragging);
  EXPECT_EQ(CanUndo(), 0);
  EXPECT_EQ(Undo(), 0);
  ReleaseHere();
  DoubleClickAt(CentreOf(form().text->hwnd()));
  ASSERT_NE(m_Tolvane::State().EditorHwnd, nullptr);
  EXPECT_EQ(Undo(), 0);
  // Closes the editor with nothing typed. The entry that was held back can then be undone.
  ClickAt(ScreenPoint(pic1(), POINT{20, 250}));
  EXPECT_EQ(Undo(), -1);
}

TEST_F(UndoByUserTest, CancelledAndRejectedDropsAndUnchangedEditsLeaveNoEntry) {
  rec1.stop_drag = [](LONG&, LONG&, LONG&, LONG&, BOOL& Cancel) { Cancel = -1; };
  MoveButtonBy(40, 30);
  // Without this the next drop would be cancelled by Pic1, and Pic2's rejection would not be
  // tested.
  rec1.stop_drag = nullptr;
  rec2.object_drop = [](BOOL& Reject) { Reject = -1; };
  DropButtonIntoPic2();
  EditText("");  // nothing typed: the text is applied as it was
  EXPECT_EQ(GetParent(button()), pic1());
  EXPECT_EQ(CanUndo(), 0);
}

TEST_F(UndoByUserTest, UndoAndRedoLeakNothing) {
  DropButtonIntoPic2();
  MoveButtonBy(10, 10);
  Undo();
  Undo();
  Redo();
  Undo();
  // The first pass comes before the count, so that things made once on first use do not look like
  // leaks. Both steps are undone at this point, and each turn of the loop ends in the same state,
  // so the counters must match exactly.
  const Counters counters = CountNow();
  for (int i = 0; i < 3; ++i) {
    Redo();
    Redo();
    Undo();
    Undo();
  }
  EXPECT_EQ(CountNow(), counters);
}

}  // namespace
}  // namespace engine_test
