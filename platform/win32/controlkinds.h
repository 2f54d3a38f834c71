#pragma once
// What the parts of a Win32 window share about its controls: which kinds are surfaces that
// hold others, which carry a check, the colours a kind has when its description gives none,
// and the one way a description's fault is reported.

#include <string>
#include <string_view>

#include "win32api.h"
#include "windowdesign.h"

bool IsSurface(ControlKind kind);
bool HasCheck(ControlKind kind);
Colour KindBack(ControlKind kind);
Colour KindText(ControlKind kind);

// A name the description lacks is a fault in the window's code, found at its first run.
[[noreturn]] void DescriptionFault(const std::string& window, const char* what,
                                   std::string_view name, int index);
