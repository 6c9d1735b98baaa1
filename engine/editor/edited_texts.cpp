#include "engine/editor/edited_texts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "winapi/host_bool.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

namespace {

// The class name tells a handle that names another window by now (Win32
// reuses them) from the one marked.
struct EditedWindow {
  HWND window = nullptr;
  std::string class_name;
};

std::vector<EditedWindow>& Edited() {
  static std::vector<EditedWindow> edited;
  return edited;
}

}  // namespace

BOOL TextWasEdited(HWND window) {
  if (!IsWindow(window)) return m_API::HostFalse;
  const std::string class_name = m_API::GetWindowClassName(window);
  return m_API::HostBool(std::any_of(Edited().begin(), Edited().end(), [&](const EditedWindow& edited) {
    return edited.window == window && edited.class_name == class_name;
  }));
}

void MarkTextEdited(HWND window) {
  if (!IsWindow(window)) return;
  std::vector<EditedWindow>& edited = Edited();
  // Windows destroyed while no container watched them go here.
  std::erase_if(edited, [&](const EditedWindow& entry) { return entry.window == window || !IsWindow(entry.window); });
  edited.push_back({window, m_API::GetWindowClassName(window)});
}

void ForgetEditedText(HWND window) {
  std::erase_if(Edited(), [&](const EditedWindow& entry) { return entry.window == window; });
}

}  // namespace m_Tolvane
