#include "demo/forms/frm_test2.h"

#include "demo/forms/selection_menu.h"

#include <engine/engine.h>
#include <forms/check_box.h>
#include <forms/command_button.h>
#include <forms/dir_list_box.h>
#include <forms/list_box.h>
#include <winapi/host_bool.h>

namespace demo {

using m_API::HostTrue;

FrmTest2::FrmTest2()
    : Form({.name = "FrmTest2",
            .caption = "Form1",
            .left = kFrmTest2Left,
            .top = kFrmTest2Top,
            .width = 5295,
            .height = 3855,
            .fore_color = RGB(0, 0, 255),
            .start_up_position = forms::StartUpPosition::manual}) {
  on_load = [this] {
    m_Tolvane::SetShowGrid(this, HostTrue);
    m_Tolvane::SetSnapToGrid(this, HostTrue);
    m_Tolvane::AttachContainer(this, HostTrue, HostTrue, std::nullopt, drag_events_);
    m_Tolvane::SetKeyboardLayout(hwnd(), HostTrue);
    m_Tolvane::SetAlignmentGuides(hwnd(), HostTrue);
    m_Tolvane::SetMultiSelect(hwnd(), HostTrue);
  };
  on_mouse_up = [this](const forms::MouseEvent& event) {
    if (event.button == 2) ShowSelectionMenuAtCursor(hwnd());
  };
  on_query_unload = [this](int&, int) { m_Tolvane::DetachContainer(this); };
}

void FrmTest2::create_controls() {
  add<forms::ListBox>("List1", *this, {.left = 2490, .top = 1170, .width = 1545, .height = 1035});
  add<forms::CheckBox>("Check1", *this, {.caption = "Check1", .left = 3030, .top = 480, .width = 1845, .height = 375});
  add<forms::DirListBox>("Dir1", *this, {.left = 180, .top = 1770, .width = 2055, .height = 1890});
  add<forms::CommandButton>("Command1", *this,
                            {.caption = "Command1", .left = 270, .top = 570, .width = 1275, .height = 915});
}

}  // namespace demo
