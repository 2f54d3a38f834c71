// GetKeyValue reads one registry value into a text: texts without their terminating zero,
// 32-bit numbers as unsigned decimals, other types leaving the text alone; a failed open or
// read gives false and an empty text, and the key is closed on every way out.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fakeregistry.h"
#include "sysinfo.h"

namespace {

const std::string kKey = "SOFTWARE\\Test";
const std::string kName = "VALUE";

struct Case {
    const char* what;
    bool keyExists;
    std::optional<FakeValue> value;
    bool result;
    std::string keyVal;  // starts as "before"
};

}  // namespace

TEST(GetKeyValue, ReadsTheValueByItsType) {
    const Case cases[] = {
        {"text with its terminating zero", true, Text("C:\\Tools\\msinfo32.exe"), true,
         "C:\\Tools\\msinfo32.exe"},
        {"text without a terminating zero", true, FakeValue{kRegSz, "abc"}, true, "abc"},
        {"only the last zero goes", true, FakeValue{kRegSz, Bytes({'a', 'b', 0, 0})}, true,
         std::string("ab\0", 3)},
        {"nothing but a zero", true, FakeValue{kRegSz, Bytes({0})}, true, ""},
        {"ANSI text", true, Text("C:\\Informaci\xF3n\\Herramienta"), true,
         "C:\\Información\\Herramienta"},
        {"text that fills the buffer", true, FakeValue{kRegSz, std::string(1024, 'x')}, true,
         std::string(1024, 'x')},
        {"text one byte longer than the buffer", true, FakeValue{kRegSz, std::string(1025, 'x')},
         false, ""},
        {"number 05 01 00 00", true, FakeValue{kRegDword, Bytes({0x05, 0x01, 0x00, 0x00})}, true,
         "261"},
        {"number zero", true, FakeValue{kRegDword, Bytes({0, 0, 0, 0})}, true, "0"},
        {"number 2^31 stays positive", true, FakeValue{kRegDword, Bytes({0x00, 0x00, 0x00, 0x80})},
         true, "2147483648"},
        {"largest number", true, FakeValue{kRegDword, Bytes({0xFF, 0xFF, 0xFF, 0xFF})}, true,
         "4294967295"},
        {"binary value", true, FakeValue{3, Bytes({0x41, 0x42})}, true, "before"},
        {"expandable text", true, FakeValue{2, "%windir%\\x.exe"}, true, "before"},
        {"missing value", true, std::nullopt, false, ""},
        {"missing key", false, std::nullopt, false, ""},
    };
    for (const Case& c : cases) {
        FakeRegistry registry;
        if (c.keyExists) registry.AddKey(kKey);
        if (c.value) registry.Set(kKey, kName, *c.value);
        std::string keyVal = "before";
        EXPECT_EQ(GetKeyValue(registry, kHkeyLocalMachine, kKey, kName, keyVal), c.result)
            << c.what;
        EXPECT_EQ(keyVal, c.keyVal) << c.what;
        EXPECT_TRUE(registry.AllClosed()) << c.what;
    }
}

TEST(GetKeyValue, ValueOfSizeZeroIsAnErrorThatStillClosesTheKey) {
    for (std::uint32_t type : {kRegSz, kRegDword, 3u}) {
        FakeRegistry registry;
        registry.Set(kKey, kName, FakeValue{type, ""});
        std::string keyVal = "before";
        EXPECT_THROW(GetKeyValue(registry, kHkeyLocalMachine, kKey, kName, keyVal), SysInfoError)
            << type;
        EXPECT_TRUE(registry.AllClosed()) << type;
    }
}
