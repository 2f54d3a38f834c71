#include "codepage.h"

#include <windows.h>

#include "widetext_win.h"

namespace {

std::wstring FromAnsi(std::string_view bytes) {
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

// No best fit: a character the code page lacks is "?", not a look-alike ("ā" stays no "a").
// When the ANSI code page is UTF-8 itself, the bytes are the program's own conversion's.
std::string ToAnsi(const std::wstring& wide) {
    if (wide.empty()) return {};
    if (GetACP() == CP_UTF8) return Utf8(wide);
    const int size = static_cast<int>(wide.size());
    const int length = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size,
                                             nullptr, 0, "?", nullptr);
    std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(), length,
                              "?", nullptr);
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

std::string Utf8ToAnsi(std::string_view utf8) { return ToAnsi(OnePerCharacter(Wide(utf8))); }

std::string AnsiToUtf8(std::string_view bytes) { return Utf8(FromAnsi(bytes)); }
