#pragma once
// The program's texts are UTF-8; the Win32 calls take UTF-16, and the hall-of-fame file holds
// a single-byte code page. Every conversion reads and writes UTF-8 here, so all of them treat
// bad input alike: each malformed sequence (a byte that cannot begin one, or a lead byte with
// the continuation bytes that follow it, up to its length) is one U+FFFD, and so is a lone
// surrogate of UTF-16. A NUL inside a text is a character like any other.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point at position, which moves past it.
char32_t NextCodePoint(std::string_view utf8, std::size_t& position);
void AppendUtf8(std::string& out, char32_t codePoint);

std::u16string Utf16FromUtf8(std::string_view utf8);
std::string Utf8FromUtf16(std::u16string_view utf16);
