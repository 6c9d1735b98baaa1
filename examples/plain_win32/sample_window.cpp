#include "sample_window.h"

#include <filesystem>
#include <iostream>


namespace {

constexpr const char* ClassName = "PlainWin32Sample";

// Closing the window ends the message loop; the owner then detaches it.
LRESULT CALLBACK SampleProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // WM_CLOSE is not passed on, since DefWindowProcA would destroy the window; it must still exist
  // after the message loop for its layout to be saved.
  if (message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

void AddControl(HWND parent, const char* cls, const char* text, DWORD style, int id, int x, int y, int w, int h) {
  CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, x, y, w, h, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

void Tell(const std::string& path, const std::string& message) {
  std::cerr << "plain_win32: " << path << ": " << message << "\n";
}

}  // namespace

bool SampleWindow::Open() {
  WNDCLASSA wc{};
  // Without this style the window would receive no double-click messages.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = SampleProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A class background given as a system colour must be the colour's index plus 1, so that index 0
  // differs from a null brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = ClassName;
  // The result is not looked at: for a second window in the same process the call fails, and
  // creation uses the class already registered.
  RegisterClassA(&wc);
  window_ = CreateWindowExA(0, ClassName, "Rearrange me", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 420, 260,
                            nullptr, nullptr, wc.hInstance, nullptr);
  AddControl(window_, "BUTTON", "Hello", BS_PUSHBUTTON, 101, 16, 16, 96, 32);
  AddControl(window_, "BUTTON", "World", BS_PUSHBUTTON, 102, 128, 16, 96, 32);
  AddControl(window_, "EDIT", "Edit me", WS_BORDER, 201, 16, 72, 160, 24);
  AddControl(window_, "EDIT", "Or me", WS_BORDER, 202, 16, 112, 160, 24);

  std::string error;
  host_ = m_API::MakeWindowHost(window_, error);
  events_->Connect(this);
  // The null test comes first, so a missing host is never handed to the engine; error is printed
  // only in that case.
  if (!host_ || !m_Tolvane::AttachContainer(host_.get(), TRUE, FALSE, TRUE, events_)) {
    std::cerr << "plain_win32: cannot attach the window: " << (host_ ? "the engine refused it" : error) << "\n";
    Close();
    return false;
  }
  LONG pitch = 8;
  m_Tolvane::SetGridSize(host_.get(), pitch);
  m_Tolvane::SetShowGrid(host_.get(), TRUE);
  m_Tolvane::SetSnapToGrid(host_.get(), TRUE);
  m_Tolvane::SetKeyboardLayout(window_, TRUE);
  return true;
}

// Detaches while the window and its host still exist. Disconnecting matters because events_ is
// shared and could outlive this object, leaving a dangling handler. Each step is guarded or
// repeatable, so the destructor can run it again after an explicit Close.
void SampleWindow::Close() {
  if (host_) m_Tolvane::DetachContainer(host_.get());
  host_.reset();
  events_->Connect(nullptr);
  if (window_) DestroyWindow(window_);
  window_ = nullptr;
}

// The window by a name of its own, which a later window shares; the controls
// by their IDs.
m_Layout::WindowKey SampleWindow::Keys() const {
  // The handle is captured by value, so the returned function does not depend on this object and
  // keeps naming the window that was open when it was made.
  return [window = window_](HWND h) { return h == window ? std::string("Sample") : m_Layout::ControlIdKey(h); };
}

void SampleWindow::RestoreLayout(const std::string& path) {
  // A missing file is the normal case on a first run and is passed over in silence.
  if (!std::filesystem::exists(path)) return;
  const m_Layout::RestoreResult result = m_Layout::RestoreLayoutFile(path, {&window_, 1}, Keys());
  if (result.error) Tell(path, result.error->Message());
  for (const m_Layout::LayoutNote& note : result.notes) Tell(path, note.Message());
}

void SampleWindow::SaveLayout(const std::string& path) {
  if (const auto error = m_Layout::SaveLayoutFile(path, {&window_, 1}, Keys()))
    Tell(path, error->Message());
}

std::ostream& SampleWindow::Print(const char* event, HWND object) {
  // Longer texts are cut to 63 characters plus the null. The empty start value is what gets
  // printed when the text cannot be read.
  char text[64] = "";
  GetWindowTextA(object, text, sizeof text);
  return out_ << event << " " << GetDlgCtrlID(object) << " \"" << text << "\"";
}

// DragMove and DragResize come with every mouse move and are left out. Each
// line is flushed as it ends, so a program reading the output through a pipe
// hears of every event as it happens.
void SampleWindow::BeginDrag(HWND, HWND object, BOOL&) { Print("BeginDrag", object) << std::endl; }

void SampleWindow::StopDrag(HWND, HWND object, LONG& x, LONG& y, LONG& width, LONG& height, BOOL&) {
  Print("StopDrag", object) << " at " << x << "," << y << " size " << width << "x" << height << std::endl;
}

void SampleWindow::BeforeEdit(HWND, HWND object, BOOL&) { Print("BeforeEdit", object) << std::endl; }

void SampleWindow::AfterEdit(HWND, HWND object, std::string& text, BOOL&) {
  Print("AfterEdit", object) << " becomes \"" << text << "\"" << std::endl;
}

void SampleWindow::DragCancel(HWND, HWND object) { Print("DragCancel", object) << std::endl; }

void SampleWindow::Undo(HWND, HWND object) { Print("Undo", object) << std::endl; }

void SampleWindow::Redo(HWND, HWND object) { Print("Redo", object) << std::endl; }
