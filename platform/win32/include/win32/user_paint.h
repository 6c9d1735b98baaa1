// Declarations owned by the painting part of our Win32 layer: update regions,
// BeginPaint, window DCs, RedrawWindow, LockWindowUpdate.
#ifndef BRISQUEL_WIN32_USER_PAINT_H
#define BRISQUEL_WIN32_USER_PAINT_H

#include "user.h"
#include "gdi.h"

#define WM_PAINT 0x000F
#define WM_ERASEBKGND 0x0014
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_SYNCPAINT 0x0088

// Each RDW value is its own bit, so callers OR them into the flags of RedrawWindow; several come
// in opposing pairs, such as RDW_INVALIDATE and RDW_VALIDATE.
#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

#define DCX_WINDOW 0x00000001L
#define DCX_CACHE 0x00000002L
#define DCX_CLIPCHILDREN 0x00000008L
#define DCX_CLIPSIBLINGS 0x00000010L
#define DCX_PARENTCLIP 0x00000020L
#define DCX_EXCLUDERGN 0x00000040L
#define DCX_INTERSECTRGN 0x00000080L
#define DCX_LOCKWINDOWUPDATE 0x00000400L

// BeginPaint fills this in, and the same structure goes back to EndPaint; rcPaint bounds the area
// to redraw, and a nonzero fErase leaves the background to the caller.
typedef struct tagPAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
} PAINTSTRUCT, *PPAINTSTRUCT, *LPPAINTSTRUCT;

#ifdef __cplusplus
extern "C" {
#endif

// Call it in answer to WM_PAINT: it empties the update region, without which WM_PAINT would keep
// coming.
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);

// Pair each DC with ReleaseDC, or it stays in the WIN32_COUNT_DCS count.
HDC WINAPI GetDC(HWND hWnd);
HDC WINAPI GetWindowDC(HWND hWnd);
HDC WINAPI GetDCEx(HWND hWnd, HRGN hrgnClip, DWORD flags);
int WINAPI ReleaseDC(HWND hWnd, HDC hDC);

// A null lpRect means the whole client area.
BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase);
BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect);
BOOL WINAPI ValidateRgn(HWND hWnd, HRGN hRgn);
BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);
// Copies into hRgn, which must already be a valid region.
int WINAPI GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL bErase);
BOOL WINAPI UpdateWindow(HWND hWnd);
BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags);
// One window at a time can be locked; NULL unlocks it.
BOOL WINAPI LockWindowUpdate(HWND hWndLock);

#ifdef __cplusplus
}
#endif

#endif
