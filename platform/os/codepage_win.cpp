#include "codepage.h"

#include <windows.h>

namespace {

std::wstring Wide(UINT codePage, std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) ::MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

// No best fit: a character the code page lacks is "?", not a look-alike ("ā" stays no "a").
std::string Narrow(UINT codePage, const std::wstring& wide) {
    if (wide.empty()) return {};
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* fallback = utf8 ? nullptr : "?";
    const int size = static_cast<int>(wide.size());
    const int length =
        ::WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, fallback, nullptr);
    std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        ::WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), length, fallback,
                              nullptr);
    }
    return bytes;
}

// No ANSI code page but UTF-8 holds a character beyond the first plane, and each is one
// character: one "?", not one for each half of its pair.
std::wstring OnePerCharacter(std::wstring wide) {
    if (GetACP() == CP_UTF8) return wide;
    std::wstring out;
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const bool pair =
            IS_HIGH_SURROGATE(wide[i]) && i + 1 < wide.size() && IS_LOW_SURROGATE(wide[i + 1]);
        out.push_back(pair ? L'?' : wide[i]);
        if (pair) ++i;
    }
    return out;
}

}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) {
    return Narrow(CP_ACP, OnePerCharacter(Wide(CP_UTF8, utf8)));
}

std::string AnsiToUtf8(std::string_view bytes) { return Narrow(CP_UTF8, Wide(CP_ACP, bytes)); }
