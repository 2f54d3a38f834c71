#pragma once
// Each window's DPI, for a program aware of every monitor's own. The functions that tell it per
// window came with Windows 10 (1607); they are looked up when first asked, so that the program
// still starts on older systems, which have one DPI for the whole screen.

#include "win32api.h"

// The DPI every window has where the system tells none of its own.
int SystemDpi();
// The window's DPI as the system gives it now: its monitor's, or the system's.
int WindowDpi(HWND window);
// A system metric (SM_CXICON, ...) as it stands at that DPI.
int MetricForDpi(int index, int dpi);
// The window's frame around that client area at that DPI, as AdjustWindowRectEx gives it.
RECT FrameAround(const RECT& client, DWORD style, bool menu, DWORD extended, int dpi);
