/*
 * Reads the layout of the forms' control windows into a map keyed by window handle, and compares
 * two such maps taken at different moments. take_snapshot fills the map from the main form and,
 * once it is loaded, from the second one; compare_snapshots walks the earlier map and looks each
 * handle up in the later one. A control that appears only in the later map is therefore not
 * reported.
 */
#include "layout_snapshot.h"

#include <demo/forms/frm_test.h>
#include <winapi/window_strings.h>

namespace fuzz {

namespace {

void add_controls_of(forms::Form& form, const std::string& prefix, LayoutSnapshot& snapshot) {
  for (const auto& control : form.controls()) {
    HWND window = control->hwnd();
    // A control without a live window gets no entry, so a comparison passes over it.
    if (window && IsWindow(window)) snapshot[window] = {prefix + control->name(), m_Tolvane::ReadWindowLayout(window)};
  }
}

std::string rect_text(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

std::string parent_text(HWND parent) { return std::to_string(reinterpret_cast<std::uintptr_t>(parent)); }

}  // namespace

LayoutSnapshot take_snapshot(demo::FrmTest& form) {
  LayoutSnapshot snapshot;
  add_controls_of(form, "", snapshot);
  if (form.frm_test2().loaded()) add_controls_of(form.frm_test2(), "FrmTest2.", snapshot);
  return snapshot;
}

void compare_snapshots(const std::string& what, const LayoutSnapshot& was, const LayoutSnapshot& now,
                       const Compared& compared, Failures& failures) {
  for (const auto& [window, before] : was) {
    const auto found = now.find(window);
    // A window made again under a new handle counts as gone here.
    if (found == now.end()) continue;
    const m_Tolvane::WindowLayout& a = before.layout;
    const m_Tolvane::WindowLayout& b = found->second.layout;
    const std::string name = what + ": " + before.name;
    if (a.parent != b.parent)
      failures.push_back(name + " has parent " + parent_text(b.parent) + ", not " + parent_text(a.parent));
    if (!EqualRect(&a.place, &b.place))
      failures.push_back(name + " lies at " + rect_text(b.place) + ", not " + rect_text(a.place));
    if (compared.rank && a.above != b.above)
      failures.push_back(name + " has " + std::to_string(b.above) + " siblings above, not " + std::to_string(a.above));
    // With text_of_edits off, only windows of the class Edit are spared; a changed button caption
    // still fails.
    const bool edit = m_API::GetWindowClassName(window) == "Edit";
    if (compared.text && (compared.text_of_edits || !edit) && a.text != b.text)
      failures.push_back(name + " reads \"" + b.text.substr(0, 40) + "\", not \"" + a.text.substr(0, 40) + "\"");
  }
}

}  // namespace fuzz
