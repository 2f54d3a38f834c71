#pragma once
// The program's texts are UTF-8 and the system's ANSI functions would read them in another
// code page, so paths go to the wide functions. Empty when the text is not valid UTF-8.

#include <windows.h>

#include <optional>
#include <string>

inline std::optional<std::wstring> WideFromUtf8(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                             static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                          wide.data(), length);
    return wide;
}
