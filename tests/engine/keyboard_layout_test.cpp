// The keyboard layout of a container: the arrows move the selected child by
// a grid step or a pixel, Shift+arrows size it, each step reported as a drag
// the host can cancel or change; Tab walks the children; Enter and F2 open
// the editor, in which Escape and Ctrl+Enter close it. Off, keys do nothing.
// Around it, Ctrl+Z and Ctrl+Y work anywhere in its form and Ctrl+Tab leaves it.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/selection/grab_box_look.h"
#include "engine_probe.h"
#include "support/input.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

// Switches the keyboard layout on for pic1 alone and selects its button with a click, which also
// gives pic1 the focus, so a test can press keys at once. Keys go to the window with the focus,
// which is why many tests check or set it before pressing. Results are read from the button's
// place, the recorded events, the grab boxes and the SelectedHwnd property.
class KeyboardLayoutTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1, -1, -1);
    Attach(form().pic2, &rec2, -1);
    // Must come before the click: a press gives the focus to the container only where the layout
    // is on. The click's events and the history are cleared afterwards, so tests count just what
    // their keys cause.
    m_Tolvane::SetKeyboardLayout(pic1(), -1);
    ClickAt(CentreOf(button()));
    rec1.heard.clear();
    m_Tolvane::ClearHistory();
  }
  void TearDown() override {
    m_Tolvane::ClearHistory();
    DragTest::TearDown();
  }
  void SnapPic1(LONG pitch) {
    LONG size = pitch;
    m_Tolvane::SetGridSize(form().pic1, size);
    m_Tolvane::SetSnapToGrid(form().pic1, -1);
    Pump();
  }
  // The property holds the handle as a number; 0 turns into nullptr, which means nothing is
  // selected.
  HWND Selected(HWND container) { return reinterpret_cast<HWND>(PropOf(container, "SelectedHwnd")); }
  std::string TextOf(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
  }
};

TEST_F(KeyboardLayoutTest, APressSelectsAndTheContainerTakesTheFocus) {
  // The focus goes to the container and not to the pressed child, since it is the container that
  // acts on the keys.
  EXPECT_EQ(GetFocus(), pic1());
  EXPECT_EQ(Selected(pic1()), button());
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
}

// kButton is (280, 10, 380, 40) in Pic1's client pixels.
struct Step {
  WORD key;
  // Modifiers held while the key is pressed, two at most.
  std::vector<WORD> held;
  // Grid pitch in pixels; 0 leaves snapping off, and a step is then one pixel.
  LONG pitch;
  RECT expected;
};

class KeyboardStepTest : public KeyboardLayoutTest, public ::testing::WithParamInterface<Step> {};

TEST_P(KeyboardStepTest, MovesOrSizesTheSelectionByOneStep) {
  const Step& step = GetParam();
  if (step.pitch) SnapPic1(step.pitch);
  switch (step.held.size()) {
    case 0: PressKey(step.key); break;
    case 1: PressKey(step.key, {step.held[0]}); break;
    // Reads two modifiers, so a Step must not list more than that.
    default: PressKey(step.key, {step.held[0], step.held[1]}); break;
  }
  EXPECT_RECT_EQ(step.expected, PlaceOf(button()));
  EXPECT_EQ(GetFocus(), pic1());
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
  // The boxes sit outside the corners: the bottom right of box 1 touches the button's top left,
  // and the top left of box 8 touches its bottom right. For a button at (281, 10, 381, 40) those
  // points are (281, 10) and (381, 40), which shows that the boxes followed the step.
  EXPECT_RECT_EQ(step.expected, (RECT{GrabBoxRect(pic1(), 1).right, GrabBoxRect(pic1(), 1).bottom,
                                      GrabBoxRect(pic1(), 8).left, GrabBoxRect(pic1(), 8).top}));
}

// A snapped step goes to the next grid position and need not be a full pitch long. With pitch 10,
// Right takes left from 280 to 289 and the width of 100 puts right at 389, while Left moves one
// pixel, to 279. Shift+Right takes the right edge from 380 to 390. With pitch 8, Shift+Up takes
// the bottom from 40, which is 8 * 5, to 32.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardStepTest,
    ::testing::Values(Step{VK_RIGHT, {}, 0, {281, 10, 381, 40}}, Step{VK_LEFT, {}, 0, {279, 10, 379, 40}},
                      Step{VK_DOWN, {}, 0, {280, 11, 380, 41}}, Step{VK_UP, {}, 0, {280, 9, 380, 39}},
                      Step{VK_RIGHT, {VK_SHIFT}, 0, {280, 10, 381, 40}},
                      Step{VK_LEFT, {VK_SHIFT}, 0, {280, 10, 379, 40}},
                      Step{VK_DOWN, {VK_SHIFT}, 0, {280, 10, 380, 41}},
                      Step{VK_UP, {VK_SHIFT}, 0, {280, 10, 380, 39}},
                      // Snapping: left and top edges go to pitch * n - 1, right
                      // and bottom edges to pitch * n; Ctrl keeps one pixel.
                      Step{VK_RIGHT, {}, 10, {289, 10, 389, 40}}, Step{VK_LEFT, {}, 10, {279, 10, 379, 40}},
                      Step{VK_DOWN, {}, 10, {280, 19, 380, 49}}, Step{VK_UP, {}, 10, {280, 9, 380, 39}},
                      Step{VK_RIGHT, {VK_SHIFT}, 10, {280, 10, 390, 40}},
                      Step{VK_LEFT, {VK_SHIFT}, 10, {280, 10, 370, 40}},
                      Step{VK_DOWN, {VK_SHIFT}, 10, {280, 10, 380, 50}},
                      Step{VK_UP, {VK_SHIFT}, 8, {280, 10, 380, 32}},
                      Step{VK_RIGHT, {VK_CONTROL}, 10, {281, 10, 381, 40}},
                      Step{VK_UP, {VK_CONTROL}, 10, {280, 9, 380, 39}},
                      Step{VK_LEFT, {VK_CONTROL, VK_SHIFT}, 10, {280, 10, 379, 40}}));

TEST_F(KeyboardLayoutTest, AStepIsReportedAsADragOfOneStep) {
  const RECT before = WindowRectOf(button());
  PressKey(VK_RIGHT);
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag", "DragMove", "StopDrag"}));
  const HeardEvent move = rec1.Last("DragMove");
  EXPECT_EQ(move.object, button());
  // Events give screen pixels, so they are compared with the window rectangle and not with
  // PlaceOf.
  EXPECT_EQ(move.x, before.left + 1);
  EXPECT_EQ(move.y, before.top);
  EXPECT_EQ(move.width, before.right - before.left);
  EXPECT_EQ(rec1.Last("StopDrag").x, before.left + 1);
  rec1.heard.clear();
  PressKey(VK_DOWN, {VK_SHIFT});
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag", "DragResize", "StopDrag"}));
  // Shift+Down reports the size mode of the bottom edge, 7, and Shift+Right that of the right
  // edge, 5, as if those edges had been dragged.
  EXPECT_EQ(rec1.Last("DragResize").size_mode, 7);
  EXPECT_EQ(rec1.Last("DragResize").height, before.bottom - before.top + 1);
  PressKey(VK_RIGHT, {VK_SHIFT});
  EXPECT_EQ(rec1.Last("DragResize").size_mode, 5);
  EXPECT_EQ(rec2.heard.size(), 0u);
}

TEST_F(KeyboardLayoutTest, TheHostCancelsOrChangesAStep) {
  const RECT place = PlaceOf(button());
  rec1.begin_drag = [](BOOL& Cancel) { Cancel = -1; };
  PressKey(VK_RIGHT);
  EXPECT_RECT_EQ(place, PlaceOf(button()));
  // A cancel at BeginDrag ends the step there: neither DragMove nor StopDrag follows.
  EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeginDrag"}));
  rec1.begin_drag = nullptr;
  // Here the step is cancelled at its end, and with 1 where other handlers use -1.
  rec1.stop_drag = [](LONG&, LONG&, LONG&, LONG&, BOOL& Cancel) { Cancel = 1; };
  PressKey(VK_DOWN);
  EXPECT_RECT_EQ(place, PlaceOf(button()));
  // Both handlers change the same step. Left makes x 279, DragMove raises y from 10 to 15, and
  // StopDrag adds 10 to x and sets the width to 50. The button ends at (289, 15, 339, 45):
  // DragMove's change is still there at the drop, and the height of 30 is kept.
  rec1.stop_drag = [](LONG& X, LONG&, LONG& Width, LONG&, BOOL&) {
    X += 10;
    Width = 50;
  };
  rec1.drag_move = [](LONG&, LONG& Y, LONG&, LONG&) { Y += 5; };
  PressKey(VK_LEFT);
  EXPECT_RECT_EQ((RECT{place.left + 9, place.top + 5, place.left + 59, place.bottom + 5}), PlaceOf(button()));
  EXPECT_EQ(m_Tolvane::CanUndo(), -1);
}

TEST_F(KeyboardLayoutTest, SizingStopsAtOnePixel) {
  SetWindowPos(button(), nullptr, 0, 0, 1, 30, SWP_NOMOVE | SWP_NOZORDER);
  const RECT place = PlaceOf(button());
  rec1.heard.clear();
  // Would make the width 0. The step is refused before it starts, so the host does not even hear a
  // BeginDrag.
  PressKey(VK_LEFT, {VK_SHIFT});
  EXPECT_RECT_EQ(place, PlaceOf(button()));
  EXPECT_TRUE(rec1.heard.empty());
}

TEST_F(KeyboardLayoutTest, TabWalksTheDraggableChildrenInZOrder) {
  const HWND inner = form().inner->hwnd();
  const HWND text = form().text->hwnd();
  // From the top the stack is button, inner, text. The button is selected at the start, so Tab
  // goes down to inner and text, then wraps round to the button.
  const std::vector<HWND> forwards{inner, text, button(), inner};
  for (const HWND expected : forwards) {
    PressKey(VK_TAB);
    EXPECT_EQ(Selected(pic1()), expected);
    EXPECT_EQ(GetFocus(), pic1());
  }
  // Starts from inner, where the last Tab ended: up to the button, round to text at the bottom,
  // and up to inner again.
  for (const HWND expected : {button(), text, inner}) {
    PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(Selected(pic1()), expected);
  }
  m_Tolvane::SubclassChild(text, 0);  // no longer draggable: Tab passes it
  PressKey(VK_TAB);
  EXPECT_EQ(Selected(pic1()), button());
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 8);
  EXPECT_RECT_EQ(PlaceOf(button()), (RECT{GrabBoxRect(pic1(), 1).right, GrabBoxRect(pic1(), 1).bottom,
                                          GrabBoxRect(pic1(), 8).left, GrabBoxRect(pic1(), 8).top}));
}

TEST_F(KeyboardLayoutTest, TabWithNothingSelectedStartsAtTheTopAndCtrlTabLeaves) {
  // A click on an empty spot clears the selection but leaves the focus in the container, so the
  // Tab below still reaches it.
  ClickAt(ScreenPoint(pic1(), POINT{20, 250}));
  EXPECT_EQ(Selected(pic1()), nullptr);
  EXPECT_EQ(GetFocus(), pic1());
  PressKey(VK_TAB);
  EXPECT_EQ(Selected(pic1()), button());
  // Ctrl+Tab moves the focus out and leaves the selection as it is.
  PressKey(VK_TAB, {VK_CONTROL});
  EXPECT_NE(GetFocus(), pic1());
  EXPECT_EQ(Selected(pic1()), button());
}

TEST_F(KeyboardLayoutTest, EnterOrF2OpensTheEditorEscapeClosesItUnapplied) {
  // The second key relies on the first round having left the button selected, its text unchanged
  // and the focus back in the container.
  for (const WORD key : {WORD{VK_RETURN}, WORD{VK_F2}}) {
    rec1.heard.clear();
    PressKey(key);
    ASSERT_NE(State().EditorHwnd, nullptr);
    EXPECT_EQ(GetFocus(), State().EditorHwnd);
    EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"BeforeEdit"}));
    testing_support::type_text("typed");
    Pump();
    // Counted while the editor is open: closing it must take away exactly one window.
    const Counters open = CountNow();
    PressKey(VK_ESCAPE);
    EXPECT_EQ(State().EditorHwnd, nullptr);
    EXPECT_EQ(TextOf(button()), "Button");
    EXPECT_EQ(rec1.Count("AfterEdit"), 0);
    EXPECT_EQ(GetFocus(), pic1());
    EXPECT_EQ(CountNow().windows, open.windows - 1);
  }
  EXPECT_EQ(m_Tolvane::CanUndo(), 0);
}

TEST_F(KeyboardLayoutTest, CtrlEnterAppliesTheEditorsText) {
  PressKey(VK_F2);
  testing_support::type_text("typed");
  Pump();
  PressKey(VK_RETURN, {VK_CONTROL});
  EXPECT_EQ(State().EditorHwnd, nullptr);
  EXPECT_EQ(TextOf(button()), "typed");
  EXPECT_EQ(rec1.Last("AfterEdit").text, "typed");
  EXPECT_EQ(GetFocus(), pic1());
  // Applying the text is one step in the history, and the focus is back in the container, so the
  // keys can undo it at once.
  PressKey('Z', {VK_CONTROL});
  EXPECT_EQ(TextOf(button()), "Button");
}

TEST_F(KeyboardLayoutTest, AnEditorOpenedByADoubleClickClosesOnEscapeToo) {
  DoubleClickAt(CentreOf(form().text->hwnd()));
  ASSERT_NE(State().EditorHwnd, nullptr);
  testing_support::type_text("x");
  Pump();
  PressKey(VK_ESCAPE);
  EXPECT_EQ(State().EditorHwnd, nullptr);
  EXPECT_EQ(TextOf(form().text->hwnd()), "text");
}

TEST_F(KeyboardLayoutTest, AResizeWhileEditingLeavesTheKeysWithTheEditor) {
  PressKey(VK_F2);
  const HWND editor = State().EditorHwnd;
  ASSERT_NE(editor, nullptr);
  // Resizes the button under the open editor twice, first dropping it and then cancelling with
  // Escape.
  for (const bool cancel : {false, true}) {
    const POINT box = GrabBoxCentre(pic1(), 8);
    PressAt(box);
    MoveTo(Offset(box, 10, 6));
    EXPECT_EQ(GetFocus(), editor) << "a drag moves no focus";
    // This Escape belongs to the running drag. It must not reach the editor, which the checks
    // below expect to be the same window, still open and focused.
    if (cancel) PressKey(VK_ESCAPE);
    ReleaseHere();
    EXPECT_EQ(State().EditorHwnd, editor);
    EXPECT_EQ(GetFocus(), editor) << (cancel ? "cancelled" : "dropped");
  }
  // With no drag running, Escape closes the editor.
  PressKey(VK_ESCAPE);
  EXPECT_EQ(State().EditorHwnd, nullptr);
  EXPECT_EQ(GetFocus(), pic1());
}

TEST_F(KeyboardLayoutTest, NoEditorWhereTheContainerDoesNotEdit) {
  // Pic2 was attached without the last -1 that Pic1 has. With the layout on, its arrows work, but
  // Enter and F2 open nothing.
  m_Tolvane::SetKeyboardLayout(pic2(), -1);
  ClickAt(CentreOf(form().button2->hwnd()));
  EXPECT_EQ(GetFocus(), pic2());
  PressKey(VK_RETURN);
  PressKey(VK_F2);
  EXPECT_EQ(State().EditorHwnd, nullptr);
  PressKey(VK_RIGHT);
  EXPECT_EQ(PlaceOf(form().button2->hwnd()).left, kButton2.left + 1);
}

TEST_F(KeyboardLayoutTest, OffTheKeysDoNothingAndTheFocusStays) {
  const HWND button2 = form().button2->hwnd();
  const HWND text = form().text->hwnd();
  // The focus is put in Pic1's text box, so that a press in Pic2 would show if it took the focus
  // away.
  SetFocus(text);
  ClickAt(CentreOf(button2));
  EXPECT_EQ(GetFocus(), text);
  // Now Pic2 gets the focus directly, so the keys do arrive there and still have no effect.
  SetFocus(pic2());
  rec2.heard.clear();
  const RECT place = PlaceOf(button2);
  for (const WORD key : {WORD{VK_RIGHT}, WORD{VK_DOWN}, WORD{VK_RETURN}, WORD{VK_F2}}) PressKey(key);
  PressKey(VK_RIGHT, {VK_SHIFT});
  EXPECT_RECT_EQ(place, PlaceOf(button2));
  EXPECT_EQ(State().EditorHwnd, nullptr);
  EXPECT_TRUE(rec2.heard.empty());
}

TEST_F(KeyboardLayoutTest, SwitchedOffOrDetachedItStopsAndDraggingOffStopsIt) {
  const RECT place = PlaceOf(button());
  // Switching dragging off is enough to stop the arrows, though the layout is still on. A click in
  // the container then takes no focus either.
  m_Tolvane::SetDragEnabled(pic1(), 0);
  PressKey(VK_RIGHT);
  EXPECT_RECT_EQ(place, PlaceOf(button()));
  SetFocus(form().text->hwnd());
  ClickAt(ScreenPoint(pic1(), POINT{20, 250}));
  EXPECT_EQ(GetFocus(), form().text->hwnd());
  m_Tolvane::SetDragEnabled(pic1(), -1);
  m_Tolvane::SetKeyboardLayout(pic1(), 0);
  PressKey(VK_RIGHT);
  EXPECT_RECT_EQ(place, PlaceOf(button()));
  m_Tolvane::SetKeyboardLayout(pic1(), -1);
  m_Tolvane::DetachContainerHwnd(pic1());
  // Detaching removes the property as well, so the container keeps no trace of the layout.
  EXPECT_EQ(PropOf(pic1(), "KeyboardLayout"), 0);
  // Gives the container the focus, so the arrow reaches it and would move the button if anything
  // still listened.
  SetFocus(pic1());
  PressKey(VK_RIGHT);
  EXPECT_RECT_EQ(place, PlaceOf(button()));
}

// The keys of the form around the container: Ctrl+Z and Ctrl+Y wherever the
// focus is in the form, Ctrl+Tab leaving the container, and the grab boxes of
// the container the keys act on looking active where several containers show
// a selection.
class FormKeysTest : public KeyboardLayoutTest {
 protected:
  void SetUp() override {
    KeyboardLayoutTest::SetUp();
    // Where one Right step must put the button, worked out without the engine: (281, 10, 381, 40).
    moved = PlaceOf(button());
    moved.left += 1;
    moved.right += 1;
  }
  // Moves the button one pixel to the right with the keys, recorded in the history.
  void MoveButtonByKey() {
    // The arrow goes to whatever has the focus, so a test must have it in pic1 before calling
    // this. A failed assert leaves this helper but not the test that called it.
    ASSERT_EQ(GetFocus(), pic1());
    PressKey(VK_RIGHT);
    EXPECT_RECT_EQ(moved, PlaceOf(button()));
  }
  // Whether all eight boxes of the container look active, or all inactive.
  bool BoxesLook(HWND container, bool active) {
    // One box that differs is enough for false, so a mixed set fails both when active and when
    // inactive is asked for.
    for (int box = 1; box <= 8; ++box) {
      if (m_Tolvane::GrabBoxActive(GrabBoxOf(container, box)) != active) return false;
    }
    return true;
  }
  RECT moved{};
};

TEST_F(FormKeysTest, CtrlZAndCtrlYWorkWhereverTheFocusIsInTheForm) {
  struct Focus {
    const char* name;
    HWND window;
  };
  const RECT place = PlaceOf(button());
  for (const Focus& focus : {Focus{"the form", form().hwnd()}, Focus{"a container without the layout", pic2()},
                             Focus{"a control", form().button2->hwnd()}}) {
    SCOPED_TRACE(focus.name);
    // Needs the focus in pic1 and the button in its first place; the end of the loop restores both
    // for the next round.
    MoveButtonByKey();
    SetFocus(focus.window);
    ASSERT_EQ(GetFocus(), focus.window);
    rec1.heard.clear();
    PressKey('Z', {VK_CONTROL});
    EXPECT_RECT_EQ(place, PlaceOf(button()));
    PressKey('Y', {VK_CONTROL});
    EXPECT_RECT_EQ(moved, PlaceOf(button()));
    PressKey('Z', {VK_CONTROL});
    PressKey('Z', {VK_CONTROL, VK_SHIFT});
    EXPECT_RECT_EQ(moved, PlaceOf(button()));
    EXPECT_EQ(rec1.Names(), (std::vector<std::string>{"Undo", "Redo", "Undo", "Redo"}));
    EXPECT_EQ(GetFocus(), focus.window) << "the keys leave the focus where it is";
    // The redo just before left the button moved, so it is taken back, and the click then returns
    // the focus to pic1.
    PressKey('Z', {VK_CONTROL});
    ClickAt(CentreOf(button()));
  }
}

TEST_F(FormKeysTest, AnEditBoxKeepsItsOwnUndoAndDraggingOffStopsTheKeys) {
  MoveButtonByKey();
  // An edit control answers Ctrl+Z with its own undo, so the layout's history stays untouched
  // while the focus is there.
  SetFocus(form().text->hwnd());
  rec1.heard.clear();
  PressKey('Z', {VK_CONTROL});
  EXPECT_RECT_EQ(moved, PlaceOf(button()));
  // The entry is still there and the form would normally pass the keys on, but with dragging off
  // in the container they do nothing.
  m_Tolvane::SetDragEnabled(pic1(), 0);
  SetFocus(form().hwnd());
  PressKey('Z', {VK_CONTROL});
  EXPECT_RECT_EQ(moved, PlaceOf(button()));
  EXPECT_EQ(rec1.Count("Undo"), 0);
}

TEST_F(FormKeysTest, CtrlTabLeavesTheContainerAndTheArrowsWithIt) {
  const RECT place = PlaceOf(button());
  rec1.heard.clear();
  PressKey(VK_TAB, {VK_CONTROL});
  EXPECT_NE(GetFocus(), pic1());
  EXPECT_EQ(PropOf(pic1(), "SelectedHwnd"), reinterpret_cast<LONG_PTR>(button()));
  // Goes to the window that has the focus now: the button stays selected in pic1 but does not
  // move.
  PressKey(VK_RIGHT);
  EXPECT_RECT_EQ(place, PlaceOf(button()));
  EXPECT_EQ(rec1.Count("BeginDrag"), 0);
}

// A Ctrl+Tab that reaches the container anyway (sent to it straight) selects nothing new.
TEST_F(FormKeysTest, CtrlTabSentToTheContainerIsNoTab) {
  testing_support::key_down(VK_CONTROL);
  // GetKeyState follows the messages this thread has taken from its queue, so without the pump
  // Ctrl would not yet count as held.
  Pump();
  ASSERT_LT(GetKeyState(VK_CONTROL), 0);
  // Sent straight to the window procedure, past the message loop, where Ctrl+Tab would otherwise
  // be caught before it reached the container.
  SendMessageA(pic1(), WM_KEYDOWN, VK_TAB, 0);
  // Let go before the check, so that a failure does not leave Ctrl down for later tests.
  testing_support::key_up(VK_CONTROL);
  Pump();
  EXPECT_EQ(PropOf(pic1(), "SelectedHwnd"), reinterpret_cast<LONG_PTR>(button()));
}

TEST_F(FormKeysTest, OnlyTheSelectionTheKeysActOnLooksActive) {
  EXPECT_TRUE(BoxesLook(pic1(), true));
  // Pic2 has no keyboard layout: a press selects there and the keys stay with pic1.
  ClickAt(CentreOf(form().button2->hwnd()));
  EXPECT_EQ(GetFocus(), pic1());
  EXPECT_EQ(VisibleGrabBoxes(pic2()), 8);
  EXPECT_TRUE(BoxesLook(pic1(), true));
  EXPECT_TRUE(BoxesLook(pic2(), false));
  // Kept for both colour checks, since button2 and its boxes stay in place. Three pixels in from
  // the corner is inside the box: the window colour while it looks inactive, the highlight colour
  // once it looks active.
  const RECT box = WindowRectOf(GrabBoxOf(pic2(), 1));
  EXPECT_EQ(ScreenPixel(POINT{box.left + 3, box.top + 3}), GetSysColor(COLOR_WINDOW));
  // With the layout, pic2 takes the focus and the keys; then pic1 looks inactive.
  m_Tolvane::SetKeyboardLayout(pic2(), -1);
  ClickAt(CentreOf(form().button2->hwnd()));
  EXPECT_EQ(GetFocus(), pic2());
  EXPECT_TRUE(BoxesLook(pic1(), false));
  EXPECT_TRUE(BoxesLook(pic2(), true));
  EXPECT_EQ(ScreenPixel(POINT{box.left + 3, box.top + 3}), GetSysColor(COLOR_HIGHLIGHT));
  // The focus elsewhere in the form: pic2 took it last and keeps the look.
  SetFocus(form().hwnd());
  // Lets the change of focus be handled before the look is read.
  Pump();
  EXPECT_TRUE(BoxesLook(pic2(), true));
  EXPECT_TRUE(BoxesLook(pic1(), false));
  // Alone in showing a selection, pic1 looks active again.
  ClickAt(ScreenPoint(pic2(), POINT{300, 120}));
  EXPECT_EQ(VisibleGrabBoxes(pic2()), 0);
  EXPECT_TRUE(BoxesLook(pic1(), true));
}

TEST_F(FormKeysTest, WithoutTheLayoutEverySelectionLooksActive) {
  // With no layout on either container no selection owns the keys, so there is nothing to tell
  // apart and both look active.
  m_Tolvane::SetKeyboardLayout(pic1(), 0);
  ClickAt(CentreOf(form().button2->hwnd()));
  EXPECT_TRUE(BoxesLook(pic1(), true));
  EXPECT_TRUE(BoxesLook(pic2(), true));
}

}  // namespace
}  // namespace engine_test
