// Plain Win32 windows made containers through their host objects: refusals
// that change nothing, the type test, and drags, drops and edits driven by
// real input between two plain containers.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "engine/attaching/window_procs.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine_probe.h"
#include "support/input.h"
#include "win32_host.h"
#include "winapi/handle_value.h"
#include "winapi/window_host.h"

namespace engine_test {
namespace {

using namespace m_Tolvane;

// Edges in the parent's client pixels: each panel is 200 by 180 with a gap of 20 between them, and
// the button is 80 by 30, the size the drop test expects to find again.
constexpr RECT kPanel1{10, 10, 210, 190};
constexpr RECT kPanel2{230, 10, 430, 190};
constexpr RECT kPanelButton{20, 20, 100, 50};

// Takes a rectangle of edges and turns it into the width and height that CreateWindowExA wants.
// WS_VISIBLE is added here because mouse input does not reach a hidden window.
HWND Create(const char* cls, const char* text, DWORD style, const RECT& r, HWND parent) {
  return CreateWindowExA(0, cls, text, style | WS_VISIBLE, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                         nullptr, nullptr, nullptr);
}

// A plain top-level window, away from the fixture's form, holding two bordered
// panels with a button each.
class WindowHostTest : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    WNDCLASSA wc{};
    // Without this style a window gets no double-click messages, only a second press.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "PlainHostWindow";
    ASSERT_NE(RegisterClassA(&wc), 0);
    window = Create("PlainHostWindow", "Plain", WS_OVERLAPPEDWINDOW, RECT{480, 20, 940, 260}, nullptr);
    panel1 = Create("PlainHostWindow", "", WS_CHILD | WS_BORDER, kPanel1, window);
    panel2 = Create("PlainHostWindow", "", WS_CHILD | WS_BORDER, kPanel2, window);
    button1 = Create("BUTTON", "One", WS_CHILD, kPanelButton, panel1);
    edit2 = Create("EDIT", "Two", WS_CHILD | WS_BORDER, kPanelButton, panel2);
    Pump();
  }

  // Containers are detached first, while their host objects are still held. Destroying the
  // top-level window then takes the panels and their controls with it.
  void TearDown() override {
    DetachAllContainers();
    hosts.clear();
    DestroyWindow(window);
    DragTest::TearDown();
  }

  // The fixture keeps the object and the caller gets a plain pointer, good until hosts is cleared.
  // Later additions to the vector move only the owners, not the objects, so earlier pointers hold.
  // A refusal marks the test failed with its reason and returns null.
  m_API::WindowHost* Host(HWND h) {
    std::string error;
    hosts.push_back(m_API::MakeWindowHost(h, error));
    EXPECT_NE(hosts.back(), nullptr) << error;
    return hosts.back().get();
  }

  // AttachContainer answers -1 for success and 0 for a refusal. The ASSERT leaves only this
  // helper, so a test goes on after a failed attach.
  void AttachPanel(HWND panel, EventRecorder& recorder) {
    auto events = std::make_shared<ClsEvents>();
    events->Connect(&recorder);
    ASSERT_EQ(AttachContainer(Host(panel), -1, -1, -1, events), -1);
    events_.push_back(events);
  }

  HWND window = nullptr, panel1 = nullptr, panel2 = nullptr, button1 = nullptr, edit2 = nullptr;
  std::vector<std::unique_ptr<m_API::WindowHost>> hosts;
  std::vector<std::shared_ptr<ClsEvents>> events_;
};

TEST_F(WindowHostTest, RefusesWhatIsNotAWindowChangingNothing) {
  const HWND gone = Create("BUTTON", "", WS_CHILD, kPanelButton, panel1);
  DestroyWindow(gone);
  // Taken after the extra button has come and gone, so the comparison below sees only what the
  // refused calls did.
  const Counters before = CountNow();
  const int properties = Win32HostCount(WIN32_COUNT_PROPERTIES);
  // Null, the handle of a destroyed window, and a made-up number.
  for (const HWND bad : {HWND{}, gone, m_API::HandleFromValue(0x7654321)}) {
    std::string error;
    EXPECT_EQ(m_API::MakeWindowHost(bad, error), nullptr);
    EXPECT_EQ(error, std::to_string(m_API::HandleValue(bad)) + " is not a window");
    EXPECT_EQ(m_API::HostObjectOfWindow(bad), nullptr);
  }
  EXPECT_EQ(CountNow(), before);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_PROPERTIES), properties);
}

TEST_F(WindowHostTest, RefusesAWindowThatAlreadyHasAHostObject) {
  EventRecorder recorder;
  AttachPanel(panel1, recorder);
  // Read after the attach, so a second host that replaced the window procedure or touched the list
  // would show.
  const std::string list = State().ContainerList;
  const int properties = Win32HostCount(WIN32_COUNT_PROPERTIES);
  std::string error;
  EXPECT_EQ(m_API::MakeWindowHost(panel1, error), nullptr);
  EXPECT_EQ(error, "window " + std::to_string(m_API::HandleValue(panel1)) + " already has a host object");
  EXPECT_EQ(m_API::HostObjectOfWindow(panel1), hosts.front().get());
  EXPECT_EQ(ProcOf(panel1), ContainerWndProc);
  EXPECT_EQ(State().ContainerList, list);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_PROPERTIES), properties);

  // A window of the forms run time is refused for a different reason, and the lookup still finds
  // the form's own object.
  EXPECT_EQ(m_API::MakeWindowHost(pic1(), error), nullptr);
  EXPECT_EQ(error, "window " + std::to_string(m_API::HandleValue(pic1())) + " belongs to Pic1 of the forms run time");
  EXPECT_EQ(m_API::HostObjectOfWindow(pic1()), form().pic1);
}

TEST_F(WindowHostTest, ATopLevelWindowIsAFormAndAChildAPictureBox) {
  m_API::WindowHost* top = Host(window);
  m_API::WindowHost* child = Host(panel1);
  EXPECT_EQ(m_API::IsForm(top), -1);
  EXPECT_EQ(m_API::IsPictureBox(top), 0);
  EXPECT_EQ(m_API::IsForm(child), 0);
  EXPECT_EQ(m_API::IsPictureBox(child), -1);
  EXPECT_EQ(GetObjectHwnd(top), window);
  EXPECT_EQ(GetObjectHwnd(child), panel1);
  EXPECT_EQ(m_API::HostObjectOfWindow(panel1), child);
  EXPECT_EQ(AttachContainer(child, -1), -1);
  // Attaching also replaces the window procedure of the control inside, even with no events object
  // given.
  EXPECT_EQ(ProcOf(button1), ChildWndProc);
}

TEST_F(WindowHostTest, AGoneHostOrWindowIsNoneToTheEngine) {
  m_API::WindowHost* host = Host(panel2);
  hosts.clear();
  EXPECT_EQ(m_API::HostObjectOfWindow(panel2), nullptr);
  std::string error;
  EXPECT_NE(m_API::MakeWindowHost(panel2, error), nullptr) << "the window is free again";

  host = Host(panel1);
  const HANDLE mark = GetPropA(panel1, "BrisquelWindowHost");
  SetPropA(panel1, "BrisquelWindowHost", reinterpret_cast<HANDLE>(12345));
  EXPECT_EQ(m_API::HostObjectOfWindow(panel1), nullptr) << "a mark that is not the host's is no host";
  SetPropA(panel1, "BrisquelWindowHost", mark);
  EXPECT_EQ(m_API::HostObjectOfWindow(panel1), host);
  // The window goes first here and the host object stays in hosts, so the pointer is still good to
  // ask: it yields no window, and attaching it answers 0 and adds nothing to the list.
  DestroyWindow(panel1);
  EXPECT_EQ(GetObjectHwnd(host), nullptr);
  EXPECT_EQ(m_API::HostObjectOfWindow(panel1), nullptr);
  EXPECT_EQ(AttachContainer(host, -1), 0);
  EXPECT_EQ(State().ContainerList, "");
}

TEST_F(WindowHostTest, ARealDragDropsAButtonIntoTheOtherPlainContainer) {
  AttachPanel(panel1, rec1);
  AttachPanel(panel2, rec2);
  DragFromTo(CentreOf(button1), ScreenPoint(panel2, POINT{150, 130}));
  EXPECT_EQ(GetParent(button1), panel2);
  const std::vector<std::string> names = rec1.Names();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "BeginDrag");
  EXPECT_EQ(names.back(), "StopDrag");
  EXPECT_GT(rec1.Count("DragMove"), 0);
  // The source panel's recorder hears the drag begin and stop; the receiving panel's recorder
  // hears the drop.
  const HeardEvent drop = rec2.Last("ObjectDrop");
  EXPECT_EQ(drop.source, panel1);
  EXPECT_EQ(drop.container, panel2);
  EXPECT_EQ(drop.object, button1);
  const RECT place = PlaceOf(button1);
  EXPECT_EQ(place.right - place.left, 80);
  EXPECT_EQ(place.bottom - place.top, 30);
  EXPECT_EQ(PropOf(panel2, Prop::SelectedHwnd), reinterpret_cast<LONG_PTR>(button1));
}

TEST_F(WindowHostTest, ARealDoubleClickEditsAnEditsText) {
  AttachPanel(panel2, rec2);
  DoubleClickAt(CentreOf(edit2));
  ASSERT_EQ(rec2.Count("BeforeEdit"), 1);
  testing_support::type_text("Plain");
  Pump();
  // (150, 150) is clear of the edit, which ends at (100, 50), so the click lands on the panel's
  // background and applies the text. The typed word has replaced "Two" whole.
  ClickAt(ScreenPoint(panel2, POINT{150, 150}));
  EXPECT_EQ(rec2.Last("AfterEdit").text, "Plain");
  char text[16] = "";
  GetWindowTextA(edit2, text, sizeof text);
  EXPECT_STREQ(text, "Plain");
}

}  // namespace
}  // namespace engine_test
