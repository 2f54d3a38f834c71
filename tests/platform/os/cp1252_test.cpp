// The conversion at the hall-of-fame file's edge: UTF-8 names to Windows-1252 bytes and back,
// with "?" for what the code page cannot hold and every file byte surviving a round trip.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cp1252.h"

TEST(Cp1252, WritesEachCharacterAsOneByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"Marinero", "Marinero"},
        {"", ""},
        {"Íñigo Pérez", "\xCD\xF1igo P\xE9rez"},
        {"ÁÉÍÓÚÜáéíóúüÑñ¿¡", "\xC1\xC9\xCD\xD3\xDA\xDC\xE1\xE9\xED\xF3\xFA\xFC\xD1\xF1\xBF\xA1"},
        {"€ ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž",
         "\x80 \x82 \x83 \x84 \x85 \x86 \x87 \x88 \x89 \x8A \x8B \x8C \x8E"},
        {"‘ ’ “ ” • – — ˜ ™ š › œ ž Ÿ",
         "\x91 \x92 \x93 \x94 \x95 \x96 \x97 \x98 \x99 \x9A \x9B \x9C \x9E \x9F"},
        {"ÿ", "\xFF"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [utf8, bytes] : cases) EXPECT_EQ(Utf8ToCp1252(utf8), bytes) << utf8;
}

TEST(Cp1252, WritesQuestionMarkForWhatTheCodePageCannotHold) {
    const std::pair<std::string, std::string> cases[] = {
        {"Łukasz", "?ukasz"},  // Polish L with stroke
        {"Ana 😀", "Ana ?"},    // four-byte sequence: one mark
        {"日本", "??"},        // two characters: two marks
        {"\xC2\x80", "?"},     // U+0080: 0x80 is the euro sign
        {"\xC2\x9F", "?"},     // U+009F: 0x9F is Y with diaeresis
    };
    for (const auto& [utf8, bytes] : cases) EXPECT_EQ(Utf8ToCp1252(utf8), bytes) << utf8;
}

TEST(Cp1252, WritesOneQuestionMarkForEachMalformedSequence) {
    const std::pair<std::string, std::string> cases[] = {
        {"Ana\xFF", "Ana?"},        // a byte that never begins a sequence
        {"\x80x", "?x"},            // a stray continuation byte
        {"\x80\x80", "??"},         // one mark for each stray byte
        {"\xC3", "?"},              // cut short at the end
        {"\xE2\x82 A", "? A"},      // cut short before another character
        {"\xC0\xAF", "?"},          // overlong "/"
        {"\xE0\x80\xAF", "?"},      // overlong "/"
        {"\xED\xA0\x80", "?"},      // a surrogate
        {"\xF4\x90\x80\x80", "?"},  // beyond U+10FFFF
        {"\xC3\xA9\xC3", "\xE9?"},  // a good character, then one cut short
    };
    for (const auto& [utf8, bytes] : cases) EXPECT_EQ(Utf8ToCp1252(utf8), bytes) << utf8;
}

TEST(Cp1252, ReadsEachByteAsItsCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"\xCD\xF1igo P\xE9rez", "Íñigo Pérez"},
        {"\x80", "€"},
        {"\x8A\x9F", "ŠŸ"},
        {"\xA0", "\xC2\xA0"},
        {"\xFF", "ÿ"},
        // The undefined bytes keep their own value as C1 code points.
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    };
    for (const auto& [bytes, utf8] : cases) EXPECT_EQ(Cp1252ToUtf8(bytes), utf8) << utf8;
}

TEST(Cp1252, EveryByteSurvivesReadingAndWritingBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}
