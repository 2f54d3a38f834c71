// Names and registry texts in the system's ANSI code page on Windows: with the Western code
// page (1252), the one Wine and most Spanish systems use, accented names are one byte a
// letter, a character the code page lacks is "?" rather than a look-alike, and every byte of
// a file reads back to the same byte.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "codepage.h"

namespace {

class AnsiCodePage : public testing::Test {
protected:
    void SetUp() override {
        if (GetACP() != 1252) GTEST_SKIP() << "the system's ANSI code page is " << GetACP();
    }
};

TEST_F(AnsiCodePage, NamesAreOneByteALetterAndWhatItLacksIsAQuestionMark) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Íñigo Pérez", "\xCD\xF1igo P\xE9rez"},
        {"€ ¿Sí?", "\x80 \xBFS\xED?"},
        {"ā", "?"},
        {"Łódź",
         "?\xF3"
         "d?"},
        {"", ""},
    };
    for (const auto& [utf8, bytes] : cases) {
        EXPECT_EQ(Utf8ToAnsi(utf8), bytes) << utf8;
        if (utf8.find("ā") == std::string::npos && utf8.find("Ł") == std::string::npos) {
            EXPECT_EQ(AnsiToUtf8(bytes), utf8) << utf8;
        }
    }
}

TEST_F(AnsiCodePage, EveryByteReadsBackToItself) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

}  // namespace
