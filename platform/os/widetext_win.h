#pragma once
// Win32's wide functions take UTF-16 in wchar_t, which is 16 bits wide on Windows: the
// program's one conversion (unicode.h) at the calls, with its rule for malformed text.

#include <optional>
#include <string>
#include <string_view>

#include "unicode.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 wide text is UTF-16");

inline std::wstring Wide(std::string_view utf8) {
    const std::u16string utf16 = Utf16FromUtf8(utf8);
    return std::wstring(utf16.begin(), utf16.end());
}

inline std::string Utf8(std::wstring_view wide) {
    return Utf8FromUtf16(std::u16string(wide.begin(), wide.end()));
}

// A path for a wide file function, or nothing when the text holds a NUL: the function would
// read only the part before it, which names another file.
inline std::optional<std::wstring> WidePath(std::string_view utf8) {
    if (utf8.find('\0') != std::string_view::npos) return std::nullopt;
    return Wide(utf8);
}
