#include "cp1252.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "unicode.h"

namespace {

// Bytes 0x80 to 0x9F, the only ones that differ from Latin-1; 0 marks the undefined five.
constexpr char32_t kHighBytes[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       //
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr char kUnknown = '?';

char32_t ByteToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char32_t mapped = kHighBytes[byte - 0x80];
        return mapped != 0 ? mapped : char32_t{byte};
    }
    return char32_t{byte};
}

char CodePointToByte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<char>(codePoint);
    }
    for (std::size_t i = 0; i < 32; ++i) {
        const char32_t own = 0x80 + static_cast<char32_t>(i);
        if (kHighBytes[i] == codePoint || (kHighBytes[i] == 0 && codePoint == own)) {
            return static_cast<char>(own);
        }
    }
    return kUnknown;
}

}  // namespace

// A malformed sequence reads as U+FFFD, which the code page lacks: one "?".
std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) out.push_back(CodePointToByte(NextCodePoint(utf8, position)));
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    // Most names are plain ASCII, which is its own UTF-8; a large hall of fame is read at the
    // speed of a copy.
    const auto high = std::find_if(bytes.begin(), bytes.end(), [](char byte) {
        return static_cast<unsigned char>(byte) >= 0x80;
    });
    std::string out(bytes.begin(), high);
    if (high == bytes.end()) return out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (auto byte = high; byte != bytes.end(); ++byte) {
        AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(*byte)));
    }
    return out;
}
