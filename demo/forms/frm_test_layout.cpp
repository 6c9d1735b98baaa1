// The controls of the main form in the order of its description, which is
// also their creation order, and the handlers wired to them.
#include <engine/engine.h>
#include <forms/check_box.h>
#include <forms/command_button.h>
#include <forms/dir_list_box.h>
#include <forms/frame.h>
#include <forms/label.h>
#include <forms/list_box.h>
#include <forms/option_button.h>
#include <forms/picture_box.h>
#include <forms/text_box.h>
#include <forms/vscroll_bar.h>
#include <winapi/host_bool.h>

#include "demo/forms/frm_test.h"
#include "demo/forms/picture1_icon.h"
#include "demo/forms/selection_menu.h"

namespace demo {

using forms::CommandButton;

void FrmTest::create_controls() {
  add<CommandButton>("Command5", *this, {.caption = "Command5", .left = 6600, .top = 3960, .width = 615, .height = 615})
      .on_click = [this] { attach_container2(); };
  add<CommandButton>("Command3", *this, {.caption = "Command3", .left = 5040, .top = 4320, .width = 1335, .height = 375})
      .on_click = [this] { add_control(); };
  add<CommandButton>("CMdMove", *this, {.caption = "MoveControl", .left = 5040, .top = 3780, .width = 1335, .height = 375})
      .on_click = [this] {
    Dir1->set_left(400);
    Dir1->set_width(800);
  };
  add<CommandButton>("Command4", *this,
                     {.caption = "Form container sample", .left = 7320, .top = 3870, .width = 1515, .height = 675})
      .on_click = [this] { frm_test2_.show(); };
  add<CommandButton>("CmdUpdate", *this, {.caption = "Update", .left = 3780, .top = 4050, .width = 945, .height = 345})
      .on_click = [this] { update_grid(); };
  TxtGrid = &add<forms::TextBox>("TxtGrid", *this, {.caption = "8", .left = 3120, .top = 4050, .width = 585, .height = 315});
  TxtGrid->on_key_press = [this](int& key_ascii) {
    if (key_ascii == 13) update_grid();
  };
  add<CommandButton>("CmdShowGrid", *this, {.caption = "Show grid", .left = 120, .top = 4260, .width = 1395, .height = 405})
      .on_click = [this] { m_Tolvane::SetShowGrid(PicContainer, m_API::HostTrue); };
  add<CommandButton>("CmdHideGrid", *this, {.caption = "Hide grid", .left = 1590, .top = 4260, .width = 1395, .height = 405})
      .on_click = [this] { m_Tolvane::SetShowGrid(PicContainer, m_API::HostFalse); };

  PicContainer2 = &add<forms::PictureBox>(
      "PicContainer2", *this, {.left = 4800, .top = 360, .width = 3945, .height = 3345, .fore_color = RGB(0, 0, 0)});
  add<CommandButton>("Command2", *PicContainer2,
                     {.caption = "Command2", .left = 2340, .top = 510, .width = 1275, .height = 465});
  add<forms::TextBox>("Text2", *PicContainer2,
                      {.caption = "Text2",
                       .left = 300,
                       .top = 510,
                       .width = 1905,
                       .height = 1335,
                       .multi_line = true,
                       .scroll_bars = forms::ScrollBars::vertical});

  auto& frame2 = add<forms::Frame>(
      "Frame2", *this,
      {.caption = "WARNING", .left = 90, .top = 7140, .width = 8715, .height = 525, .fore_color = RGB(255, 0, 0)});
  add<forms::Label>("Label1", frame2,
                    {.caption = "This program use subclassing, so... DO NOT PRESS THE STOP BUTTON!!!!",
                     .left = 180,
                     .top = 210,
                     .width = 5490,
                     .height = 195,
                     .auto_size = true});
  LstEvents = &add<forms::ListBox>("LstEvents", *this,
                                   {.left = 90, .top = 5070, .width = 8715, .height = 1980, .integral_height = false});
  add<CommandButton>("CmdDisable", *this,
                     {.caption = "Disable Drag", .left = 1590, .top = 3780, .width = 1395, .height = 405})
      .on_click = [this] { m_Tolvane::SetDragEnabled(PicContainer->hwnd(), m_API::HostFalse); };
  add<CommandButton>("CmdEnable", *this,
                     {.caption = "Enable Drag", .left = 120, .top = 3780, .width = 1395, .height = 405})
      .on_click = [this] { m_Tolvane::SetDragEnabled(PicContainer->hwnd(), m_API::HostTrue); };

  PicContainer = &add<forms::PictureBox>("PicContainer", *this,
                                         {.left = 120,
                                          .top = 330,
                                          .width = 4635,
                                          .height = 3345,
                                          .fore_color = RGB(0, 0, 0),
                                          .fill_color = RGB(0, 255, 0)});
  // The engine sees a press before the container's own events do.
  PicContainer->on_mouse_down = [this](const forms::MouseEvent&) {
    press_is_drag_ = press_started_drag_;
    press_started_drag_ = false;
  };
  PicContainer->on_mouse_up = [this](const forms::MouseEvent& event) {
    press_started_drag_ = false;
    if (event.button == 2) ShowSelectionMenuAtCursor(PicContainer->hwnd());
  };
  // A key's move or size is a drag with no press to follow it.
  PicContainer->on_key_down = [this](int, int) { press_started_drag_ = false; };
  PicContainer->on_click = [this] {
    if (!press_is_drag_) show_d_message();
  };
  auto& picture2 = add<forms::PictureBox>("Picture2", *PicContainer, {.left = 3360, .top = 2280, .width = 855, .height = 315});
  add<forms::Label>("Label2", picture2, {.caption = "Label2", .left = 0, .top = 0, .width = 735, .height = 255});
  add<forms::PictureBox>("Picture1", *PicContainer,
                         {.left = 2580,
                          .top = 2340,
                          .width = 480,
                          .height = 480,
                          .auto_size = true,
                          .border_style = forms::BorderStyle::none,
                          .picture = picture1_icon()});
  Dir1 = &add<forms::DirListBox>("Dir1", *PicContainer, {.left = 210, .top = 1920, .width = 1815, .height = 1215});
  add<forms::VScrollBar>("VScroll1", *PicContainer, {.left = 2850, .top = 90, .width = 255, .height = 1185});
  add<forms::OptionButton>("Option1", *PicContainer,
                           {.caption = "Option1", .left = 2520, .top = 1500, .width = 1305, .height = 375});
  add<forms::TextBox>("Text1", *PicContainer, {.caption = "Text1", .left = 240, .top = 1350, .width = 2055, .height = 435})
      .on_click = [this] { show_d_message(); };
  add<forms::CheckBox>("Check1", *PicContainer, {.caption = "Check1", .left = 270, .top = 930, .width = 1095, .height = 255});
  add<forms::Frame>("Frame1", *PicContainer, {.caption = "Frame1", .left = 1260, .top = 240, .width = 1185, .height = 585});
  Command1 = &add<CommandButton>("Command1", *PicContainer,
                                 {.caption = "Drag Disabled", .left = 150, .top = 180, .width = 975, .height = 615});

  add<forms::Label>("LblLabel", *this,
                    {.caption = "Grid size :", .left = 3120, .top = 3780, .width = 690, .height = 195, .index = 2, .auto_size = true});
  add<forms::Label>("Label3", *this,
                    {.caption = "Container 1 (Events) :", .left = 120, .top = 4830, .width = 1530, .height = 195, .auto_size = true});
  add<forms::Label>("LblLabel", *this,
                    {.caption = "Container 2 :", .left = 4890, .top = 60, .width = 900, .height = 195, .index = 1, .auto_size = true});
  add<forms::Label>("LblLabel", *this,
                    {.caption = "Container 1 :", .left = 150, .top = 60, .width = 900, .height = 195, .index = 0, .auto_size = true});
}

}  // namespace demo
