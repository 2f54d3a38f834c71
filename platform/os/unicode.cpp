/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. NextCodePoint decodes and moves
 * the caller's position on, AppendUtf8 encodes onto the end of the caller's string, and the two
 * whole-text functions loop over them. Bad input raises no error: it comes out as
 * kReplacementCharacter and the conversion goes on.
 */
#include "unicode.h"

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

// position must be below utf8.size(), since the first byte is read before any length test. It
// moves on by at least one byte, so a loop over it ends.
char32_t NextCodePoint(std::string_view utf8, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(utf8[position++]);
    if (lead < 0x80) return lead;
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The least value that needs this many bytes. It turns away overlong forms: C0 80 decodes to
    // 0, below 0x80, and becomes U+FFFD.
    char32_t smallest = 0;
    if (lead >= 0xC0 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return kReplacementCharacter;  // a stray continuation byte, or 0xF8 to 0xFF
    }
    std::size_t taken = 1;
    // A byte that is no continuation stays unread for the next call: E2 82 41 gives one U+FFFD,
    // then 'A'.
    while (taken < length && position < utf8.size() &&
           IsContinuation(static_cast<unsigned char>(utf8[position]))) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[position]) & 0x3Fu);
        ++taken;
        ++position;
    }
    const bool valid = taken == length && codePoint >= smallest && codePoint <= 0x10FFFF &&
                       !IsSurrogate(codePoint);
    return valid ? codePoint : kReplacementCharacter;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    auto put = [&out](char32_t unit) { out.push_back(static_cast<char>(unit)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::u16string Utf16FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: up to three bytes give one unit, four give at most two.
    out.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        const char32_t codePoint = NextCodePoint(utf8, position);
        if (codePoint < 0x10000) {
            out.push_back(static_cast<char16_t>(codePoint));
        } else {
            // U+1F600 leaves 0xF600: its top ten bits, 0x3D, give D83D and its low ten, 0x200,
            // give DE00.
            const char32_t offset = codePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return out;
}

std::string Utf8FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            // ++i consumes the low half too, or the next round would take it for a lone surrogate.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (char32_t{utf16[++i]} - 0xDC00));
        } else {
            AppendUtf8(out, IsSurrogate(unit) ? kReplacementCharacter : unit);
        }
    }
    return out;
}
