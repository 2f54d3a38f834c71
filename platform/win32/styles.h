#pragma once
// How the descriptions' frames and control kinds map onto Win32 window styles.

#include "win32api.h"

#include "windowdesign.h"

struct Styles {
    DWORD style = 0;
    DWORD extended = 0;
};

// For a top-level window; owned says whether it has an owner window.
Styles WindowStyles(const WindowDesign& window, bool owned);

// The window class that draws a control kind; null for a line, which its surface draws.
const wchar_t* ControlClassName(ControlKind kind);

// Not yet WS_VISIBLE nor WS_DISABLED, which follow from the control's state. wraps: its
// caption may take more lines.
Styles ControlStyles(const ControlDesign& control, bool wraps);

// The class of the window, frame, picture box and image surfaces, which this layer draws.
inline constexpr wchar_t kPanelClass[] = L"Ondamar.Panel";
