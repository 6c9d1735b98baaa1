// Saved layouts: the arrangement the user gave the children of attached
// containers, written as text and read back. Each child at any depth below the
// containers is written with its parent, its place and size in the parent's
// client pixels, its rank in the parent's z-order and, where the in-place
// editor can change it (a direct child of a container attached with
// AllowEdit) or did change it, its text. Windows are named by a key that the host's function
// gives; a window whose key is empty is left out together with the windows
// below it. The format is in layout_text.h and the README.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <brisquel/layout/layout_text.h>

namespace m_Layout {

// The key of a window in a saved layout; empty: the window takes no part.
using WindowKey = std::function<std::string(HWND window)>;

// A control of the forms run time by its name, with its index in brackets for
// a control array, after its form's name and a dot when the form has a name:
// "FrmTest.Text1", "FrmTest.LblLabel(2)", "Text1". A form by its name. Empty
// for windows of no control.
std::string FormsControlKey(HWND window);
// A plain Win32 child by its control ID in decimal ("1001"); empty for ID 0.
std::string ControlIdKey(HWND window);

struct SaveResult {
  std::string text;  // empty when error is set
  std::optional<LayoutError> error;
};

// Fails, writing nothing, when a container is not attached or has no key, or
// when two windows share a key.
SaveResult SaveLayout(std::span<const HWND> containers, const WindowKey& key);

// What a restore left alone, and why.
struct LayoutNote {
  enum class Kind {
    no_window,       // no window below the containers has the key
    parent_missing,  // the child's parent names no window, so it stays
    not_in_layout,   // a window below the containers that the layout does not list
    moved_inside,    // the place lay wholly outside the parent
  };
  Kind kind = Kind::no_window;
  int line = 0;  // 0 for not_in_layout
  std::string key;
  std::string Message() const;
};

struct RestoreResult {
  // Set: nothing was changed.
  std::optional<LayoutError> error;
  std::vector<LayoutNote> notes;
};

// All or nothing: a text that cannot be read, a container of the text that is
// not among the attached containers given, a size beyond the screen or a tree
// that would put a window inside itself changes nothing. Windows are then
// given their parents, places, sizes, z-order and texts in one step, without
// drag events; grab boxes left around a child that moved away are hidden. The
// arrangement restored is the start of the undo history: it clears the
// history, and a text it changes counts as edited (m_Tolvane::TextWasEdited).
RestoreResult RestoreLayout(std::span<const HWND> containers, std::string_view text, const WindowKey& key);

// The error RestoreLayout would give, changing nothing, for a host that must
// know before it makes the windows the text names. Containers it attaches
// only for such a text are named in to_come; their children count as not
// there yet.
std::optional<LayoutError> CheckLayout(std::span<const HWND> containers, std::string_view text, const WindowKey& key,
                                       std::span<const std::string> to_come = {});

// The same through a file. Only a regular file is read (or replaced); a
// directory, FIFO or device is refused at once, saying what it is. Saving
// follows a symbolic link to its target, refuses a read-only file, writes a
// file of a fresh name beside the target (never one that exists), flushes it
// and renames it over the target with the target's mode, so a failure leaves
// the old file whole.
std::optional<LayoutError> SaveLayoutFile(const std::string& path, std::span<const HWND> containers,
                                          const WindowKey& key);
RestoreResult RestoreLayoutFile(const std::string& path, std::span<const HWND> containers, const WindowKey& key);
// The text of a layout file, for a host that looks at it before restoring.
std::optional<std::string> ReadLayoutFile(const std::string& path, LayoutError& error);

}  // namespace m_Layout
