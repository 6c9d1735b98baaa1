// A top-level form. A host form derives from Form, gives its settings to the
// constructor and creates its controls, in the order of its description, in
// create_controls(), which runs each time the form loads:
//
//   class FrmMain : public forms::Form {
//    public:
//     FrmMain() : Form({.caption = "Main", .width = 4800, .height = 3600}) {
//       on_load = [this] { ... };
//     }
//    protected:
//     void create_controls() override {
//       ok_ = &add<forms::CommandButton>("CmdOk", *this, {.caption = "OK", .left = 120, .top = 120});
//       ok_->on_click = [this] { unload(); };
//     }
//     forms::CommandButton* ok_ = nullptr;
//   };
//
// Left, Top, Width and Height of a form are those of its client area, in
// twips of the screen. Events: Load, QueryUnload, Unload, Click, DblClick,
// MouseDown, MouseUp, MouseMove, and ControlReturned.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <brisquel/forms/container.h>
#include <brisquel/forms/control.h>
#include <brisquel/forms/controls.h>
#include <brisquel/forms/object.h>

namespace forms {

enum class StartUpPosition {
  manual,           // at left and top
  windows_default,  // wherever the window manager places new windows
};

// Why a form is being unloaded, as QueryUnload receives it.
enum UnloadMode : int {
  unload_control_menu = 0,  // the user closed it (close button, system menu)
  unload_code = 1,          // Form::unload from code
  unload_app_windows = 2,   // the application is ending
};

struct FormSettings {
  std::string name{};  // "FrmMain"
  std::string caption{};
  int left = 0;  // client area, twips of the screen
  int top = 0;
  int width = 4800;
  int height = 3600;
  std::optional<COLORREF> fore_color{};  // default: the system's button text colour
  std::optional<COLORREF> back_color{};  // default: the system's button face colour
  StartUpPosition start_up_position = StartUpPosition::windows_default;
  bool min_button = true;
};

class Form : public Object, public Container {
 public:
  explicit Form(FormSettings settings = {});
  // Destroys the window without raising events.
  ~Form() override;

  ObjectType type() const override { return ObjectType::form; }
  HWND hwnd() const { return hwnd_; }
  HWND container_window() const override { return hwnd_; }
  Object& container_object() override { return *this; }
  Container* as_container() override { return this; }

  bool loaded() const { return hwnd_ != nullptr; }
  // Creates the window (hidden), the controls and raises Load. Nothing when
  // already loaded.
  void load();
  // Loads if needed, then shows the form modeless and activates it.
  void show();
  void hide();
  // QueryUnload(cancel, mode), then Unload(cancel), then the window and the
  // controls go. Returns false when a handler cancelled. Safe to call twice
  // and from inside the form's own handlers: the control objects stay alive
  // until the handler that is running returns.
  bool unload(int mode = unload_code);

  std::string caption() const;
  void set_caption(std::string_view caption);
  int left() const;
  int top() const;
  int width() const;
  int height() const;
  void set_left(int twips);
  void set_top(int twips);
  void set_width(int twips);
  void set_height(int twips);
  void move(int left, std::optional<int> top = std::nullopt, std::optional<int> width = std::nullopt,
            std::optional<int> height = std::nullopt);
  bool visible() const;
  // Visible = true shows (loading if needed), false hides.
  void set_visible(bool visible);

  Controls& controls() { return controls_; }
  const Controls& controls() const { return controls_; }

  // Creates a control of class T in container (this form, or a picture box or
  // frame of it) and gives it to the form, which owns it.
  template <class T>
  T& add(std::string name, Container& container, const ControlSettings& settings = {}) {
    auto control = std::make_unique<T>();
    T& created = *control;
    controls_.adopt(std::move(control), std::move(name), container, settings);
    return created;
  }

  std::function<void()> on_load;
  std::function<void(int& cancel, int unload_mode)> on_query_unload;
  std::function<void(int& cancel)> on_unload;
  // Another form that closed held this control of ours; it has gone back to
  // the container of this form it came from, at the place it had there.
  std::function<void(Control& control)> on_control_returned;

  // The window class of every form.
  static constexpr const char* window_class = "BrisquelForm";

 protected:
  // Creates the controls of the form's description, in order. Runs on every
  // load, before Load.
  virtual void create_controls() {}

  bool read_property(std::string_view name, Value& out) const override;
  bool write_property(std::string_view name, const Value& value) override;

 private:
  friend LRESULT CALLBACK form_window_proc(HWND, UINT, WPARAM, LPARAM);
  LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);
  void create_window();
  // Moves and sizes the window so that its client area is client (screen pixels).
  void set_client_rect(const RECT& client);
  RECT client_rect_pixels() const;
  // Sends the controls of other forms that lie in this one back home, so
  // that destroying this form's windows destroys none of theirs.
  void give_back_controls();
  void destroy_window();
  void window_gone();

  FormSettings settings_;
  HWND hwnd_ = nullptr;
  Controls controls_;
  bool unloading_ = false;
  bool closing_ = false;  // being destroyed: no more events
  ClickTracker clicks_;
};

LRESULT CALLBACK form_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace forms
