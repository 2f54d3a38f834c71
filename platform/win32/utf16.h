#pragma once
// The program's texts are UTF-8; Win32's wide functions take UTF-16. The two meet only at
// the calls, through Wide and Utf8 (widetext_win.h), which turn malformed text into
// replacement characters rather than into nothing.

#include <string>

#include "widetext_win.h"
#include "win32api.h"

// A window's text as the wide calls take it.
std::wstring WideWindowText(HWND window);
// A window's text, as the program holds texts.
std::string WindowText(HWND window);
