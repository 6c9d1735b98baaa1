// "PrevWndProc" marks a subclassed window without holding the procedure the
// engine forwards to: whatever other code writes there, the engine calls only
// the procedure it saved itself, or DefWindowProcA.
#include <gtest/gtest.h>

#include "container_form.h"
#include "engine/engine.h"
#include "engine/properties.h"
#include "engine_probe.h"
#include "message_log.h"

namespace engine_test {
namespace {

using namespace m_Tolvane;

int forged_calls = 0;

LRESULT CALLBACK ForgedProc(HWND, UINT, WPARAM, LPARAM) {
  ++forged_calls;
  return 0;
}

class SavedProcedureTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    forged_calls = 0;
    log.Watch(pic1());
    log.Watch(button());
    ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
    log.Clear();
  }

  MessageLog log;
};

TEST_F(SavedProcedureTest, AnAddressWrittenOverThePropertyIsNeverCalled) {
  for (const HWND window : {pic1(), button()}) {
    SCOPED_TRACE(window == pic1() ? "container" : "child");
    const LONG_PTR token = PropOf(window, Prop::PrevWndProc);
    ASSERT_NE(token, 0);
    SetPropA(window, Prop::PrevWndProc, reinterpret_cast<HANDLE>(ForgedProc));
    SendMessageA(window, WM_USER, 0, 0);
    SendMessageA(window, WM_NCHITTEST, 0, 0);
    EXPECT_EQ(forged_calls, 0);
    EXPECT_FALSE(log.Saw(window, WM_USER));
    SetPropA(window, Prop::PrevWndProc, reinterpret_cast<HANDLE>(token));
    SendMessageA(window, WM_USER, 0, 0);
    EXPECT_TRUE(log.Saw(window, WM_USER));
    log.Clear();
  }
}

TEST_F(SavedProcedureTest, AStaleValueFromAnEarlierAttachForwardsNowhere) {
  const LONG_PTR earlier = PropOf(pic1(), Prop::PrevWndProc);
  DetachContainer(form().pic1);
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  EXPECT_NE(PropOf(pic1(), Prop::PrevWndProc), earlier);
  const LONG_PTR current = PropOf(pic1(), Prop::PrevWndProc);
  SetPropA(pic1(), Prop::PrevWndProc, reinterpret_cast<HANDLE>(earlier));
  SendMessageA(pic1(), WM_USER, 0, 0);
  EXPECT_FALSE(log.Saw(pic1(), WM_USER));
  SetPropA(pic1(), Prop::PrevWndProc, reinterpret_cast<HANDLE>(current));
}

// Detaching gives each window the procedure saved for it, never the value
// found in its property.
TEST_F(SavedProcedureTest, DetachingOverAForgedValuePutsTheSavedProcedureBack) {
  DetachContainer(form().pic1);
  const WNDPROC own = ProcOf(button());
  const Counters before = CountNow();
  ASSERT_EQ(AttachContainer(form().pic1, -1), -1);
  SetPropA(button(), Prop::PrevWndProc, reinterpret_cast<HANDLE>(ForgedProc));
  DetachContainer(form().pic1);
  EXPECT_EQ(ProcOf(button()), own);
  EXPECT_EQ(PropOf(button(), Prop::PrevWndProc), 0);
  SendMessageA(button(), WM_USER, 0, 0);
  EXPECT_EQ(forged_calls, 0);
  EXPECT_EQ(CountNow(), before);
}

}  // namespace
}  // namespace engine_test
