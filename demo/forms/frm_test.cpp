#include "demo/forms/frm_test.h"

#include <engine/engine.h>
#include <forms/app.h>
#include <forms/command_button.h>
#include <forms/errors.h>
#include <forms/external_control.h>
#include <forms/list_box.h>
#include <forms/number.h>
#include <forms/picture_box.h>
#include <forms/text_box.h>
#include <forms/time_text.h>
#include <winapi/host_bool.h>

#include <limits>
#include <string>

namespace demo {

using m_API::HostFalse;
using m_API::HostTrue;

namespace {

constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();

void set_grid(forms::PictureBox* container) {
  LONG size = 8;
  m_Tolvane::SetGridSize(container, size);
  m_Tolvane::SetShowGrid(container, HostTrue);
  m_Tolvane::SetSnapToGrid(container, HostTrue);
}

void warn(const forms::Form& form, const std::string& text) { forms::msg_box(form, text, MB_OK | MB_ICONEXCLAMATION); }

}  // namespace

// The drag log gets two callbacks into the form: one writes a line, the other marks that a drag
// has begun, which the mouse handlers of PicContainer read. They and the handlers below hold this,
// so the form must stay at its address.
FrmTest::FrmTest()
    : Form({.name = "FrmTest",
            .caption = "Brisquel (Version 2.0)",
            .left = 60,
            .top = 345,
            .width = 8925,
            .height = 7785,
            .start_up_position = forms::StartUpPosition::manual}),
      drag_event_log_([this](const std::string& line) { LogEvent(line); }, [this] { press_started_drag_ = true; }) {
  on_load = [this] { form_load(); };
  on_query_unload = [this](int&, int) { form_query_unload(); };
  // A child of a container dropped into the form container sample comes back
  // when that form closes, which detached it; it drags in its container again.
  on_control_returned = [](forms::Control& control) { m_Tolvane::SubclassChild(control.hwnd(), HostTrue); };
}

void FrmTest::LogEvent(std::string_view text) {
  LstEvents->add_item(forms::time_of_day_text() + " : " + std::string(text), 0);
}

void FrmTest::form_load() {
  m_Tolvane::SetPropertyReadReuse(HostTrue);
  DragEvents = std::make_shared<ClsEvents>();
  DragEvents->Connect(&drag_event_log_);
  set_grid(PicContainer);
  set_grid(PicContainer2);
  m_Tolvane::AttachContainer(PicContainer, HostTrue, HostTrue, HostTrue, DragEvents);
  m_Tolvane::SetKeyboardLayout(PicContainer->hwnd(), HostTrue);
  m_Tolvane::SetAlignmentGuides(PicContainer->hwnd(), HostTrue);
  m_Tolvane::SetMultiSelect(PicContainer->hwnd(), HostTrue);
  m_Tolvane::AttachContainer(PicContainer2, HostTrue, HostTrue, std::nullopt, other_drag_events_);
  m_Tolvane::SubclassChild(Command1->hwnd(), HostFalse);
}

void FrmTest::form_query_unload() {
  // Goes first so that the sample form detaches itself and gives back controls dropped into it
  // while this form's containers are still attached.
  if (frm_test2_.loaded()) frm_test2_.unload();
  m_Tolvane::DetachAllContainers();
}

// The box shows the number as read, the engine keeps its own limited copy.
void FrmTest::update_grid() {
  LONG value = forms::round_to_int32(forms::val(TxtGrid->text()));
  LONG size = value;
  m_Tolvane::SetGridSize(PicContainer, size);
  TxtGrid->set_text(std::to_string(value));
}

void FrmTest::add_control() {
  if (std::optional<std::string> warning = try_add_control()) warn(*this, *warning);
}

// An empty result means success. The count and position change only after the control was created,
// so a failed call leaves both as they were and the next one tries the same name again.
std::optional<std::string> FrmTest::try_add_control() {
  if (AddCount == kInt16Max)
    return "Command3 has added " + std::to_string(kInt16Max) + " controls, as many as it can count; it adds no more.";
  if (container2_full_) {
    return "Container 2 has no room for another control: its top would pass " + std::to_string(kInt16Max) +
           " twips. No control was added.";
  }
  std::string name = "Wiblet" + std::to_string(AddCount);
  forms::ExternalControl* control = nullptr;
  try {
    control = &controls().add(kAddedControlProgId, name, *PicContainer2);
  } catch (const forms::ControlError&) {
    return std::string("The control \"") + kAddedControlProgId + "\" is not installed, so Command3 cannot add one.";
  }
  control->move(0, AddTop);
  control->set_visible(true);
  ++AddCount;
  // Computed as int so that it can pass the 16-bit limit before the test. From top 0, a control
  // 495 high puts the next at 0 + 495 + 120 = 615. When the sum is over 32767 the control just
  // added stays, and the flag turns down the next call.
  int next_top = AddTop + control->height() + kAddedControlGap;
  if (next_top > kInt16Max)
    container2_full_ = true;
  else
    AddTop = static_cast<std::int16_t>(next_top);
  return std::nullopt;
}

// The count is a total, not a number to add: with 2 added already, 5 adds three more and 2 does
// nothing. The container is attached again once after the loop, not for each control.
void FrmTest::add_controls_until(int count) {
  const int before = AddCount;
  while (AddCount < count) {
    if (try_add_control()) break;  // no room, or the control is not installed
  }
  if (AddCount > before) attach_container2();
}

std::vector<HWND> FrmTest::layout_containers() const {
  std::vector<HWND> containers{PicContainer->hwnd(), PicContainer2->hwnd()};
  if (frm_test2_.loaded()) containers.push_back(frm_test2_.hwnd());
  return containers;
}

void FrmTest::attach_container2() {
  m_Tolvane::DetachContainer(PicContainer2);
  set_grid(PicContainer2);
  m_Tolvane::AttachContainer(PicContainer2, HostTrue, HostTrue, std::nullopt, other_drag_events_);
  // The grid calls above redrew the container while it was detached, with its
  // own plain background; now the engine paints it, so the dots come back.
  PicContainer2->refresh();
}

void FrmTest::set_other_drag_events(const std::shared_ptr<ClsEvents>& events) {
  other_drag_events_ = events;
  frm_test2_.set_drag_events(events);
  if (loaded()) attach_container2();
}

void FrmTest::show_d_message() { forms::msg_box(*this, "D", MB_OK); }

}  // namespace demo
