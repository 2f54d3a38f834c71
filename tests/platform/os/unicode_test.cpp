// The one conversion between the program's UTF-8 and the UTF-16 of the Win32 calls: every
// character survives both ways, and each malformed sequence or lone surrogate becomes exactly
// one U+FFFD, never nothing and never a character that was not there.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "unicode.h"

namespace {

const std::u16string kBad = u"\uFFFD";

std::string Shown(std::string_view bytes) {
    std::string shown;
    for (const char byte : bytes) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(byte));
        shown += hex;
    }
    return shown;
}

}  // namespace

TEST(Utf16FromUtf8, ConvertsWellFormedText) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"", u""},
        {"Ondamar", u"Ondamar"},
        {"¡Sí, señor! Versión 1.8", u"¡Sí, señor! Versión 1.8"},
        {"€ ‰ —", u"€ ‰ —"},
        {"\xEF\xBF\xBD", kBad},  // U+FFFD itself is well formed
        {"\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF", u"\u007F\u0080\u07FF\u0800\uFFFF"},
        {"Ana 😀", u"Ana \xD83D\xDE00"},                        // beyond the first plane: a pair
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},                 // U+10FFFF, the last code point
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},  // a NUL inside is kept
    };
    for (const auto& [utf8, utf16] : cases) {
        EXPECT_EQ(Utf16FromUtf8(utf8), utf16) << Shown(utf8);
        EXPECT_EQ(Utf8FromUtf16(utf16), utf8) << Shown(utf8);
    }
}

TEST(Utf16FromUtf8, MakesOneReplacementCharacterOfEachMalformedSequence) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"Ana\xFF", u"Ana" + kBad},  // a byte that never begins a sequence
        {"\xF8\x88\x80\x80\x80", kBad + kBad + kBad + kBad + kBad},  // old five-byte form
        {"\x80x", kBad + u"x"},                                      // a stray continuation byte
        {"\x80\xBF", kBad + kBad},                                   // one for each stray byte
        {"\xC3", kBad},                                              // cut short at the end
        {"\xF0\x9F\x98", kBad},                     // four bytes cut short: still one
        {"\xE2\x82 A", kBad + u" A"},               // cut short before another character
        {"\xC3\xA9\xC3", u"é" + kBad},              // a good character, then one cut short
        {"\xC0\xAF", kBad},                         // overlong "/"
        {"\xE0\x80\xAF", kBad},                     // overlong "/" in three bytes
        {"\xF0\x80\x80\xAF", kBad},                 // overlong "/" in four bytes
        {"\xC1\xBF", kBad},                         // overlong U+007F
        {"\xED\xA0\x80", kBad},                     // a high surrogate encoded
        {"\xED\xBF\xBF", kBad},                     // a low surrogate encoded
        {"\xED\xA0\xBD\xED\xB8\x80", kBad + kBad},  // a pair encoded half by half
        {"\xF4\x90\x80\x80", kBad},                 // beyond U+10FFFF
        {std::string("\xC3\0é", 4), kBad + std::u16string(u"\0é", 2)},  // NUL ends a sequence
    };
    for (const auto& [utf8, utf16] : cases) EXPECT_EQ(Utf16FromUtf8(utf8), utf16) << Shown(utf8);
}

TEST(Utf8FromUtf16, MakesOneReplacementCharacterOfEachLoneSurrogate) {
    const std::string bad = "\xEF\xBF\xBD";
    const std::pair<std::u16string, std::string> cases[] = {
        {u"a\xD83D", "a" + bad},  // a high surrogate at the end
        {u"\xD83D"
         u"a",
         bad + "a"},                         // a high surrogate before another character
        {u"\xDE00", bad},                    // a low surrogate alone
        {u"\xDE00\xD83D", bad + bad},        // a pair the wrong way round
        {u"\xD83D\xD83D\xDE00", bad + "😀"},  // a lone half, then a whole pair
    };
    for (const auto& [utf16, utf8] : cases) EXPECT_EQ(Utf8FromUtf16(utf16), utf8) << Shown(utf8);
}
