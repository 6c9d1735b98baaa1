// What forms, picture boxes and frames share as containers of controls: a
// window that is the parent of its controls, foreground and background
// colours, the font its controls take, and the windowless labels it draws.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

#include <brisquel/forms/value.h>

namespace forms {

class Control;
class Object;
struct ClickTracker;

class Container {
 public:
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  virtual ~Container();

  // The window controls lie in; nullptr while the container has none.
  virtual HWND container_window() const = 0;
  // The form or control this container is.
  virtual Object& container_object() = 0;

  // The system's button text and face colours until set.
  COLORREF fore_color() const;
  void set_fore_color(COLORREF color);
  COLORREF back_color() const;
  void set_back_color(COLORREF color);
  // A solid brush of the background colour, owned by the container.
  HBRUSH background_brush();
  // The font of the container and the controls created in it (not owned).
  HFONT font() const;

  // The container whose window this is, or nullptr.
  static Container* from_window(HWND window);

  // The windowless control a mouse message at lparam is for, with its
  // bounds in client pixels: the one the left button went down on, else the
  // topmost visible and enabled one under the point; nullptr when the
  // message is the container's own.
  Control* windowless_at(LPARAM lparam, const ClickTracker& tracker, RECT& bounds) const;

 protected:
  Container();

  // The container's share of its window procedure: background, painting,
  // WM_CTLCOLOR*, and the notifications its child controls send it. Returns
  // true when it answered the message in result.
  bool handle_container_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
  // What a class draws on its background before the windowless controls.
  virtual void paint_content(HDC dc) { (void)dc; }
  // Gives back the brush; called when the window goes.
  void release_resources();

  bool read_colour_property(std::string_view name, Value& out) const;
  bool write_colour_property(std::string_view name, const Value& value);

 private:
  friend class Control;
  void add_windowless(Control& control);
  void remove_windowless(Control& control);
  void invalidate();

  std::optional<COLORREF> fore_color_;
  std::optional<COLORREF> back_color_;
  HBRUSH brush_ = nullptr;
  std::vector<Control*> windowless_;  // in creation order: later ones are drawn on top
};

}  // namespace forms
