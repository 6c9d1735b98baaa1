// What forms, picture boxes and frames share as containers of controls: a
// window that is the parent of its controls, foreground and background
// colours, the font its controls take, and the windowless labels it draws.
#pragma once

#include <windows.h>

#include <vector>

namespace forms {

class Label;
class Object;

class Container {
 public:
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  virtual ~Container();

  // The window controls lie in; nullptr while the container has none.
  virtual HWND container_window() const = 0;
  // The form or control this container is.
  virtual Object& container_object() = 0;

  COLORREF fore_color() const { return fore_color_; }
  void set_fore_color(COLORREF color);
  COLORREF back_color() const { return back_color_; }
  void set_back_color(COLORREF color);
  // A solid brush of the background colour, owned by the container.
  HBRUSH background_brush();
  // The font of the container and the controls created in it (not owned).
  HFONT font() const;

  // The container whose window this is, or nullptr.
  static Container* from_window(HWND window);

 protected:
  Container();

  // The container's share of its window procedure: background, labels,
  // WM_CTLCOLOR*, and the notifications its child controls send it. Returns
  // true when it answered the message in result.
  bool handle_container_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
  // Fills the background; a class draws its own content on top, then calls
  // paint_labels.
  void paint_background(HDC dc, const RECT& area);
  void paint_labels(HDC dc);
  // Gives back the brush; called when the window goes.
  void release_resources();

 private:
  friend class Label;
  void add_label(Label& label);
  void remove_label(Label& label);

  COLORREF fore_color_;
  COLORREF back_color_;
  HBRUSH brush_ = nullptr;
  std::vector<Label*> labels_;  // in creation order: later ones are drawn on top
};

}  // namespace forms
