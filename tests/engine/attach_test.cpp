// Attaching and detaching containers: refusals, options, the event object,
// subclassing of the children and its complete undoing.
#include <gtest/gtest.h>

#include "container_form.h"
#include "engine/attaching/object_ptr.h"
#include "engine/attaching/window_procs.h"
#include "engine/dragging/drag.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"
#include "engine_probe.h"
#include "win32_host.h"
#include "winapi/handle_value.h"
#include "winapi/window_strings.h"

namespace engine_test {
namespace {

using namespace m_Tolvane;

// Adds nothing to EngineTest but a name for these cases. Two conventions meet in them: the engine
// takes and returns -1 for true and 0 for false, while a flag kept as a window property reads back
// as 1.
class AttachTest : public EngineTest {};

// Each refusal must come before anything is changed: no list entry, no registered class, no
// replaced procedure, no property, and the counts end where they started.
TEST_F(AttachTest, RefusesObjectsThatAreNotFormsOrPictureBoxes) {
  const Counters before = CountNow();
  const WNDPROC button_proc = ProcOf(button());
  EXPECT_EQ(AttachContainer(form().label, -1), 0);
  EXPECT_EQ(AttachContainer(form().button, -1), 0);
  EXPECT_EQ(AttachContainer(form().text, -1), 0);
  EXPECT_EQ(AttachContainer(nullptr, -1), 0);
  EXPECT_EQ(State().ContainerList, "");
  EXPECT_EQ(State().GrabClassRegistered, 0);
  EXPECT_EQ(ProcOf(button()), button_proc);
  EXPECT_EQ(PropOf(button(), Prop::PrevWndProc), 0);
  EXPECT_EQ(CountNow(), before);
}

// The 0 leaves the children alone but not the container, which still gets ContainerWndProc and its
// own DragEnabled flag.
TEST_F(AttachTest, AcceptsFormsAndPictureBoxes) {
  EXPECT_EQ(AttachContainer(&form(), 0), -1);
  EXPECT_EQ(AttachContainer(form().pic1, 0), -1);
  EXPECT_EQ(ProcOf(form().hwnd()), ContainerWndProc);
  EXPECT_EQ(ProcOf(pic1()), ContainerWndProc);
  EXPECT_EQ(State().GrabClassRegistered, -1);
  EXPECT_EQ(PropOf(pic1(), Prop::DragEnabled), 1);
}

// Every argument of the second call differs from the first one's, so a single option or event
// object written before the refusal would show in the checks.
TEST_F(AttachTest, SecondAttachChangesNothing) {
  auto first = std::make_shared<ClsEvents>();
  auto second = std::make_shared<ClsEvents>();
  ASSERT_EQ(AttachContainer(form().pic1, -1, -1, 0, first), -1);
  const std::string list = State().ContainerList;
  const LONG_PTR class_ptr = PropOf(pic1(), Prop::ClassPtr);
  EXPECT_EQ(AttachContainer(form().pic1, 0, 0, -1, second), 0);
  EXPECT_EQ(State().ContainerList, list);
  EXPECT_EQ(PropOf(pic1(), Prop::ClassPtr), class_ptr);
  EXPECT_EQ(GetEventSink(pic1()), first);
  EXPECT_EQ(PropOf(pic1(), Prop::AcceptDragDrop), 1);
  EXPECT_EQ(PropOf(pic1(), Prop::AllowEdit), 0);
}

// A property holding 0 and a missing one both read as 0 through PropOf, so only the number of
// properties can tell an omitted option from one given as false.
TEST_F(AttachTest, OmittedOptionsAreNotWrittenWhileFalseOnesAre) {
  const int start = Win32HostCount(WIN32_COUNT_PROPERTIES);
  ASSERT_EQ(AttachContainer(form().pic1, 0), -1);
  const int omitted = Win32HostCount(WIN32_COUNT_PROPERTIES) - start;
  ASSERT_EQ(AttachContainer(form().pic2, 0, 0, 0), -1);
  // What remains after both subtractions is what the second attach alone added: the same
  // properties as the first, plus AcceptDragDrop and AllowEdit stored as 0.
  const int given = Win32HostCount(WIN32_COUNT_PROPERTIES) - start - omitted;
  EXPECT_EQ(given, omitted + 2);
  EXPECT_EQ(PropOf(pic2(), Prop::AcceptDragDrop), 0);
  EXPECT_EQ(PropOf(pic2(), Prop::AllowEdit), 0);
  DetachContainer(form().pic2);

  // Any nonzero option is true, so 5 is stored as 1. AllowEdit outlives a detach, so this attach
  // also has to replace the 0 left by the previous one.
  ASSERT_EQ(AttachContainer(form().pic2, 0, 5, -1), -1);
  EXPECT_EQ(PropOf(pic2(), Prop::AcceptDragDrop), 1);
  EXPECT_EQ(PropOf(pic2(), Prop::AllowEdit), 1);
}

// A container attached without an event object and a window never attached at all must give the
// same answers, so callers need not tell them apart.
TEST_F(AttachTest, WithoutEventObjectClassPtrIsZero) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  EXPECT_EQ(PropOf(pic1(), Prop::ClassPtr), 0);
  EXPECT_EQ(HasEventSink(pic1()), 0);
  EXPECT_EQ(GetEventSink(pic1()), nullptr);
  EXPECT_EQ(HasEventSink(pic2()), 0);
  EXPECT_EQ(GetEventSink(pic2()), nullptr);
}

// ClassPtr holds a token that is looked up, not a pointer that is followed. A value that was never
// handed out, or whose object has gone, therefore ends in nullptr instead of a call through a
// dangling address.
TEST_F(AttachTest, ClassPtrNamesOnlyALiveEventObject) {
  auto events = std::make_shared<ClsEvents>();
  ASSERT_EQ(AttachContainer(form().pic1, -1, std::nullopt, std::nullopt, events), -1);
  EXPECT_NE(PropOf(pic1(), Prop::ClassPtr), 0);
  EXPECT_EQ(HasEventSink(pic1()), -1);
  EXPECT_EQ(GetEventSink(pic1()), events);
  EXPECT_EQ(EventSinkForCall(pic1()), events.get());

  // Kept so that the second half can put the valid token back and fail only because the object is
  // gone.
  const HANDLE token = GetPropA(pic1(), Prop::ClassPtr);
  SetPropA(pic1(), Prop::ClassPtr, reinterpret_cast<HANDLE>(events.get()));
  EXPECT_EQ(HasEventSink(pic1()), 0) << "an address is no token";
  EXPECT_EQ(GetEventSink(pic1()), nullptr);
  EXPECT_EQ(EventSinkForCall(pic1()), nullptr);

  SetPropA(pic1(), Prop::ClassPtr, token);
  // The engine must not hold a share of the object: dropping the test's reference is enough to end
  // it while the container is still attached.
  events.reset();
  EXPECT_EQ(HasEventSink(pic1()), 0) << "the host let the object go";
  EXPECT_EQ(GetEventSink(pic1()), nullptr);
  EXPECT_EQ(EventSinkForCall(pic1()), nullptr);
}

TEST_F(AttachTest, ObjectPtrResolvesToTheContainerObject) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  EXPECT_NE(PropOf(pic1(), Prop::ObjectPtr), 0);
  EXPECT_EQ(GetContainerObject(pic1()), form().pic1);
  // As with ClassPtr, the object's real address is rejected because only a token resolves.
  SetPropA(pic1(), Prop::ObjectPtr, reinterpret_cast<HANDLE>(form().pic1));
  EXPECT_EQ(GetContainerObject(pic1()), nullptr);
  DetachContainer(form().pic1);
  EXPECT_EQ(GetContainerObject(pic1()), nullptr);
}

TEST_F(AttachTest, EnableChildrenSubclassesEveryWindowBelowButTheGrabBoxes) {
  // Listed before attaching, so the grab boxes, which are children of the container too, cannot be
  // in it.
  const std::vector<HWND> below = DescendantsOf(pic1());
  ASSERT_GE(below.size(), 4u);
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  for (HWND w : below) {
    EXPECT_EQ(ProcOf(w), ChildWndProc);
    EXPECT_EQ(PropOf(w, Prop::DragEnabled), 1);
  }
  // The boxes have GrabBoxWndProc without being subclassed, so there is no earlier procedure to
  // save. Treating them as ordinary children would give them a PrevWndProc.
  for (int box = 1; box <= GrabBoxCount; ++box) {
    EXPECT_EQ(ProcOf(GrabBoxOf(pic1(), box)), GrabBoxWndProc);
    EXPECT_EQ(PropOf(GrabBoxOf(pic1(), box), Prop::PrevWndProc), 0);
  }
}

TEST_F(AttachTest, WithoutEnableChildrenOnlyTheContainerIsSubclassed) {
  const std::vector<HWND> below = DescendantsOf(pic1());
  const std::vector<WNDPROC> procs = ProcsOf(below);
  ASSERT_EQ(AttachContainer(form().pic1, 0), -1);
  EXPECT_EQ(ProcsOf(below), procs);
  // A child passed over while attaching can still be subclassed singly, and -1 reports that it
  // was.
  EXPECT_EQ(SubclassChild(button(), -1), std::optional<BOOL>(-1));
  EXPECT_EQ(ProcOf(button()), ChildWndProc);
}

// Placing the boxes raises them above the other children, so a walk of the container during
// detaching meets them first. It has to get past them, though they are destroyed in the same
// detach, and still restore every child behind.
TEST_F(AttachTest, DetachRestoresEveryProcedureAfterTheGrabBoxesWereRaised) {
  const std::vector<HWND> below = DescendantsOf(pic1());
  const std::vector<WNDPROC> procs = ProcsOf(below);
  const WNDPROC container_proc = ProcOf(pic1());
  ASSERT_EQ(AttachContainer(form().pic1, -1, -1, -1), -1);
  // Grid, snapping and selection are all switched on so that the properties checked below exist
  // before the detach.
  LONG pitch = 10;
  SetGridSize(form().pic1, pitch);
  SetShowGrid(form().pic1, -1);
  SetSnapToGrid(form().pic1, -1);
  SetPropA(pic1(), Prop::SelectedHwnd, button());
  PlaceGrabBoxes(pic1(), button());
  ASSERT_EQ(GetWindow(pic1(), GW_CHILD), GrabBoxOf(pic1(), 8));

  DetachContainer(form().pic1);
  EXPECT_EQ(ProcOf(pic1()), container_proc);
  EXPECT_EQ(ProcsOf(below), procs);
  for (HWND w : below) {
    EXPECT_EQ(PropOf(w, Prop::PrevWndProc), 0);
    EXPECT_EQ(PropOf(w, Prop::DragEnabled), 1) << "stays after detaching";
  }
  // These belong to the attachment and go with it. DragEnabled, AllowEdit and SelectedHwnd,
  // checked further down, stay on the window, so finding one of them does not prove that a
  // container is attached.
  for (const char* gone : {Prop::PrevWndProc, Prop::AcceptDragDrop, Prop::ClassPtr, Prop::ObjectPtr,
                           Prop::GridSize, Prop::SnapToGrid, Prop::ShowGrid, Prop::GridBrush}) {
    EXPECT_EQ(GetPropA(pic1(), gone), nullptr) << gone;
  }
  for (int box = 1; box <= GrabBoxCount; ++box) EXPECT_EQ(GrabBoxOf(pic1(), box), nullptr);
  EXPECT_EQ(PropOf(pic1(), Prop::DragEnabled), 1);
  EXPECT_EQ(PropOf(pic1(), Prop::AllowEdit), 1);
  EXPECT_EQ(PropOf(pic1(), Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(button()));
  EXPECT_EQ(State().ContainerList, "");
}

// Children are subclassed by one walk at attach time, so a later window is missed until the next
// attach. Detaching must also leave such a window alone, since it has no saved procedure to
// restore.
TEST_F(AttachTest, AChildCreatedAfterAttachingKeepsItsProcedure) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  const HWND late = CreateWindowExA(0, "BUTTON", "late", WS_CHILD | WS_VISIBLE, 5, 250, 60, 20, pic1(),
                                    nullptr, nullptr, nullptr);
  const WNDPROC own = ProcOf(late);
  EXPECT_NE(own, ChildWndProc);
  DetachContainer(form().pic1);
  EXPECT_EQ(ProcOf(late), own);
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  EXPECT_EQ(ProcOf(late), ChildWndProc) << "attaching again subclasses it";
  EXPECT_EQ(ProcOf(button()), ChildWndProc);
}

// All containers share one window class for their boxes: two attached containers raise the count
// by one, and only the last detach may unregister it. Attaching afterwards has to register it
// afresh.
TEST_F(AttachTest, GrabBoxClassGoesWithTheLastContainer) {
  const int classes = Win32HostCount(WIN32_COUNT_CLASSES);
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  ASSERT_EQ(AttachContainer(form().pic2, -1), -1);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_CLASSES), classes + 1);
  DetachContainer(form().pic1);
  EXPECT_EQ(State().GrabClassRegistered, -1);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_CLASSES), classes + 1);
  DetachContainer(form().pic2);
  EXPECT_EQ(State().GrabClassRegistered, 0);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_CLASSES), classes);
  // Asks the system itself, since the engine's flag could be cleared while the class was still
  // registered.
  WNDCLASSA probe{};
  EXPECT_FALSE(GetClassInfoA(m_API::AppInstance(), GrabBoxClassName, &probe));

  ASSERT_EQ(AttachContainer(form().pic2, -1), -1);
  EXPECT_EQ(State().GrabClassRegistered, -1);
  EXPECT_NE(GrabBoxOf(pic2(), 1), nullptr);
}

TEST_F(AttachTest, DetachAllDetachesEveryContainer) {
  // Nothing is attached yet, so this covers the empty list.
  DetachAllContainers();
  const std::vector<HWND> containers{pic1(), pic2(), form().hwnd()};
  const std::vector<WNDPROC> container_procs = ProcsOf(containers);
  const std::vector<HWND> below = DescendantsOf(form().hwnd());
  const std::vector<WNDPROC> procs = ProcsOf(below);
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  ASSERT_EQ(AttachContainer(form().pic2, -1), -1);
  // The form comes last, when pic1, pic2 and their children already carry engine procedures. Had
  // this attach saved one of those as the original, the comparisons at the end would fail.
  ASSERT_EQ(AttachContainer(&form(), -1), -1);
  DetachAllContainers();
  EXPECT_EQ(State().ContainerList, "");
  EXPECT_EQ(State().GrabClassRegistered, 0);
  EXPECT_EQ(ProcsOf(containers), container_procs);
  EXPECT_EQ(ProcsOf(below), procs);
}

// Destroying the window does not take its handle off the list. The loop that empties the list must
// drop such an entry although there is no window left to detach, or it would never finish.
TEST_F(AttachTest, DetachAllEndsWithAContainerDestroyedWhileAttached) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  ASSERT_EQ(AttachContainer(form().pic2, -1), -1);
  const HWND doomed = pic1();
  DestroyWindow(doomed);
  EXPECT_NE(State().ContainerList.find(std::to_string(m_API::HandleValue(doomed))), std::string::npos);
  DetachAllContainers();
  EXPECT_EQ(State().ContainerList, "");
  EXPECT_EQ(State().GrabClassRegistered, 0);
  EXPECT_NE(ProcOf(pic2()), ContainerWndProc);
}

// SubclassChild has three answers: nullopt for a grab box, which it skips, -1 for a child it
// handled, and 0 for a handle that is no window. For a child already subclassed only DragEnabled
// changes, and its saved procedure stays valid.
TEST_F(AttachTest, SubclassChildSkipsGrabBoxesAndOnlyFlipsTheFlagOfASubclassedChild) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  const HWND box = GrabBoxOf(pic1(), 3);
  EXPECT_EQ(SubclassChild(box, -1), std::nullopt);
  EXPECT_EQ(PropOf(box, Prop::DragEnabled), 0);
  EXPECT_EQ(ProcOf(box), GrabBoxWndProc);

  EXPECT_EQ(SubclassChild(button(), 0), std::optional<BOOL>(-1));
  EXPECT_EQ(ProcOf(button()), ChildWndProc);
  EXPECT_EQ(PropOf(button(), Prop::DragEnabled), 0);
  // Neither window was ever subclassed, so there is nothing to restore and the answer is 0.
  EXPECT_EQ(UnsubclassChild(pic2()), 0);
  EXPECT_EQ(UnsubclassChild(box), 0);
}

// The return value steers the enumeration: -1 goes on and 0 stops it. Mode 1 leaves dragging on,
// mode 2 subclasses with dragging off and mode 3 takes the subclassing back; other values stop at
// the first window.
TEST_F(AttachTest, EnumChildProcGoesOnForItsThreeModesOnly) {
  EXPECT_EQ(EnumChildProc(button(), 2), -1);
  EXPECT_EQ(ProcOf(button()), ChildWndProc);
  EXPECT_EQ(PropOf(button(), Prop::DragEnabled), 0);
  EXPECT_EQ(EnumChildProc(button(), 3), -1);
  EXPECT_NE(ProcOf(button()), ChildWndProc);
  EXPECT_EQ(EnumChildProc(button(), 1), -1);
  EXPECT_EQ(PropOf(button(), Prop::DragEnabled), 1);
  EXPECT_EQ(EnumChildProc(button(), 0), 0);
  EXPECT_EQ(EnumChildProc(button(), 4), 0);
  // No container is attached here, so no detach would undo what mode 1 did to the button.
  UnsubclassChild(button());
}

TEST_F(AttachTest, SwitchingDraggingOffHidesTheBoxesAndOnLeavesThemHidden) {
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  PlaceGrabBoxes(pic1(), button());
  ASSERT_EQ(VisibleGrabBoxes(pic1()), 8);
  SetDragEnabled(pic1(), 0);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
  EXPECT_EQ(PropOf(pic1(), Prop::DragEnabled), 0);
  // Any nonzero value is stored as 1. Switching on does not bring the boxes back; they appear when
  // they are next placed.
  SetDragEnabled(pic1(), 5);
  EXPECT_EQ(PropOf(pic1(), Prop::DragEnabled), 1);
  EXPECT_EQ(VisibleGrabBoxes(pic1()), 0);
}

// Leaves the text and the flag as they came, so counting cannot influence whether an edit is
// applied.
struct AfterEditCounter : ClsEventsHandler {
  int after_edits = 0;
  void AfterEdit(HWND, HWND, std::string&, BOOL&) override { ++after_edits; }
};

TEST_F(AttachTest, DetachingClosesAnOpenEditorWithoutApplyingIt) {
  auto events = std::make_shared<ClsEvents>();
  AfterEditCounter counter;
  events->Connect(&counter);
  ASSERT_EQ(AttachContainer(form().pic1, -1, std::nullopt, -1, events), -1);
  BeginEdit(pic1(), button());
  const HWND editor = State().EditorHwnd;
  ASSERT_TRUE(IsWindow(editor));
  // Differs from the caption, so an edit applied by mistake would show in the button's text as
  // well as in the event count.
  SetWindowTextA(editor, "typed");
  DetachContainer(form().pic1);
  EXPECT_FALSE(IsWindow(editor));
  EXPECT_EQ(State().EditorHwnd, nullptr);
  EXPECT_EQ(counter.after_edits, 0);
  EXPECT_EQ(m_API::GetWindowTextString(button()), "Button");
}

// The engine's state holds a single editor handle for all containers, so a detach has to check
// whose editor is open before closing it.
TEST_F(AttachTest, DetachingAnotherContainerLeavesTheEditorOpen) {
  ASSERT_EQ(AttachContainer(form().pic1, -1, std::nullopt, -1), -1);
  ASSERT_EQ(AttachContainer(form().pic2, -1), -1);
  BeginEdit(pic1(), button());
  const HWND editor = State().EditorHwnd;
  ASSERT_TRUE(IsWindow(editor));
  DetachContainer(form().pic2);
  EXPECT_EQ(State().EditorHwnd, editor);
  EXPECT_TRUE(IsWindow(editor));
}

TEST_F(AttachTest, InvalidHandlesDoNothing) {
  // A handle that was valid once, which gets past a mere check for null.
  const HWND gone = CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 5, 5, pic1(), nullptr, nullptr, nullptr);
  DestroyWindow(gone);
  const Counters before = CountNow();
  DetachContainerHwnd(gone);
  DetachContainerHwnd(nullptr);
  SetDragEnabled(gone, 0);
  EXPECT_EQ(SubclassChild(gone, -1), std::optional<BOOL>(0));
  EXPECT_EQ(UnsubclassChild(gone), 0);
  UnsubclassChildren(gone);
  HideGrabBoxes(gone);
  PlaceGrabBoxes(gone, gone);
  // Creating and destroying boxes report success even here; that nothing was made shows only in
  // the counts.
  EXPECT_EQ(CreateGrabBoxes(gone), -1);
  EXPECT_EQ(DestroyGrabBoxes(gone), -1);
  EXPECT_EQ(State().ContainerList, "");
  EXPECT_EQ(CountNow(), before);
}

// Each round detaches pic1 by itself and pic2 through DetachAllContainers, so both ways out must
// return everything. The pitch goes 5, 6, 7, so the grid is never the same as in the round before.
TEST_F(AttachTest, CountersComeBackAfterAttachAndDetachCycles) {
  const Counters before = CountNow();
  auto events = std::make_shared<ClsEvents>();
  for (int cycle = 0; cycle < 3; ++cycle) {
    ASSERT_EQ(AttachContainer(form().pic1, -1, -1, -1, events), -1);
    ASSERT_EQ(AttachContainer(form().pic2, 0, std::nullopt, std::nullopt, events), -1);
    LONG pitch = 5 + cycle;
    SetGridSize(form().pic1, pitch);
    SetShowGrid(form().pic1, -1);
    SetShowGrid(form().pic2, -1);
    PlaceGrabBoxes(pic1(), button());
    // Dispatches the waiting messages while the grid and the boxes are up, so whatever is created
    // in handling them has to be given back too.
    Pump();
    DetachContainer(form().pic1);
    DetachAllContainers();
  }
  EXPECT_EQ(CountNow(), before);
}

}  // namespace
}  // namespace engine_test
