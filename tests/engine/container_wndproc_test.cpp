// What the container's procedure answers itself and what it passes on to the
// container's own procedure (a recording one put under it before attaching).
#include <gtest/gtest.h>

#include "container_form.h"
#include "engine/attaching/window_procs.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/properties.h"
#include "engine_probe.h"
#include "message_log.h"

namespace engine_test {
namespace {

using namespace m_Tolvane;

class ContainerProcTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    log.Watch(pic1());
    ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
    // Attaching may itself send messages to the container; clearing the log leaves only what each
    // test sends.
    log.Clear();
  }

  // WM_ERASEBKGND carries the DC to erase in wParam, so the message needs a real one, held until
  // the send returns.
  LRESULT EraseWithWindowDC() {
    const HDC dc = GetDC(pic1());
    const LRESULT result = SendMessageA(pic1(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    ReleaseDC(pic1(), dc);
    return result;
  }

  MessageLog log;
};

TEST_F(ContainerProcTest, PaintAndEraseFollowTheGridBrushAndShowGrid) {
  struct Case {
    bool brush, show;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  LONG pitch = 8;
  SetGridSize(form().pic1, pitch);
  // The handle is kept so the cases can take the property away and put it back while the brush
  // itself stays alive.
  const HANDLE brush = GetPropA(pic1(), Prop::GridBrush);
  ASSERT_NE(brush, nullptr);
  for (const Case& c : cases) {
    SetPropA(pic1(), Prop::GridBrush, c.brush ? brush : nullptr);
    SetPropA(pic1(), Prop::ShowGrid, reinterpret_cast<HANDLE>(c.show ? 1 : 0));
    log.Clear();
    const LRESULT erased = EraseWithWindowDC();
    // A paint sent by hand needs an update region. FALSE asks for no erasing, so this call gives
    // BeginPaint no reason to send a WM_ERASEBKGND of its own.
    InvalidateRect(pic1(), nullptr, FALSE);
    const LRESULT painted = SendMessageA(pic1(), WM_PAINT, 0, 0);
    // The engine paints only with both set. With a brush but ShowGrid at 0, for instance, both
    // messages must reach the container's own procedure.
    const bool grid = c.brush && c.show;
    EXPECT_EQ(log.Saw(pic1(), WM_ERASEBKGND), !grid) << c.brush << c.show;
    EXPECT_EQ(log.Saw(pic1(), WM_PAINT), !grid) << c.brush << c.show;
    if (grid) {
      // A nonzero answer tells Windows that the background has been erased; 0 from WM_PAINT means
      // it was handled.
      EXPECT_EQ(erased, -1);
      EXPECT_EQ(painted, 0);
      EXPECT_TRUE(log.Saw(pic1(), WM_CTLCOLORSTATIC)) << "the colour query goes to the container's own procedure";
    }
  }
  SetPropA(pic1(), Prop::GridBrush, brush);
}

TEST_F(ContainerProcTest, GridPaintLeavesNoUpdateRegion) {
  SetShowGrid(form().pic1, -1);
  InvalidateRect(pic1(), nullptr, TRUE);
  SendMessageA(pic1(), WM_PAINT, 0, 0);
  RECT update{};
  // Windows keeps producing WM_PAINT while an update region remains, so a grid paint that left one
  // would repeat without end.
  EXPECT_FALSE(GetUpdateRect(pic1(), &update, FALSE));
}

TEST_F(ContainerProcTest, CursorOutsideAResizeGoesToTheContainer) {
  ASSERT_EQ(State().SizeMode, 0);
  SendMessageA(pic1(), WM_SETCURSOR, reinterpret_cast<WPARAM>(pic1()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_TRUE(log.Saw(pic1(), WM_SETCURSOR));
}

TEST_F(ContainerProcTest, CursorDuringAResizeIsAnsweredByTheEngine) {
  // The engine state is global, so the mode is set by hand and put back to 0 before the checks,
  // leaving no resize behind for the teardown.
  State().SizeMode = 4;
  const LRESULT result =
      SendMessageA(pic1(), WM_SETCURSOR, reinterpret_cast<WPARAM>(pic1()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  State().SizeMode = 0;
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(log.Saw(pic1(), WM_SETCURSOR));
}

TEST_F(ContainerProcTest, EditorColoursAreAnsweredOnlyForTheEditor) {
  const HWND editor = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 50, 20, pic1(), nullptr, nullptr, nullptr);
  const HWND other = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 30, 50, 20, pic1(), nullptr, nullptr, nullptr);
  const HDC dc = GetDC(editor);
  // No editor is set yet, so the colour query of an ordinary edit control goes on to the
  // container.
  SendMessageA(pic1(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(other));
  EXPECT_TRUE(log.Saw(pic1(), WM_CTLCOLOREDIT));

  State().EditorHwnd = editor;
  log.Clear();
  const LRESULT brush =
      SendMessageA(pic1(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(editor));
  // Reset before the window is destroyed, so the state never holds the handle of a dead editor.
  State().EditorHwnd = nullptr;
  EXPECT_FALSE(log.Saw(pic1(), WM_CTLCOLOREDIT));
  EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(COLOR_WINDOW));
  ReleaseDC(editor, dc);
  DestroyWindow(editor);
  DestroyWindow(other);
}

TEST_F(ContainerProcTest, MouseMessagesOutsideADragChangeNothingAndGoOn) {
  // This is a copy, so the later comparison sees the values from before the messages. No press
  // comes first, so neither the move nor the release belongs to a drag.
  const EngineState before = State();
  SendMessageA(pic1(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  SendMessageA(pic1(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(log.Saw(pic1(), WM_MOUSEMOVE));
  EXPECT_TRUE(log.Saw(pic1(), WM_LBUTTONUP));
  EXPECT_EQ(State().Dragging, before.Dragging);
  EXPECT_EQ(State().CurObject, before.CurObject);
  EXPECT_EQ(State().TrackDC, before.TrackDC);
}

TEST_F(ContainerProcTest, PressesAndDoubleClicksGoOnAfterTheEngine) {
  // The point 5,250 is bare container, left of the controls that start at x 280. The four messages
  // follow the order Windows uses for a double-click: down, up, double-click, up.
  SendMessageA(pic1(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 250));
  SendMessageA(pic1(), WM_LBUTTONUP, 0, MAKELPARAM(5, 250));
  SendMessageA(pic1(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 250));
  SendMessageA(pic1(), WM_LBUTTONUP, 0, MAKELPARAM(5, 250));
  EXPECT_TRUE(log.Saw(pic1(), WM_LBUTTONDOWN));
  EXPECT_TRUE(log.Saw(pic1(), WM_LBUTTONDBLCLK));
}

TEST_F(ContainerProcTest, DestroyRestoresTheChildrenButKeepsTheListEntry) {
  // The windows and the list are noted before the message, to be compared with what it leaves.
  // Windows sends WM_DESTROY to a parent before its children, so the children have their own
  // procedures back by the time their turn comes.
  const std::vector<HWND> below = DescendantsOf(pic1());
  for (HWND w : below) ASSERT_EQ(ProcOf(w), ChildWndProc);
  const std::string list = State().ContainerList;
  log.Swallow(WM_DESTROY);  // the window stays, so what the engine did can be read
  SendMessageA(pic1(), WM_DESTROY, 0, 0);
  EXPECT_TRUE(log.Saw(pic1(), WM_DESTROY));
  for (HWND w : below) {
    EXPECT_NE(ProcOf(w), ChildWndProc);
    EXPECT_EQ(PropOf(w, Prop::PrevWndProc), 0);
  }
  // WM_DESTROY undoes only the children: the container keeps the engine's procedure and its list
  // entry at this stage.
  EXPECT_EQ(ProcOf(pic1()), ContainerWndProc);
  EXPECT_EQ(State().ContainerList, list);
}

TEST_F(ContainerProcTest, WithoutPrevWndProcEverythingGoesToDefWindowProc) {
  // The property holds the only link to the procedure below. Without it the press also skips the
  // recorder, although presses normally go on after the engine.
  const HANDLE previous = RemovePropA(pic1(), Prop::PrevWndProc);
  SendMessageA(pic1(), WM_USER, 0, 0);
  SendMessageA(pic1(), WM_LBUTTONDOWN, 0, 0);
  EXPECT_FALSE(log.Saw(pic1(), WM_USER));
  EXPECT_FALSE(log.Saw(pic1(), WM_LBUTTONDOWN));
  SetPropA(pic1(), Prop::PrevWndProc, previous);  // so the picture box hears of its own end
}

}  // namespace
}  // namespace engine_test
