#pragma once
// What the parts of a Win32 window share about its controls: which kinds are surfaces that
// hold others and which carry a check.

#include <string>
#include <string_view>

#include "win32api.h"
#include "windowdesign.h"

bool IsSurface(ControlKind kind);
bool HasCheck(ControlKind kind);
