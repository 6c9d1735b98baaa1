#include "forms/app.h"

#include <algorithm>

#include "app_state.h"
#include "forms/form.h"
#include "press_dispatch.h"
#include "tab_order.h"

namespace forms {

namespace {

struct AppState {
  std::string title = "Brisquel";
  std::vector<Form*> loaded;
  int running = 0;  // nesting of run()
  KeyFilter key_filter = nullptr;
};

AppState& state() {
  static AppState app;
  return app;
}

}  // namespace

const std::string& app_title() { return state().title; }

void set_app_title(std::string title) { state().title = std::move(title); }

HINSTANCE app_instance() { return GetModuleHandleA(nullptr); }

const std::vector<Form*>& loaded_forms() { return state().loaded; }

void set_key_filter(KeyFilter filter) { state().key_filter = filter; }

void dispatch_message(const MSG& msg) {
  if (msg.message == WM_KEYDOWN && state().key_filter && state().key_filter(msg)) return;
  if (detail::move_focus_on_tab(msg)) return;
  const detail::PressDispatch press(msg);
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

int run(Form& startup) {
  AppState& app = state();
  ++app.running;
  startup.show();
  int code = 0;
  if (!app.loaded.empty()) {
    MSG msg;
    BOOL got;
    while ((got = GetMessageA(&msg, nullptr, 0, 0)) > 0) {
      dispatch_message(msg);
    }
    if (got == 0) code = static_cast<int>(msg.wParam);
  }
  --app.running;
  return code;
}

void do_events() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    dispatch_message(msg);
  }
}

namespace detail {

void form_loaded(Form& form) { state().loaded.push_back(&form); }

void form_unloaded(Form& form) {
  AppState& app = state();
  auto& loaded = app.loaded;
  const auto found = std::find(loaded.begin(), loaded.end(), &form);
  if (found == loaded.end()) return;
  loaded.erase(found);
  if (loaded.empty() && app.running > 0) PostQuitMessage(0);
}

}  // namespace detail

}  // namespace forms
