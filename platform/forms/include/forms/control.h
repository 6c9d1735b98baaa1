// A control on a form. Places and sizes are in twips of the control's
// container (15 twips to a pixel at 96 dpi) and, for windowed controls, are
// read from and written to the window itself, so a control moved by other
// code (a drag, SetWindowPos, SetParent) reports where it really is.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include <brisquel/forms/control_settings.h>
#include <brisquel/forms/object.h>

namespace forms {

class Container;
class Form;

// What the left button went down on in a window (the window's object or a
// windowless control in it), so that the next release over it is a click,
// and what the last click was, so that a second press on it is a double-click.
struct ClickTracker {
  const Object* pressed = nullptr;
  const Object* clicked = nullptr;
};

class Control : public Object {
 public:
  ~Control() override;

  // -1 when the control is not in a control array.
  int index() const { return index_; }
  // The form whose description or Controls.Add created the control; it owns it.
  Form& form() const { return *form_; }
  // The container the control lies in: the object of its parent window (which
  // may have changed since creation), or for a windowless control the
  // container it was created in.
  Container* container() const;

  // nullptr for a windowless control (a label) and once the window is gone.
  HWND hwnd() const { return hwnd_; }
  bool windowless() const { return windowless_; }

  int left() const;
  int top() const;
  int width() const;
  int height() const;
  void set_left(int twips);
  void set_top(int twips);
  void set_width(int twips);
  void set_height(int twips);
  // Omitted arguments keep their current values.
  void move(int left, std::optional<int> top = std::nullopt, std::optional<int> width = std::nullopt,
            std::optional<int> height = std::nullopt);

  bool visible() const;
  void set_visible(bool visible);
  bool enabled() const;
  void set_enabled(bool enabled);

  // The caption, or a text box's text.
  virtual std::string text() const;
  virtual void set_text(std::string_view text);

  void set_focus();
  // Repaints the control now.
  void refresh();

 protected:
  Control() = default;

  // What a control is created with; passed to create().
  struct Creation {
    Form& form;
    Container& container;
    std::string name;
    const ControlSettings& settings;
  };
  // Builds the control: a windowed class calls create_window (or
  // adopt_window), a windowless one set_windowless.
  virtual void create(const Creation& creation) = 0;

  // Creates the control's window as a child of the container at the settings' place
  // (WS_CHILD | WS_CLIPSIBLINGS are added, WS_VISIBLE and WS_DISABLED follow
  // the settings) and hooks it up.
  HWND create_window(const Creation& creation, DWORD ex_style, const char* class_name, DWORD style);
  // Hooks up a window made elsewhere: remembers it, gives it the container's
  // font, and subclasses it so the run time sees its input.
  void adopt_window(HWND window);
  void set_windowless(Container& container);

  // Messages of the control's own window. The default raises KeyPress and
  // the mouse events around the window's previous procedure (for the run
  // time's own classes, DefWindowProcA, which answers their hit tests before
  // they come here).
  virtual LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT call_previous(UINT message, WPARAM wparam, LPARAM lparam);
  // True where Click and DblClick come from the mouse in the control's own
  // window rather than from notifications to its container.
  virtual bool clicks_by_mouse() const { return false; }
  // The name under which text() is a property ("Caption", "Text"), or nullptr.
  virtual const char* text_property() const { return nullptr; }

  // Notifications that reach the container about this control.
  virtual void handle_command(int notification) { (void)notification; }
  virtual void handle_scroll(int code, int position) { (void)code, (void)position; }

  bool read_property(std::string_view name, Value& out) const override;
  bool write_property(std::string_view name, const Value& value) override;
  std::string describe() const override;

  // Geometry of a windowless control, in pixels of its container.
  virtual RECT windowless_bounds() const { return RECT{}; }
  virtual void set_windowless_bounds(const RECT& bounds) { (void)bounds; }
  virtual bool windowless_visible() const { return true; }
  virtual void set_windowless_visible(bool visible) { (void)visible; }
  // Draws a windowless control; its container calls it on WM_PAINT.
  virtual void paint_windowless(HDC dc) const { (void)dc; }

 private:
  friend class Form;
  friend class Controls;
  friend class Container;
  friend LRESULT CALLBACK control_subclass_proc(HWND, UINT, WPARAM, LPARAM);

  LRESULT dispatch(UINT message, WPARAM wparam, LPARAM lparam);
  // Remembers the container the control lies in, and its place there, when
  // that container is of the control's own form.
  void note_home();
  // Whether the window lies directly in form or in one of form's controls.
  bool lies_in_form(const Form& form) const;
  // Puts the window back into the home container (the form itself when that
  // is gone) at its home place; false when there is no window to move.
  bool return_home();
  // Places the control; omitted values keep their current pixels.
  void place(std::optional<int> left, std::optional<int> top, std::optional<int> width, std::optional<int> height);
  RECT bounds_pixels() const;
  void set_bounds_pixels(const RECT& bounds);
  // Destroys the window and leaves the container: what unloading the form does.
  void release();
  void window_gone();

  Form* form_ = nullptr;
  Container* windowless_container_ = nullptr;
  int index_ = -1;
  HWND hwnd_ = nullptr;
  WNDPROC previous_proc_ = nullptr;
  bool windowless_ = false;
  bool windowless_enabled_ = true;
  bool closing_ = false;  // being destroyed: messages only go on to the previous procedure
  ClickTracker clicks_;
  HWND home_ = nullptr;
  RECT home_bounds_{};
};

LRESULT CALLBACK control_subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace forms
