/*
 * Reads a window's text into a buffer with room for the terminator, then trims it to the
 * characters copied.
 */
#include "utf16.h"

std::wstring WideWindowText(HWND window) {
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

std::string WindowText(HWND window) { return Utf8(WideWindowText(window)); }
