// A draggable child drawn over a sibling that takes the mouse itself: a press
// where they overlap reaches the container for the child on top, never the
// hidden sibling beneath, and the child drags from there.
#include <gtest/gtest.h>

#include <functional>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/properties.h"
#include "engine_probe.h"

namespace engine_test {
namespace {

class CoveringChildTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1);
  }
  // Puts the button on top, over the middle of beneath.
  void CoverWithButton(HWND beneath) {
    const RECT place = PlaceOf(beneath);
    SetWindowPos(button(), HWND_TOP, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    Pump();
  }
  HWND Selected() const { return reinterpret_cast<HWND>(GetPropA(pic1(), m_Tolvane::Prop::SelectedHwnd)); }
};

TEST_F(CoveringChildTest, APressOverAHiddenSiblingTakesTheChildOnTop) {
  const struct {
    const char* name;
    std::function<HWND()> beneath;
  } cases[] = {
      {"a child with dragging off",
       [this] {
         const HWND text_box = form().text->hwnd();
         m_Tolvane::SubclassChild(text_box, 0);
         return text_box;
       }},
      {"a window made after attaching",
       [this] {
         const RECT place = PlaceOf(form().text->hwnd());
         return CreateWindowExA(0, "Edit", "late", WS_CHILD | WS_VISIBLE | WS_BORDER, place.left, place.top + 60,
                                100, 25, pic1(), nullptr, nullptr, nullptr);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND beneath = c.beneath();
    CoverWithButton(beneath);
    SetFocus(nullptr);
    const POINT overlap = Offset(ScreenPoint(pic1(), POINT{PlaceOf(beneath).left, PlaceOf(beneath).top}), 6, 6);
    ASSERT_EQ(WindowFromPoint(overlap), button());
    rec1.heard.clear();
    const RECT place = PlaceOf(button());
    DragFromTo(overlap, Offset(overlap, 16, 24));
    EXPECT_EQ(Selected(), button());
    EXPECT_EQ(rec1.Count("BeginDrag"), 1);
    EXPECT_EQ(rec1.Last("BeginDrag").object, button());
    EXPECT_NE(GetFocus(), beneath);
    EXPECT_EQ(PlaceOf(button()).left, place.left + 16);
    EXPECT_EQ(PlaceOf(button()).top, place.top + 24);
  }
}

// What the child finds beneath it is found again after any change there: each
// hit test after a change answers for the windows as they are then.
TEST_F(CoveringChildTest, EachChangeBeneathTheChildCountsAtTheNextHitTest) {
  const HWND text_box = form().text->hwnd();
  m_Tolvane::SubclassChild(text_box, 0);
  CoverWithButton(text_box);
  const RECT was = PlaceOf(text_box);
  const POINT overlap = Offset(ScreenPoint(pic1(), POINT{was.left, was.top}), 6, 6);
  ASSERT_EQ(WindowFromPoint(overlap), button());
  const auto move_to = [&](LONG left) {
    SetWindowPos(text_box, nullptr, left, was.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  const struct {
    const char* name;
    std::function<void()> change, undo;
  } cases[] = {
      {"hidden", [&] { ShowWindow(text_box, SW_HIDE); }, [&] { ShowWindow(text_box, SW_SHOWNA); }},
      {"disabled", [&] { EnableWindow(text_box, FALSE); }, [&] { EnableWindow(text_box, TRUE); }},
      {"moved away", [&] { move_to(was.left + 400); }, [&] { move_to(was.left); }},
      {"dragging on", [&] { m_Tolvane::SubclassChild(text_box, -1); }, [&] { m_Tolvane::SubclassChild(text_box, 0); }},
      {"put above the child", [&] { SetWindowPos(text_box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); },
       [&] { CoverWithButton(text_box); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_NE(WindowFromPoint(overlap), button());
    c.undo();
    EXPECT_EQ(WindowFromPoint(overlap), button());
  }
  DestroyWindow(text_box);
  EXPECT_EQ(WindowFromPoint(overlap), pic1()) << "the window beneath is gone";
  const HWND late = CreateWindowExA(0, "Edit", "late", WS_CHILD | WS_VISIBLE, was.left, was.top, 100, 25, pic1(),
                                    nullptr, nullptr, nullptr);
  EXPECT_EQ(WindowFromPoint(overlap), button()) << "a window made beneath takes the mouse";
  DestroyWindow(late);
}

TEST_F(CoveringChildTest, InADetachedContainerTheChildOnTopTakesThePressItself) {
  m_Tolvane::DetachContainer(form().pic1);
  // The host subclasses the child again; the container keeps its flag.
  m_Tolvane::SubclassChild(button(), -1);
  ASSERT_NE(GetPropA(pic1(), m_Tolvane::Prop::DragEnabled), nullptr);
  const HWND text_box = form().text->hwnd();
  CoverWithButton(text_box);
  const POINT overlap = Offset(ScreenPoint(pic1(), POINT{PlaceOf(text_box).left, PlaceOf(text_box).top}), 6, 6);
  EXPECT_EQ(WindowFromPoint(overlap), button());
  m_Tolvane::UnsubclassChild(button());
}

TEST_F(CoveringChildTest, OverNothingThatTakesTheMouseTheChildStaysTransparent) {
  EXPECT_EQ(WindowFromPoint(CentreOf(button())), pic1());
  m_Tolvane::SubclassChild(form().text->hwnd(), 0);
  // Dragging off lets a child take its own presses, even where it covers another.
  CoverWithButton(form().text->hwnd());
  m_Tolvane::SubclassChild(button(), 0);
  EXPECT_EQ(WindowFromPoint(CentreOf(button())), button());
}

}  // namespace
}  // namespace engine_test
