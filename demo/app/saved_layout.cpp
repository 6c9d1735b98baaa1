#include "demo/app/saved_layout.h"

#include <layout/layout.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>

namespace demo {

namespace {

constexpr std::string_view kWibletKey = "FrmTest.Wiblet";
constexpr const char* kSampleFormKey = "FrmTest2";
// More than Command3 can ever add.
constexpr int kMostWiblets = std::numeric_limits<std::int16_t>::max();

void tell(std::ostream& errors, const std::string& path, const std::string& message) {
  errors << "brisquel: " << path << ": " << message << "\n";
}

// How many controls Command3 must add so that each Wiblet of the layout is there.
int wiblets_named(const m_Layout::Layout& layout) {
  // The result is the highest valid index plus one, not the number of matches: Wiblet0 and Wiblet4
  // alone give 5, because Command3 numbers its controls from 0 without gaps.
  int count = 0;
  for (const m_Layout::LayoutChild& child : layout.children) {
    if (!child.key.starts_with(kWibletKey)) continue;
    const std::string_view number = std::string_view(child.key).substr(kWibletKey.size());
    int index = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // The whole rest of the key must be a number: "FrmTest.Wiblet3" gives 3, while
    // "FrmTest.Wiblet3x" stops early and "FrmTest.Wiblet" has no digits, so both are passed over.
    // The upper bound keeps index + 1 within what the 16-bit AddCount can reach.
    if (error == std::errc{} && end == number.data() + number.size() && index >= 0 && index < kMostWiblets)
      count = std::max(count, index + 1);
  }
  return count;
}

bool names_container(const m_Layout::Layout& layout, const std::string& key) {
  return std::any_of(layout.containers.begin(), layout.containers.end(),
                     [&](const m_Layout::LayoutContainer& container) { return container.key == key; });
}

}  // namespace

bool restore_layout(FrmTest& form, const std::string& path, std::ostream& errors) {
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return true;
  m_Layout::LayoutError error;
  const std::optional<std::string> text = m_Layout::ReadLayoutFile(path, error);
  if (!text) {
    tell(errors, path, error.Message());
    return false;
  }
  // The whole file is checked first, so a refused one adds and opens nothing.
  const m_Layout::ReadResult read = m_Layout::ReadLayout(*text);
  const std::string to_come[] = {kSampleFormKey};
  const std::optional<m_Layout::LayoutError> refused =
      read.error ? read.error : m_Layout::CheckLayout(form.layout_containers(), *text, m_Layout::FormsControlKey, to_come);
  if (refused) {
    tell(errors, path, refused->Message());
    return false;
  }
  form.add_controls_until(wiblets_named(read.layout));
  if (names_container(read.layout, kSampleFormKey)) {
    form.frm_test2().show();
    form.show();  // the main form stays the active one, as at every start
  }
  const std::vector<HWND> containers = form.layout_containers();
  const m_Layout::RestoreResult restored = m_Layout::RestoreLayout(containers, *text, m_Layout::FormsControlKey);
  if (restored.error) {
    tell(errors, path, restored.error->Message());
    return false;
  }
  for (const m_Layout::LayoutNote& note : restored.notes) tell(errors, path, note.Message());
  return true;
}

bool save_layout(FrmTest& form, const std::string& path, std::ostream& errors) {
  const std::vector<HWND> containers = form.layout_containers();
  if (const auto error = m_Layout::SaveLayoutFile(path, containers, m_Layout::FormsControlKey)) {
    tell(errors, path, error->Message());
    return false;
  }
  return true;
}

}  // namespace demo
