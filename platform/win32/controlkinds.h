#pragma once
// What the parts of a Win32 window share about its controls: which kinds are surfaces that
// hold others, which carry a check, and the colours a kind has when its description gives none.

#include <string>
#include <string_view>

#include "win32api.h"
#include "windowdesign.h"

bool IsSurface(ControlKind kind);
bool HasCheck(ControlKind kind);
Colour KindBack(ControlKind kind);
Colour KindText(ControlKind kind);
