// Alignment guides of the containers the host switches them on for: while a
// drag runs over such a container, its outline lines up with what it comes
// near there (see GuideField), and a thin inverted line shows each snap. Its
// record lives here, beside EngineState; the host's procedures are in engine.h.
#pragma once

#include <windows.h>

#include "engine/properties.h"

namespace m_Tolvane {

// On a container: 1 while its guides are on; the snapping distance in pixels.
inline constexpr PropName AlignmentGuidesProp{"AlignmentGuides"};
inline constexpr PropName GuideThresholdProp{"GuideThreshold"};

inline constexpr LONG DefaultGuideThreshold = 4;
inline constexpr LONG MaxGuideThreshold = 64;

// Detaching, or the container's end, takes the switch and the threshold off.
void ForgetGuides(HWND container);

// What a drag step over window (nullptr for none) lines up with. Suspended
// while Alt is held over a container with guides: neither its guides nor its
// grid snap then.
enum class Guiding { none, guides, suspended };
Guiding GuidingOver(HWND window);

// Lines shown up with the outline (raw: where the mouse has taken it before any
// snapping) in window, which the child is dragged over; takes the snapped
// edges into shown, which may already sit on the grid. The guide lines are kept
// for ShowGuides. Leaves shown alone for a window whose GuidingOver is not
// Guiding::guides, nullptr included.
void SnapToGuides(Guiding guiding, HWND window, HWND child, const RECT& raw, LONG mode, RECT& shown);

// Puts the guide lines of the last SnapToGuides on the screen in place of
// those shown; a line both have is left as it is.
void ShowGuides();

// Takes every guide line off the screen and forgets what the drag lined up with.
void HideGuides();

}  // namespace m_Tolvane
