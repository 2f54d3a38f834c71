#pragma once
// The program's texts are UTF-8; Win32's wide functions take UTF-16. The two meet only at
// the calls, through these.

#include <string>
#include <string_view>

#include "win32api.h"

// Invalid UTF-8 comes out with replacement characters rather than not at all.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// A window's text, as the program holds texts.
std::string WindowText(HWND window);
