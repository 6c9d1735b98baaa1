// Where the screen's window goes on the desktop: at the zoom asked for, but
// never larger than the desktop's usable area less the window manager's frame,
// so that the caption above it stays on the desktop.
#pragma once

namespace w32::screen {

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

// The frame's edges around the window's client area; the top one holds the caption.
struct FrameEdges {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// What the frame is taken to be before the window manager has framed the window.
inline constexpr FrameEdges kAssumedFrame{32, 0, 0, 0};

// The largest zoom, 1 to 8, at which a screen of width x height pixels fits the usable area with its frame.
int fitting_scale(int width, int height, const Area& usable, const FrameEdges& frame);

// The client area of the window that shows the screen at the zoom: no larger
// than the usable area less the frame, centred in what is left of it.
Area place_window(int width, int height, int scale, const Area& usable, const FrameEdges& frame);

}  // namespace w32::screen
