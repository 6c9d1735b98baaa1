// Closing the main form after using everything: the sample form goes first,
// every window procedure is given back, and no window or GDI object is left.
#include <gtest/gtest.h>

#include "demo_fixture.h"
#include "engine/attaching/window_procs.h"
#include "win32_host.h"

namespace demo_test {
namespace {

using Closing = DemoTest;

bool engine_procedure(HWND window) {
  auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
  return procedure == m_Tolvane::ContainerWndProc || procedure == m_Tolvane::ChildWndProc;
}

TEST_F(Closing, GivesBackEveryProcedureWindowAndGdiObject) {
  // What the process holds with the forms gone: measured on a second form
  // object loaded and unloaded once, so that lasting caches are counted.
  form().unload();
  pump();
  int windows = Win32HostCount(WIN32_COUNT_WINDOWS);
  int gdi = Win32HostCount(WIN32_COUNT_GDI_OBJECTS);
  int dcs = Win32HostCount(WIN32_COUNT_DCS);
  form_ = std::make_unique<demo::FrmTest>();
  form().show();
  pump();

  // Use everything that takes resources: a drag, an edit, added controls,
  // a re-attach and the sample form.
  HWND check = window("Check1");
  drag(centre(check), offset(centre(check), 24, 16));
  pause();
  dblclick(centre(window("Text1")));
  type("x");
  pause();
  click(centre(window("Command3")));
  pause();
  click(centre(window("Command5")));
  pause();
  click(centre(window("Command4")));
  pause();
  ASSERT_TRUE(form().frm_test2().loaded());

  std::vector<HWND> all{form().hwnd()};
  for (HWND w : descendants(form().hwnd())) all.push_back(w);
  bool sample_loaded_at_close = true;
  bool checked = false;
  auto close = form().on_query_unload;
  form().on_query_unload = [&](int& cancel, int mode) {
    close(cancel, mode);
    checked = true;
    sample_loaded_at_close = form().frm_test2().loaded();
    for (HWND w : all) {
      if (!IsWindow(w)) continue;
      EXPECT_EQ(GetPropA(w, "PrevWndProc"), nullptr) << w;
      EXPECT_FALSE(engine_procedure(w)) << w;
    }
  };
  click(close_button_point(form().hwnd()));
  pump();

  EXPECT_TRUE(checked);
  EXPECT_FALSE(sample_loaded_at_close) << "the sample form is unloaded first";
  EXPECT_FALSE(form().loaded());
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), windows);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_GDI_OBJECTS), gdi);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_DCS), dcs);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_TIMERS), 0);
}

}  // namespace
}  // namespace demo_test
