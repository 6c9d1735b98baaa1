// A plain Win32 window whose buttons and edits its user can rearrange: the
// window is attached as a container through its host object, with a dot grid
// to snap to and the keyboard layout on (arrows, Tab, Ctrl+Z and Ctrl+Y), and
// every step the engine reports is printed. The arrangement can be saved to a
// file and restored from it, the controls named by their control IDs.
#pragma once

#include <windows.h>

#include <memory>
#include <ostream>
#include <string>

#include <brisquel/engine/engine.h>
#include <brisquel/layout/layout.h>
#include <brisquel/winapi/window_host.h>

class SampleWindow : private ClsEventsHandler {
 public:
  explicit SampleWindow(std::ostream& out) : out_(out) {}
  ~SampleWindow() override { Close(); }

  // Creates the window and its controls and attaches it; false, with the
  // reason on standard error and no window left, when that fails.
  bool Open();
  // Detaches the window and destroys it.
  void Close();
  // Restores the arrangement saved in path, when there is such a file; saves
  // it there. Failures are told on standard error and change nothing.
  void RestoreLayout(const std::string& path);
  void SaveLayout(const std::string& path);
  HWND Hwnd() const { return window_; }

 private:
  void BeginDrag(HWND container, HWND object, BOOL& cancel) override;
  void StopDrag(HWND container, HWND object, LONG& x, LONG& y, LONG& width, LONG& height, BOOL& cancel) override;
  void BeforeEdit(HWND container, HWND object, BOOL& cancel) override;
  void AfterEdit(HWND container, HWND object, std::string& text, BOOL& cancel) override;
  void DragCancel(HWND container, HWND object) override;
  void Undo(HWND container, HWND object) override;
  void Redo(HWND container, HWND object) override;
  std::ostream& Print(const char* event, HWND object);
  m_Layout::WindowKey Keys() const;

  std::ostream& out_;
  HWND window_ = nullptr;
  std::unique_ptr<m_API::WindowHost> host_;
  std::shared_ptr<ClsEvents> events_ = std::make_shared<ClsEvents>();
};
