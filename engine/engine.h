// The engine's door for the host: attaching forms and picture boxes as
// containers, switching dragging, subclassing children and setting the grid.
// Booleans returned are -1 for true and 0 for false; any non-zero argument
// counts as true.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include <brisquel/events/cls_events.h>
#include <brisquel/winapi/forms_runtime.h>

namespace m_Tolvane {

using m_API::HostObject;

// The object's "hwnd", 0 when it cannot be read.
HWND GetObjectHwnd(const HostObject* object);

// Makes a form or picture box a container. Omitted options leave their
// properties unwritten, which is not the same as false. Returns false, having
// changed nothing, for no object, an object without a window, an object of
// another type, or a container already attached.
BOOL AttachContainer(HostObject* Container, BOOL EnableChildren,
                     std::optional<BOOL> AcceptDragDrop = std::nullopt,
                     std::optional<BOOL> AllowEdit = std::nullopt,
                     std::shared_ptr<ClsEvents> Events = nullptr);
void DetachContainer(const HostObject* object);
void DetachContainerHwnd(HWND h);
void DetachAllContainers();

void SetDragEnabled(HWND window, BOOL flag);

// None for a grab box; otherwise whether the "DragEnabled" flag was stored.
std::optional<BOOL> SubclassChild(HWND window, BOOL flag);
BOOL UnsubclassChild(HWND window);
void UnsubclassChildren(HWND h);
// mode 1 subclasses draggable, 2 subclasses not draggable, 3 restores.
BOOL CALLBACK EnumChildProc(HWND window, LPARAM mode);

// The pitch is clamped to 3..256 (3..8 on systems without large pattern
// brushes) and the caller's size is set to the pitch used.
void SetGridSize(const HostObject* object, LONG& size);
void SetShowGrid(const HostObject* object, BOOL flag);
void SetSnapToGrid(const HostObject* object, BOOL flag);

// Keyboard layout, off until the host switches it on for a container. Once
// the user selects a child in it (by a press or by Tab), the container takes
// the keyboard focus: the arrows move the selection to the next grid line
// when the container snaps, else by one pixel (Ctrl+arrow: one pixel);
// Shift+arrows size it by its right or bottom edge; Tab and Shift+Tab select
// the next and previous child; Enter or F2 opens the editor where editing is
// allowed, in which Escape closes without applying and Ctrl+Enter applies;
// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, anywhere in the container's
// form but in an edit box; Ctrl+Tab leaves the container. Each move or size
// is raised as a drag of one step (BeginDrag, DragMove or DragResize,
// StopDrag). Where several containers show a selection, the one the keys act
// on (with the layout and the focus, or the focus last) has active grab
// boxes, the others inactive ones. Escape cancels a drag in every container,
// this switch or not.
void SetKeyboardLayout(HWND window, BOOL flag);

// Selecting several children, off until the host switches it on for a
// container. Ctrl+press adds a child to the selection or takes it out, Shift+
// press adds it; the child pressed last is the primary one, framed by the grab
// boxes, the others by hollow boxes that size nothing. A plain press on a
// child outside the selection selects only it. Dragging a member moves every
// member, each hearing its own events (a BeginDrag cancelled leaves that child
// behind, an ObjectDrop refused keeps it where it was); dragging a grab box of
// the primary sizes every member by the same change of its edges. A press on
// the empty background dragged draws a band that selects the children it
// touches (with Ctrl or Shift added to the selection); Escape cancels it.
// With the keyboard layout, Ctrl+A selects every child and the arrows move and
// size the whole selection. Switching it off keeps only the primary selected.
void SetMultiSelect(HWND window, BOOL flag);

// The container's selected children, the primary one first; none when
// nothing is selected.
std::vector<HWND> GetSelectedChildren(HWND window);

// Alignment guides, off until the host switches them on for a container.
// While a move runs over it, or a resize in it, the outline's edges and centre
// snap to those of its other children and of its client area within a few
// pixels, and to the gap between two neighbours where the outline would leave
// an equal one; a resize also takes a neighbour's width or height. A thin
// inverted line across the two shows each snap, taken off with the outline.
// Guides win over the grid where both apply; holding Alt turns both off for
// that moment. The host hears the same events with the outline as snapped.
void SetAlignmentGuides(HWND window, BOOL flag);
// Pixels within which the guides snap: 4 until set, clamped to 1..64.
void SetGuideThreshold(HWND window, LONG pixels);

// Off until the host switches it on, for the whole process. On, a message that
// reads one of the engine's properties takes the value of an earlier read as
// long as no window property anywhere has changed since, so it still sees what
// GetPropA would give; a drag step then calls GetPropA only after a change.
// Against the system's own Win32 every read stays a GetPropA.
void SetPropertyReadReuse(BOOL flag);

// Commands for the selection of a multi-selecting container; each child that
// changes hears BeginDrag, DragMove or DragResize and StopDrag as for a drag
// of one step, may cancel or steer it, and the command is one entry of the
// history. Nothing happens while a drag or a band runs.

enum class AlignEdge { Lefts, Centres, Rights, Tops, Middles, Bottoms };
// Lines the selected children up with the primary one.
void AlignSelection(HWND window, AlignEdge edge);

enum class SameSize { Width, Height, Both };
// Gives the selected children the primary one's width, height or both, their
// left and top edges staying.
void MakeSameSize(HWND window, SameSize which);

enum class Spacing { Horizontal, Vertical };
// Leaves equal gaps between three or more selected children, the first and
// the last along the axis staying where they are.
void SpaceEvenly(HWND window, Spacing axis);

// Puts the selected children above or below their siblings, in their order;
// no drag events, as nothing moves.
void BringToFront(HWND window);
void SendToBack(HWND window);

// Undo history. The engine keeps one history of the layout changes it applies: drops,
// moves and resizes, applied edits. Changes made by the host's own code are
// not in it, unless the host wraps them in BeginLayoutChange and
// EndLayoutChange. Entries for windows destroyed since, or whose container
// was detached, are dropped. Each undo or redo raises Undo or Redo.

// Remembers each window's parent, place, size, z-order and text. Pairs nest;
// the outermost EndLayoutChange records what changed since as one entry, none
// when nothing did, and clears what could be redone.
void BeginLayoutChange(const HWND* windows, int count);
void EndLayoutChange();

// Each takes back (or puts again) the newest entry; false, with nothing done,
// when there is none or while a drag runs or an editor is open.
BOOL Undo();
BOOL Redo();
BOOL CanUndo();
BOOL CanRedo();
void ClearHistory();

// Edited texts. The engine remembers each window whose text the user changed
// with the in-place editor, wherever the window goes afterwards, so that a
// host that keeps the arrangement keeps those texts too.
BOOL TextWasEdited(HWND window);
// For a host that puts back a text the user edited in an earlier run.
void MarkTextEdited(HWND window);

}  // namespace m_Tolvane
