// Double-clicking a child of a container that allows editing opens an edit
// box over it; the next press in a container applies the text, and the host
// can cancel or change the edit through BeforeEdit and AfterEdit.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/dragging/drag.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine_probe.h"
#include "support/input.h"
#include "winapi/window_strings.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

void TypeText(const std::string& text) {
  testing_support::type_text(text.c_str());
  Pump();
}

std::string TextOf(HWND window) { return m_API::GetWindowTextString(window); }

class EditorTest : public DragTest {
 protected:
  // The last argument allows editing; the drop setting before it stays absent, as these tests drop
  // nothing in another container.
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1, std::nullopt, -1);
  }

  // Reads the engine's state at each call and is null once the editor has closed, so a test that
  // checks the old window must keep its handle beforehand.
  HWND editor() const { return State().EditorHwnd; }

  void EditButton() {
    DoubleClickAt(CentreOf(button()));
    ASSERT_NE(editor(), nullptr);
  }

  // A press on pic1's empty background.
  void PressBackground() {
    // This press also applies the text of an open editor, so tests use it both to finish an edit
    // and to show that none is left to finish.
    ClickAt(ScreenPoint(pic1(), POINT{100, 260}));
  }
};

// The control under an open editor goes (its form closes, the host destroys
// it): the editor goes with it, with nothing to apply and no AfterEdit.
TEST_F(EditorTest, TheEditorClosesWhenItsChildIsDestroyed) {
  EditButton();
  const HWND open = editor();
  TypeText("gone");
  rec1.heard.clear();
  DestroyWindow(button());
  Pump();
  EXPECT_EQ(editor(), nullptr);
  EXPECT_FALSE(IsWindow(open));
  EXPECT_EQ(rec1.Count("AfterEdit"), 0);
  // A press is what normally applies an edit, so a second look at the count after it shows that
  // nothing was still pending for the destroyed button.
  PressBackground();
  EXPECT_EQ(rec1.Count("AfterEdit"), 0);
}

TEST_F(EditorTest, DoubleClickOpensAnEditorOverTheChild) {
  EditButton();
  EXPECT_EQ(m_API::GetWindowClassName(editor()), "Edit");
  EXPECT_EQ(GetParent(editor()), pic1());
  EXPECT_RECT_EQ(WindowRectOf(button()), WindowRectOf(editor()));
  EXPECT_EQ(TextOf(editor()), "Button");
  // WS_VISIBLE is masked out and checked apart; the other style bits must match exactly.
  EXPECT_EQ(GetWindowLongA(editor(), GWL_STYLE) & ~WS_VISIBLE,
            static_cast<LONG>(WS_CHILD | WS_BORDER | ES_MULTILINE));
  EXPECT_TRUE(IsWindowVisible(editor()));
  EXPECT_EQ(GetFocus(), editor());
  // GW_CHILD gives the top child in the Z order. The editor is a sibling of the button, so it has
  // to be on top to cover it.
  EXPECT_EQ(GetWindow(pic1(), GW_CHILD), editor());
  EXPECT_EQ(SendMessageA(editor(), WM_GETFONT, 0, 0), SendMessageA(button(), WM_GETFONT, 0, 0));
  // Start values that differ from the expected 0 and 6, so a message that filled in nothing would
  // fail. 0 to 6 is the whole of "Button", which is why typing replaces it.
  DWORD start = 1, end = 0;
  SendMessageA(editor(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 6u);
  EXPECT_EQ(rec1.Last("BeforeEdit").object, button());
}

TEST_F(EditorTest, ASecondPressOnAnotherChildThanTheFirstSelectsIt) {
  // The button lies over the text box; its drag takes it away from under the
  // cursor, and a quick press at the same point is on the text box.
  const HWND text_box = form().text->hwnd();
  const RECT place = PlaceOf(text_box);
  SetWindowPos(button(), HWND_TOP, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  Pump();
  const POINT point = Offset(ScreenPoint(pic1(), POINT{place.left, place.top}), 6, 6);
  DragFromTo(point, Offset(point, 0, 60), 60);
  // This press is close in time and place to the one that began the drag, as in a double-click,
  // but it hits another child. It must count as a single press: the text box is selected and the
  // host is not asked about an edit.
  testing_support::press(point.x, point.y);
  Pump();
  testing_support::release(point.x, point.y);
  Pump();
  EXPECT_EQ(PropOf(pic1(), m_Tolvane::Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(text_box));
  EXPECT_EQ(rec1.Count("BeforeEdit"), 0);
  EXPECT_EQ(m_Tolvane::State().EditorHwnd, nullptr);
}

TEST_F(EditorTest, AChildWithoutAFontLeavesTheEditorItsDefaultFont) {
  const HWND bare = CreateWindowExA(0, "STATIC", "bare", WS_CHILD | WS_VISIBLE, 10, 250, 60, 20,
                                    pic1(), nullptr, nullptr, nullptr);
  // Checks the premise: a null font means the control draws with the system font, so there is no
  // handle to hand on to the editor.
  ASSERT_EQ(SendMessageA(bare, WM_GETFONT, 0, 0), 0);
  // The control was created after pic1 was attached, so it is registered by hand before it is
  // clicked.
  m_Tolvane::SubclassChild(bare, -1);
  DoubleClickAt(CentreOf(bare));
  ASSERT_NE(editor(), nullptr);
  EXPECT_EQ(TextOf(editor()), "bare");
  EXPECT_EQ(SendMessageA(editor(), WM_GETFONT, 0, 0), 0);
}

TEST_F(EditorTest, TypedTextReplacesTheSelectionAndIsAppliedByTheNextPress) {
  EditButton();
  TypeText("new text");
  // Typed text lives in the editor alone until a press applies it; the button keeps its caption up
  // to then.
  EXPECT_EQ(TextOf(button()), "Button");
  PressBackground();
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(TextOf(button()), "new text");
  EXPECT_EQ(rec1.Last("AfterEdit").text, "new text");
  EXPECT_EQ(rec1.Last("AfterEdit").container, pic1());
  EXPECT_EQ(rec1.Last("AfterEdit").object, button());
}

TEST_F(EditorTest, NoEditorWithoutAllowEditOrWhenBeforeEditIsCancelled) {
  Attach(form().pic2, &rec2);  // "AllowEdit" absent
  DoubleClickAt(CentreOf(form().button2->hwnd()));
  EXPECT_EQ(editor(), nullptr);
  // Without the property the host is not even asked, whereas a cancelled edit below is heard once.
  EXPECT_EQ(rec2.Count("BeforeEdit"), 0);

  rec1.before_edit = [](BOOL& Cancel) { Cancel = 1; };
  DoubleClickAt(CentreOf(button()));
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(rec1.Count("BeforeEdit"), 1);
}

TEST_F(EditorTest, AnyNonZeroAllowEditAllowsEditing) {
  Attach(form().pic2, &rec2);
  // Property values are pointer-sized: bits above the low half count too.
  const LONG_PTR high_half = LONG_PTR{1} << (4 * sizeof(LONG_PTR));
  // Only a bit above the low half is set, so a read cut to that half would see 0 and refuse the
  // edit.
  SetPropA(pic2(), m_Tolvane::Prop::AllowEdit, reinterpret_cast<HANDLE>(high_half));
  DoubleClickAt(CentreOf(form().button2->hwnd()));
  EXPECT_NE(editor(), nullptr);
  EXPECT_EQ(rec2.Count("BeforeEdit"), 1);
}

TEST_F(EditorTest, NoEditorOnTheBackgroundOrAGrabBox) {
  DoubleClickAt(ScreenPoint(pic1(), POINT{100, 260}));
  EXPECT_EQ(editor(), nullptr);
  ClickAt(CentreOf(button()));
  const POINT box = GrabBoxCentre(pic1(), 2);
  PressBackground();  // the boxes hide where they are
  DoubleClickAt(box);
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(rec1.Count("BeforeEdit"), 0);
}

TEST_F(EditorTest, AfterEditCanChangeOrCancelTheText) {
  // Nothing is typed in this round, so the new caption can only come from the string the handler
  // writes through its reference.
  rec1.after_edit = [](std::string& WindowText, BOOL&) { WindowText = "from the host"; };
  EditButton();
  PressBackground();
  EXPECT_EQ(TextOf(button()), "from the host");

  // Cancelling here still closes the editor; only the text is dropped, and the button keeps the
  // caption from the first round.
  rec1.after_edit = [](std::string&, BOOL& Cancel) { Cancel = -1; };
  EditButton();
  TypeText("lost");
  PressBackground();
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(TextOf(button()), "from the host");
}

TEST_F(EditorTest, TheEditorShowsTheTextReadBeforeBeforeEdit) {
  // The caption changes while the host is being asked. The editor still opens with "Button", so
  // the text must be read before the event is raised.
  rec1.before_edit = [this](BOOL&) { SetWindowTextA(button(), "changed"); };
  EditButton();
  EXPECT_EQ(TextOf(editor()), "Button");
}

TEST_F(EditorTest, TextsAreCutTo255Characters) {
  SetWindowTextA(button(), std::string(300, 'x').c_str());
  EditButton();
  EXPECT_EQ(TextOf(editor()).size(), 255u);
  // Applying without typing writes the shortened text back, so the button itself loses the last 45
  // of its 300 characters.
  PressBackground();
  EXPECT_EQ(TextOf(button()), std::string(255, 'x'));

  EditButton();
  // An empty selection at the end puts the caret there; with the opening selection in place the
  // typing would replace the text. The 20 extra characters would make 275, and none of them
  // survives.
  SendMessageA(editor(), EM_SETSEL, 255, 255);
  TypeText(std::string(20, 'y'));
  PressBackground();
  EXPECT_EQ(TextOf(button()), std::string(255, 'x'));
}

// Code that opens another editor closes the open one unapplied.
TEST_F(EditorTest, OpeningASecondEditorAsksFirstThenCancelsTheOld) {
  EditButton();
  const HWND first = editor();
  const std::string before = TextOf(button());
  TypeText("dropped");
  // Called directly because a press on the text box would first apply the open edit, and this test
  // needs it still open.
  m_Tolvane::BeginEdit(pic1(), form().text->hwnd());
  ASSERT_NE(editor(), nullptr);
  EXPECT_NE(editor(), first);
  EXPECT_FALSE(IsWindow(first));
  const std::vector<std::string> names = rec1.Names();
  // Guards the index below: with fewer than two names, size() - 2 would wrap round to a huge
  // unsigned value.
  ASSERT_GE(names.size(), 2u);
  // The host is asked about the new edit before it hears that the old one ended, so the two events
  // name different children: the text box, then the button.
  EXPECT_EQ(names[names.size() - 2], "BeforeEdit");
  EXPECT_EQ(names.back(), "EditCancel");
  EXPECT_EQ(rec1.Last("BeforeEdit").object, form().text->hwnd());
  EXPECT_EQ(rec1.Last("EditCancel").object, button());
  EXPECT_EQ(rec1.Count("AfterEdit"), 0);
  EXPECT_EQ(TextOf(button()), before);
}

TEST_F(EditorTest, WithoutEventsAPressAppliesAndDetachingDiscards) {
  m_Tolvane::DetachContainerHwnd(pic1());
  Attach(form().pic1, nullptr, std::nullopt, -1);
  EditButton();
  TypeText("applied");
  PressBackground();
  EXPECT_EQ(TextOf(button()), "applied");

  EditButton();
  TypeText("discarded");
  // Counted with the editor open, so the difference covers exactly what the detach destroys.
  const Counters before = CountNow();
  m_Tolvane::DetachContainerHwnd(pic1());
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(TextOf(button()), "applied");
  EXPECT_EQ(CountNow().windows, before.windows - 1 - 8);  // the editor and the grab boxes
}

TEST_F(EditorTest, DetachingMidEditRaisesNoAfterEdit) {
  EditButton();
  TypeText("gone");
  m_Tolvane::DetachContainerHwnd(pic1());
  EXPECT_EQ(rec1.Count("AfterEdit"), 0);
  EXPECT_EQ(TextOf(button()), "Button");
  EXPECT_EQ(editor(), nullptr);
}

TEST_F(EditorTest, AHandlerThatDetachesDuringAfterEditEndsTheEditOnce) {
  // The detach closes the editor from inside the event that is already closing it. AfterEdit must
  // not be raised again, and the text is still applied because the handler did not cancel.
  rec1.after_edit = [this](std::string&, BOOL&) { m_Tolvane::DetachContainerHwnd(pic1()); };
  EditButton();
  const HWND open = editor();
  TypeText("once");
  PressBackground();
  EXPECT_EQ(rec1.Count("AfterEdit"), 1);
  EXPECT_FALSE(IsWindow(open));
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(TextOf(button()), "once");
}

TEST_F(EditorTest, AnEditorDestroyedWithItsContainerIsForgotten) {
  Attach(form().pic2, &rec2, std::nullopt, -1);
  DoubleClickAt(CentreOf(form().button2->hwnd()));
  ASSERT_NE(editor(), nullptr);
  const HWND open = editor();
  // The editor is a child of pic2, so Windows destroys it along with its parent. A handle kept in
  // the state after that would be stale when the next press looks for an editor to close.
  DestroyWindow(pic2());
  Pump();
  EXPECT_FALSE(IsWindow(open));
  PressBackground();  // pic1: closes "the" editor
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(rec2.Count("AfterEdit"), 0);
}

TEST_F(EditorTest, ItsColoursAreTheWindowColours) {
  EditButton();
  // Repaints at once, so the pixel read at the end shows the finished background.
  RedrawWindow(editor(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  Pump();
  const HDC dc = GetDC(editor());
  // An edit control asks its parent for colours with this message. The answer is the background
  // brush, and the text colour is set on the device context, so it is read before the context is
  // released. GetSysColorBrush returns a shared handle, which makes the comparison valid.
  EXPECT_EQ(reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW)),
            SendMessageA(pic1(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(editor())));
  EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT));
  ReleaseDC(editor(), dc);
  const RECT r = WindowRectOf(editor());
  EXPECT_EQ(ScreenPixel(POINT{r.right - 4, r.bottom - 4}), GetSysColor(COLOR_WINDOW));
}

TEST_F(EditorTest, AResizeOfTheEditedChildKeepsTheEditorOverItAndTheText) {
  EditButton();
  TypeText("typed");
  PressAt(GrabBoxCentre(pic1(), 8));
  ASSERT_NE(editor(), nullptr);  // a press on a grab box leaves the editor open
  MoveBy(20, 10);
  ReleaseHere();
  EXPECT_RECT_EQ(WindowRectOf(button()), WindowRectOf(editor()));
  // Box 8 moves the right edge with the mouse, so a step of (20, 10) adds 20 to the width.
  EXPECT_EQ(kButton.right - kButton.left + 20, PlaceOf(button()).right - PlaceOf(button()).left);
  PressBackground();
  EXPECT_EQ(rec1.Last("AfterEdit").object, button());
  EXPECT_EQ(TextOf(button()), "typed");
}

TEST_F(EditorTest, ADragInAnotherContainerLeavesTheEditorWithItsOwnChild) {
  Attach(form().pic2, &rec2, std::nullopt, -1);
  // Each container keeps its own selection, so pic2 still shows its grab boxes after the editor
  // opens in pic1.
  ClickAt(CentreOf(form().button2->hwnd()));  // selected in pic2
  EditButton();
  TypeText("mine");
  const RECT covered = WindowRectOf(editor());
  const HWND other = form().button2->hwnd();
  PressAt(GrabBoxCentre(pic2(), 5));
  MoveBy(15, 0);
  ReleaseHere();
  EXPECT_EQ(GetParent(editor()), pic1());
  EXPECT_RECT_EQ(covered, WindowRectOf(editor()));
  // Compared with the button as well as with the old rectangle: the editor must neither move nor
  // follow the resized child in pic2.
  EXPECT_RECT_EQ(WindowRectOf(button()), WindowRectOf(editor()));
  PressBackground();
  EXPECT_EQ(TextOf(button()), "mine");
  EXPECT_EQ(TextOf(other), "Other");
  EXPECT_EQ(rec1.Last("AfterEdit").object, button());
  EXPECT_EQ(rec2.Count("AfterEdit"), 0);
}

}  // namespace
}  // namespace engine_test
