// The window procedures the engine puts in place of a container's and of its
// children's. Each forwards to the window's saved "PrevWndProc", or to
// DefWindowProcA once that has gone.
#pragma once

#include <windows.h>

namespace m_Tolvane {

LRESULT CALLBACK ContainerWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ChildWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace m_Tolvane
