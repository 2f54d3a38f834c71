#pragma once
// Windows-1252 and UTF-8: the stand-in for the system's ANSI code page where the system has
// none (codepage.h).
//
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as
// the C1 code points of the same value and write back to the same byte, as Windows itself
// converts them, so every byte of a file survives a read and a write unchanged.

#include <string>
#include <string_view>

// A code point that Windows-1252 cannot hold becomes one "?"; so does each malformed
// sequence (a byte that cannot begin one, or a lead byte with the continuation bytes after it).
std::string Utf8ToCp1252(std::string_view utf8);

std::string Cp1252ToUtf8(std::string_view bytes);
