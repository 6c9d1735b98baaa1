// The engine's one process-wide record: the attached containers and the single
// drag or edit in progress. Everything that belongs to one window lives in
// that window's properties instead. Zero at start.
#pragma once

#include <windows.h>

#include <string>

namespace m_Tolvane {

struct EngineState {
  // One entry per attached container, in attach order: 0x01, the handle as
  // signed decimal, 0x02.
  std::string ContainerList;
  SHORT GrabClassRegistered = 0;  // -1 or 0
  HDC TrackDC = nullptr;          // screen DC the tracking rectangle is drawn on
  RECT CurRect{};                 // screen pixels, follows the mouse before snapping
  HPEN TrackPen = nullptr;
  HGDIOBJ TrackOldPen = nullptr;  // what TrackPen replaced in TrackDC
  LONG RectShown = 0;             // 0 or -1, flipped by bitwise NOT
  POINT LastCursor{};             // screen pixels
  SHORT Dragging = 0;             // -1 or 0
  LONG SizeMode = 0;              // 0 move, 1 to 8 resize by that grab box
  HWND EditorHwnd = nullptr;
  HWND CurContainer = nullptr;    // of the drag or edit in progress
  HWND CurObject = nullptr;
  RECT DrawnRect{};               // screen pixels, last drawn, after snapping
};

// Constant-initialized and read inline: a drag step reads it a dozen times.
extern constinit EngineState TheEngineState;
inline EngineState& State() { return TheEngineState; }

}  // namespace m_Tolvane
