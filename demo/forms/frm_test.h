// The main demo form: two picture boxes attached as drag containers, buttons
// for dragging, the grid and its pitch, outside controls added at run time,
// the form container sample, and a log of the engine's events.
#pragma once

#include <events/cls_events.h>
#include <forms/form.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/forms/drag_event_log.h"
#include "demo/forms/frm_test2.h"

namespace forms {
class CommandButton;
class DirListBox;
class ListBox;
class PictureBox;
class TextBox;
}  // namespace forms

namespace demo {

// The ProgID of the outside control that Command3 adds.
inline constexpr const char* kAddedControlProgId = "Ferndock.Wiblet";
// Twips between two added controls.
inline constexpr int kAddedControlGap = 120;

class FrmTest : public forms::Form {
 public:
  FrmTest();

  FrmTest2& frm_test2() { return frm_test2_; }
  // The event object of PicContainer while the form is loaded.
  const std::shared_ptr<ClsEvents>& drag_events() const { return DragEvents; }
  // An event object for PicContainer2 and the sample form, which the demo
  // attaches with none; PicContainer2 is attached again with it at once, the
  // sample form gets it when it next loads.
  void set_other_drag_events(const std::shared_ptr<ClsEvents>& events);

  // The containers whose arrangement the demo keeps: both picture boxes and,
  // while it is open, the sample form.
  std::vector<HWND> layout_containers() const;
  // Adds controls as Command3 does until count have been added or no more
  // can be, then, when it added any, attaches PicContainer2 again as Command5
  // does, so that they take part in dragging.
  void add_controls_until(int count);

  // Puts the time of day, " : " and text at the top of the event log.
  void LogEvent(std::string_view text);

 protected:
  void create_controls() override;

 private:
  void form_load();
  void form_query_unload();
  void update_grid();
  void add_control();
  // Adds one control; the warning Command3 shows when it cannot.
  std::optional<std::string> try_add_control();
  void attach_container2();
  void show_d_message();

  FrmTest2 frm_test2_;
  std::shared_ptr<ClsEvents> DragEvents;
  std::shared_ptr<ClsEvents> other_drag_events_;
  DragEventLog drag_event_log_;
  std::int16_t AddCount = 0;
  std::int16_t AddTop = 0;
  // Set once the next added control would lie below 32767 twips.
  bool container2_full_ = false;
  // A press that starts a drag in PicContainer reaches it too; its release
  // is the end of the drag, not a click on the container. A resize starts on
  // a grab box, and its release (the container has the capture) clears the flag.
  bool press_started_drag_ = false;
  bool press_is_drag_ = false;

  forms::PictureBox* PicContainer = nullptr;
  forms::PictureBox* PicContainer2 = nullptr;
  forms::CommandButton* Command1 = nullptr;
  forms::TextBox* TxtGrid = nullptr;
  forms::DirListBox* Dir1 = nullptr;
  forms::ListBox* LstEvents = nullptr;
};

}  // namespace demo
