// A plain Win32 program whose window the user rearranges with the mouse and
// the keyboard; given a file, it keeps the arrangement there between runs.
#include <iostream>
#include <string>

#include "sample_window.h"

int main(int argc, char** argv) {
  const std::string layout = argc > 1 ? argv[1] : "";
  SampleWindow sample(std::cout);
  if (!sample.Open()) return 1;
  if (!layout.empty()) sample.RestoreLayout(layout);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  if (!layout.empty()) sample.SaveLayout(layout);
  return 0;
}
