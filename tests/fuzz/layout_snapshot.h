// The arrangement of every control of the loaded forms: parent, place, size,
// text and rank among its siblings, read without sending a message that
// changes anything, and compared control by control.
#pragma once

#include <windows.h>

#include <engine/history/window_layout.h>

#include <map>
#include <string>

#include "run_checks.h"

namespace demo {
class FrmTest;
}

namespace fuzz {

struct ControlLayout {
  std::string name;
  m_Tolvane::WindowLayout layout;
};

using LayoutSnapshot = std::map<HWND, ControlLayout>;

LayoutSnapshot take_snapshot(demo::FrmTest& form);

// What to compare; a parent and a place always.
struct Compared {
  bool rank = true;
  bool text = true;
  // Text boxes take typing of their own, outside the history.
  bool text_of_edits = true;
};

// Each control of was that still exists and differs in now adds a failure
// that starts with what.
void compare_snapshots(const std::string& what, const LayoutSnapshot& was, const LayoutSnapshot& now,
                       const Compared& compared, Failures& failures);

}  // namespace fuzz
