// GetKeyValue over the real registry: values written by the system's reg.exe (or, for the
// ones it cannot write, by RegSetValueExA) come back as texts without their terminating
// zero, numbers as unsigned decimals, other types leave the text alone, and values the
// 1024-byte buffer cannot hold, missing values and missing keys give false and an empty text.

#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>
#include <string>

#include "sysinfo.h"
#include "wintest.h"

namespace {

const std::string kKey = "SOFTWARE\\OndamarTest";
const std::wstring kRegKey = L"HKLM\\SOFTWARE\\OndamarTest";

struct Value {
    const wchar_t* name;
    const wchar_t* type;
    std::wstring data;
};

class GetKeyValueWin : public ::testing::Test {
protected:
    void SetUp() override {
        wintest::Reg({L"delete", kRegKey, L"/f"});  // fails harmlessly when it is not there
        ASSERT_EQ(wintest::Reg({L"add", kRegKey, L"/f"}), 0);
    }
    void TearDown() override { wintest::Reg({L"delete", kRegKey, L"/f"}); }

    static void Add(const Value& value) {
        ASSERT_EQ(wintest::Reg({L"add", kRegKey, L"/v", value.name, L"/t", value.type, L"/d",
                                value.data, L"/f"}),
                  0)
            << value.name;
    }

    // Exactly these bytes, which reg.exe cannot do: it always stores a text's zero. The
    // system itself adds a zero that the count leaves out when one follows in memory, so
    // something else follows here.
    static void SetRaw(const char* name, DWORD type, const std::string& bytes) {
        const std::string followed = bytes + 'X';
        HKEY key = nullptr;
        ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey.c_str(), 0, KEY_SET_VALUE, &key), 0);
        EXPECT_EQ(
            ::RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(followed.data()),
                             static_cast<DWORD>(bytes.size())),
            0);
        ::RegCloseKey(key);
    }

    static bool Read(const std::string& key, const std::string& name, std::string& keyVal) {
        return GetKeyValue(SystemRegistry(), kHkeyLocalMachine, key, name, keyVal);
    }
};

}  // namespace

TEST_F(GetKeyValueWin, ReadsWhatTheRegistryHolds) {
    const struct {
        Value value;
        bool result;
        std::string keyVal;  // starts as "before"
    } cases[] = {
        {{L"Text", L"REG_SZ", L"C:\\Archivos de programa\\msinfo32.exe"},
         true,
         "C:\\Archivos de programa\\msinfo32.exe"},
        {{L"EmptyText", L"REG_SZ", L""}, true, ""},
        {{L"Number261", L"REG_DWORD", L"0x105"}, true, "261"},
        {{L"Number2pow31", L"REG_DWORD", L"0x80000000"}, true, "2147483648"},
        {{L"Largest", L"REG_DWORD", L"0xFFFFFFFF"}, true, "4294967295"},
        {{L"Binary", L"REG_BINARY", L"4142"}, true, "before"},
        {{L"Expandable", L"REG_EXPAND_SZ", L"%SystemRoot%\\x.exe"}, true, "before"},
        {{L"Multi", L"REG_MULTI_SZ", L"a\\0b"}, true, "before"},
        // With its zero a text of 1023 characters fills the buffer; one more does not fit.
        {{L"Fills", L"REG_SZ", std::wstring(1023, L'x')}, true, std::string(1023, 'x')},
        {{L"OneTooLong", L"REG_SZ", std::wstring(1024, L'x')}, false, ""},
    };
    for (const auto& c : cases) Add(c.value);

    for (const auto& c : cases) {
        const std::string name(c.value.name, c.value.name + std::wcslen(c.value.name));
        std::string keyVal = "before";
        EXPECT_EQ(Read(kKey, name, keyVal), c.result) << name;
        EXPECT_EQ(keyVal, c.keyVal) << name;
    }
}

TEST_F(GetKeyValueWin, TextStoredWithoutItsZeroKeepsAllItsBytes) {
    SetRaw("NoZero", REG_SZ, "C:\\tool.exe");
    SetRaw("WithZero", REG_SZ, std::string("C:\\tool.exe", 12));
    for (const char* name : {"NoZero", "WithZero"}) {
        std::string keyVal = "before";
        EXPECT_TRUE(Read(kKey, name, keyVal)) << name;
        EXPECT_EQ(keyVal, "C:\\tool.exe") << name;
    }
}

TEST_F(GetKeyValueWin, ValueOfSizeZeroIsAnError) {
    SetRaw("Nothing", REG_SZ, "");
    std::string keyVal = "before";
    EXPECT_THROW(Read(kKey, "Nothing", keyVal), SysInfoError);
}

TEST_F(GetKeyValueWin, MissingValueOrKeyGivesFalseAndAnEmptyText) {
    const struct {
        std::string key;
        std::string name;
    } cases[] = {
        {kKey, "Missing"},
        {kKey + "\\Missing", "Text"},
        {"SOFTWARE\\OndamarTestMissing", "PATH"},
    };
    for (const auto& c : cases) {
        std::string keyVal = "before";
        EXPECT_FALSE(Read(c.key, c.name, keyVal)) << c.key << " " << c.name;
        EXPECT_EQ(keyVal, "") << c.key << " " << c.name;
    }
}
