// Hosts that call back into the engine from its own events: every handler of
// a drag, a keyboard step or an edit calls Undo, Redo, DetachContainer or
// DestroyWindow on the child. Undo and Redo refuse and change nothing; every
// drag and edit the host heard begin ends where it hears it; no grab box
// frames anything but its container's own selected child; nothing leaks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "drag_fixture.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine_probe.h"
#include "support/input.h"

namespace engine_test {
namespace {

using m_Tolvane::State;

enum class Handler {
  BeginDrag, DragMove, DragResize, StopDrag, ObjectDrop, BeforeEdit, AfterEdit,
  KeyBeginDrag, KeyDragMove, KeyDragResize, KeyStopDrag,
};
enum class Action { Undo, Redo, Detach, Destroy };

const char* NameOf(Handler h) {
  constexpr const char* names[] = {"BeginDrag",    "DragMove",    "DragResize",    "StopDrag",
                                   "ObjectDrop",   "BeforeEdit",  "AfterEdit",     "KeyBeginDrag",
                                   "KeyDragMove",  "KeyDragResize", "KeyStopDrag"};
  return names[static_cast<int>(h)];
}
const char* NameOf(Action a) {
  constexpr const char* names[] = {"Undo", "Redo", "Detach", "Destroy"};
  return names[static_cast<int>(a)];
}

bool ByKey(Handler h) { return h >= Handler::KeyBeginDrag; }

class ReentrantHandlerTest : public DragTest, public testing::WithParamInterface<std::tuple<Handler, Action>> {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    Attach(form().pic1, &rec1, std::nullopt, -1);
    Attach(form().pic2, &rec2, -1);
    m_Tolvane::SetKeyboardLayout(pic1(), -1);
    // Something to undo and something to redo.
    const HWND text = form().text->hwnd();
    DragFromTo(CentreOf(text), Offset(CentreOf(text), 0, 20));
    DragFromTo(CentreOf(text), Offset(CentreOf(text), 0, 20));
    ASSERT_EQ(m_Tolvane::Undo(), -1);
    text_place = PlaceOf(text);
    ClickAt(ScreenPoint(pic1(), POINT{5, 290}));
  }

  // Runs the action once, from the first event of the handler's name.
  void Act(HWND container) {
    if (acted) return;
    acted = true;
    switch (std::get<1>(GetParam())) {
      case Action::Undo: EXPECT_EQ(m_Tolvane::Undo(), 0); break;
      case Action::Redo: EXPECT_EQ(m_Tolvane::Redo(), 0); break;
      case Action::Detach: m_Tolvane::DetachContainerHwnd(container); break;
      case Action::Destroy: DestroyWindow(button()); break;
    }
  }

  void Hook(Handler handler) {
    auto act1 = [this] { Act(pic1()); };
    switch (handler) {
      case Handler::BeginDrag:
      case Handler::KeyBeginDrag: rec1.begin_drag = [act1](BOOL&) { act1(); }; break;
      case Handler::DragMove:
      case Handler::KeyDragMove: rec1.drag_move = [act1](LONG&, LONG&, LONG&, LONG&) { act1(); }; break;
      case Handler::DragResize:
      case Handler::KeyDragResize: rec1.drag_resize = [act1](LONG&, LONG&, LONG&, LONG&, LONG&) { act1(); }; break;
      case Handler::StopDrag:
      case Handler::KeyStopDrag: rec1.stop_drag = [act1](LONG&, LONG&, LONG&, LONG&, BOOL&) { act1(); }; break;
      case Handler::ObjectDrop: rec2.object_drop = [this](BOOL&) { Act(pic2()); }; break;
      case Handler::BeforeEdit: rec1.before_edit = [act1](BOOL&) { act1(); }; break;
      case Handler::AfterEdit: rec1.after_edit = [act1](std::string&, BOOL&) { act1(); }; break;
    }
  }

  // The gesture that raises the handler's event.
  void Gesture(Handler handler) {
    const POINT centre = CentreOf(button());
    switch (handler) {
      case Handler::DragResize:
        DragFromTo(GrabBoxCentre(pic1(), 8), Offset(GrabBoxCentre(pic1(), 8), 20, 10));
        break;
      case Handler::ObjectDrop: DragFromTo(centre, ScreenPoint(pic2(), POINT{300, 100})); break;
      case Handler::BeforeEdit:
      case Handler::AfterEdit:
        DoubleClickAt(centre);
        testing_support::type_text("x");
        Pump();
        ClickAt(ScreenPoint(pic1(), POINT{5, 290}));
        break;
      case Handler::KeyDragResize: PressKey(VK_RIGHT, {VK_SHIFT}); break;
      case Handler::KeyBeginDrag:
      case Handler::KeyDragMove:
      case Handler::KeyStopDrag: PressKey(VK_RIGHT); break;
      default: DragFromTo(centre, Offset(centre, 0, 40)); break;
    }
  }

  RECT text_place{};
  bool acted = false;
};

void ExpectEveryBeginningEnded(const EventRecorder& rec) {
  EXPECT_EQ(rec.Count("BeginDrag"), rec.Count("StopDrag") + rec.Count("DragCancel"));
  EXPECT_EQ(rec.Count("BeforeEdit"), rec.Count("AfterEdit") + rec.Count("EditCancel"));
}

// Shown grab boxes frame the container's selected child, which is its own.
void ExpectBoxesFrameTheSelection(HWND container) {
  if (VisibleGrabBoxes(container) == 0) return;
  EXPECT_EQ(VisibleGrabBoxes(container), 8);
  const HWND selected = reinterpret_cast<HWND>(PropOf(container, "SelectedHwnd"));
  ASSERT_TRUE(IsWindow(selected));
  ASSERT_EQ(GetParent(selected), container);
  const RECT place = PlaceOf(selected);
  EXPECT_EQ(GrabBoxRect(container, 1).left, place.left - 7);
  EXPECT_EQ(GrabBoxRect(container, 8).top, place.bottom);
}

TEST_P(ReentrantHandlerTest, EndsCleanly) {
  const auto [handler, action] = GetParam();
  if (handler == Handler::DragResize || ByKey(handler)) ClickAt(CentreOf(button()));
  const Counters start = CountNow();
  rec1.heard.clear();
  rec2.heard.clear();
  Hook(handler);
  Gesture(handler);
  ASSERT_TRUE(acted) << "the handler was never called";

  EXPECT_FALSE(State().Dragging);
  EXPECT_EQ(State().EditorHwnd, nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
  ExpectEveryBeginningEnded(rec1);
  ExpectEveryBeginningEnded(rec2);
  for (const HWND container : {pic1(), pic2()}) ExpectBoxesFrameTheSelection(container);
  const bool detached = action == Action::Detach;
  const int gone = (action == Action::Destroy ? 1 : 0) + (detached ? 8 : 0);
  EXPECT_EQ(CountNow().windows, start.windows - gone);
  EXPECT_EQ(CountNow().gdi_objects, start.gdi_objects);
  EXPECT_EQ(CountNow().dcs, start.dcs);
  if (action == Action::Undo || action == Action::Redo) {
    EXPECT_RECT_EQ(text_place, PlaceOf(form().text->hwnd())) << "the history was applied";
  }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Handler, Action>>& param) {
  return std::string(NameOf(std::get<0>(param.param))) + NameOf(std::get<1>(param.param));
}

INSTANTIATE_TEST_SUITE_P(
    EveryHandler, ReentrantHandlerTest,
    testing::Combine(testing::Values(Handler::BeginDrag, Handler::DragMove, Handler::DragResize, Handler::StopDrag,
                                     Handler::ObjectDrop, Handler::BeforeEdit, Handler::AfterEdit,
                                     Handler::KeyBeginDrag, Handler::KeyDragMove, Handler::KeyDragResize,
                                     Handler::KeyStopDrag),
                     testing::Values(Action::Undo, Action::Redo, Action::Detach, Action::Destroy)),
    CaseName);

}  // namespace
}  // namespace engine_test
