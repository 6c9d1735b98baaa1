// Puts a recording procedure under a window's own: every message it receives
// is logged and then goes on to the window's procedure. Installed before the
// engine attaches, it is exactly what the engine calls the window's previous
// procedure, so the log shows what the engine passed on. The recording
// procedure stays in place (forwarding) after the log is gone.
#pragma once

#include <windows.h>

#include <vector>

namespace engine_test {

class MessageLog {
 public:
  MessageLog() = default;
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;
  ~MessageLog();

  void Watch(HWND window);
  void Clear() { messages_.clear(); }
  // Logs message but keeps it from the window's own procedure (answered 0).
  void Swallow(UINT message) { swallowed_.push_back(message); }
  bool Saw(HWND window, UINT message) const;
  int Count(HWND window, UINT message) const;

 private:
  struct Entry {
    HWND window;
    UINT message;
  };
  static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  std::vector<Entry> messages_;
  std::vector<UINT> swallowed_;
};

}  // namespace engine_test
