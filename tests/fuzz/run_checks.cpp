/*
 * Compares the window tree, the engine's state and the host's counters with what a run should
 * leave, and adds a line to failures for each difference instead of stopping at the first.
 * startup_controls() and count_now() take their pictures beforehand, check_at_end() needs the
 * forms still loaded, and check_after_teardown() needs them gone.
 */
#include "run_checks.h"

#include <demo/forms/frm_test.h>
#include <engine/engine_state.h>
#include <forms/app.h>
#include <win32_host.h>

#include "window_lists.h"

namespace fuzz {

namespace {

// How often each window appears in the tree, top-level windows and all below them.
std::map<HWND, int> windows_in_tree() {
  std::map<HWND, int> counts;
  for (HWND window : top_level_windows()) {
    ++counts[window];
    // EnumChildWindows already goes down to grandchildren, so a sound tree counts each window
    // once; a higher count means it was reached in two ways.
    for (HWND below : windows_below(window)) ++counts[below];
  }
  return counts;
}

std::string handle_text(HWND window) { return std::to_string(reinterpret_cast<std::uintptr_t>(window)); }

void check_control(HWND window, const std::string& name, const std::map<HWND, int>& tree,
                   const std::vector<HWND>& form_windows, Failures& failures) {
  if (!IsWindow(window)) {
    failures.push_back(name + " (" + handle_text(window) + ") was destroyed");
    // The remaining tests would only report the same loss again.
    return;
  }
  const auto found = tree.find(window);
  const int times = found == tree.end() ? 0 : found->second;
  if (times != 1) failures.push_back(name + " lies " + std::to_string(times) + " times in the window tree");
  // Goes up the parent chain, while the tree was listed downwards, so links that disagree between
  // the two directions can show up.
  HWND root = GetAncestor(window, GA_ROOT);
  bool in_form = false;
  for (HWND form : form_windows) in_form = in_form || form == root;
  if (!in_form) failures.push_back(name + " lies outside every loaded form");
}

void check_controls_of(forms::Form& form, const std::map<HWND, int>& tree, const std::vector<HWND>& form_windows,
                       Failures& failures) {
  for (const auto& control : form.controls()) {
    if (control->hwnd()) check_control(control->hwnd(), control->name(), tree, form_windows, failures);
  }
}

}  // namespace

std::map<HWND, std::string> startup_controls(demo::FrmTest& form) {
  std::map<HWND, std::string> controls;
  for (const auto& control : form.controls()) {
    // Keyed by handle, so that a control whose window was destroyed is still noticed after the
    // form has let go of it.
    if (control->hwnd()) controls[control->hwnd()] = control->name();
  }
  return controls;
}

void check_at_end(demo::FrmTest& form, const std::map<HWND, std::string>& startup, const std::set<HWND>& destroyed,
                  Failures& failures) {
  // One listing serves all the checks, so nothing here may create, move or destroy a window in
  // between.
  const std::map<HWND, int> tree = windows_in_tree();
  std::vector<HWND> form_windows;
  for (const forms::Form* loaded : forms::loaded_forms()) form_windows.push_back(loaded->hwnd());
  for (const auto& [window, name] : startup) {
    if (!destroyed.count(window)) check_control(window, name, tree, form_windows, failures);
  }
  check_controls_of(form, tree, form_windows, failures);
  if (form.frm_test2().loaded()) check_controls_of(form.frm_test2(), tree, form_windows, failures);

  // With the button still held, a capture and a running drag are legitimate, so the rest is
  // checked only when it is up.
  if (GetKeyState(VK_LBUTTON) < 0) return;
  if (HWND capture = GetCapture()) failures.push_back("the mouse is still captured by " + handle_text(capture));
  const m_Tolvane::EngineState& engine = m_Tolvane::State();
  if (engine.Dragging) failures.push_back("a drag is still running");
  if (engine.EditorHwnd && IsWindow(engine.EditorHwnd)) {
    HWND container = GetParent(engine.EditorHwnd);
    if (!GetPropA(container, "PrevWndProc")) failures.push_back("the editor lies in a container no longer attached");
    HWND child = static_cast<HWND>(GetPropA(engine.EditorHwnd, "EditedHwnd"));
    // GetPropA gives null for a missing property and IsWindow turns null down, so an editor that
    // names no control is reported here as well.
    if (!IsWindow(child))
      failures.push_back("the editor's control has gone");
    else if (GetParent(child) != container)
      failures.push_back("the editor's control has left its container");
  }
}

Counters count_now() {
  // The order must follow the fields of Counters, because the values are filled in by position.
  return Counters{Win32HostCount(WIN32_COUNT_WINDOWS), Win32HostCount(WIN32_COUNT_GDI_OBJECTS),
                  Win32HostCount(WIN32_COUNT_PROPERTIES), Win32HostCount(WIN32_COUNT_DCS),
                  Win32HostCount(WIN32_COUNT_TIMERS)};
}

void check_after_teardown(const Counters& before, Failures& failures) {
  const Counters after = count_now();
  auto compare = [&failures](const char* what, int was, int is) {
    // A fall counts as much as a rise: 12 windows before and 11 after fails just like 12 and 14.
    if (was != is)
      failures.push_back(std::string(what) + ": " + std::to_string(is) + " after teardown, " + std::to_string(was) +
                         " before the run");
  };
  compare("windows", before.windows, after.windows);
  compare("GDI objects", before.gdi_objects, after.gdi_objects);
  compare("window properties", before.properties, after.properties);
  compare("device contexts", before.dcs, after.dcs);
  compare("timers", before.timers, after.timers);
  const m_Tolvane::EngineState& engine = m_Tolvane::State();
  if (engine.Dragging) failures.push_back("a drag survived the teardown");
  if (engine.EditorHwnd && IsWindow(engine.EditorHwnd)) failures.push_back("an editor survived the teardown");
  if (!engine.ContainerList.empty()) failures.push_back("containers are still listed after the teardown");
}

}  // namespace fuzz
