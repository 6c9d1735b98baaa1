// A plain Win32 program whose window the user rearranges with the mouse.
#include <iostream>

#include "sample_window.h"

int main() {
  SampleWindow sample(std::cout);
  if (!sample.Open()) return 1;
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
