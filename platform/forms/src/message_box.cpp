#include <string>
#include <vector>

#include "forms/app.h"
#include "forms/form.h"

namespace forms {

namespace {

HWND main_form_window() {
  for (const Form* form : loaded_forms()) {
    if (form->hwnd()) return form->hwnd();
  }
  return nullptr;
}

// Disables the loaded forms other than the owner (MessageBoxA disables that
// one itself and enables it again before the box goes, so that the activation
// returns to it) and enables afterwards exactly those it disabled.
class OtherFormsDisabled {
 public:
  explicit OtherFormsDisabled(HWND owner) {
    for (const Form* form : loaded_forms()) {
      HWND window = form->hwnd();
      if (window && window != owner && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        disabled_.push_back(window);
      }
    }
  }
  ~OtherFormsDisabled() {
    for (HWND window : disabled_) {
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
  }
  OtherFormsDisabled(const OtherFormsDisabled&) = delete;
  OtherFormsDisabled& operator=(const OtherFormsDisabled&) = delete;

 private:
  std::vector<HWND> disabled_;
};

int show_box(HWND owner, std::string_view prompt, UINT style, std::string_view title) {
  const std::string text(prompt);
  const std::string caption(title.empty() ? std::string_view(app_title()) : title);
  OtherFormsDisabled others(owner);
  return MessageBoxA(owner, text.c_str(), caption.c_str(), style);
}

}  // namespace

int msg_box(std::string_view prompt, UINT style, std::string_view title) {
  return show_box(main_form_window(), prompt, style, title);
}

int msg_box(const Form& asking, std::string_view prompt, UINT style, std::string_view title) {
  return show_box(asking.loaded() ? asking.hwnd() : main_form_window(), prompt, style, title);
}

}  // namespace forms
