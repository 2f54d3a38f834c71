// What Windows reads of ondamar.exe before it runs a line of it, read back from the built
// program: its first icon group at every size the shell shows, with alpha, while the windows'
// own icons stay 16-colour at 32 and 16 pixels; the manifest as the system parses it (the
// systems the program was made for, the user's own rights, the system's DPI); the version
// block with its copyright, in Spanish as its texts are, and no resource in another language;
// and the flag that tells a terminal server the program is aware of it.
// Usage: program_resources_test PROGRAM.exe [GoogleTest options]

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "iconids.h"

namespace {

std::wstring programPath;

std::wstring Wide(const std::string& text) {
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          size);
    return wide;
}

class ProgramResources : public testing::Test {
protected:
    void SetUp() override {
        program = ::LoadLibraryExW(programPath.c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(program, nullptr) << "cannot read the program's resources";
    }
    void TearDown() override {
        if (program) ::FreeLibrary(program);
    }

    std::basic_string_view<BYTE> Bytes(LPCWSTR type, LPCWSTR name) const {
        const HRSRC found = ::FindResourceW(program, name, type);
        if (!found) return {};
        const void* data = ::LockResource(::LoadResource(program, found));
        return {static_cast<const BYTE*>(data), ::SizeofResource(program, found)};
    }

    HMODULE program = nullptr;
};

// One image of an icon group as its directory and its own bytes give it.
struct IconImage {
    int side;
    int bits;
    bool png;
    bool transparentCorner;
    bool opaqueCentre;
};

#pragma pack(push, 2)
struct GroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

// The alpha of a pixel of a 32-bit icon image, whose rows run bottom-up.
int Alpha(std::basic_string_view<BYTE> image, int side, int x, int y) {
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(image.data());
    const std::size_t row = static_cast<std::size_t>(side - 1 - y);
    return image[header->biSize +
                 (row * static_cast<std::size_t>(side) + static_cast<std::size_t>(x)) * 4 + 3];
}

std::vector<IconImage> IconImages(HMODULE program, WORD group) {
    std::vector<IconImage> images;
    const HRSRC found = ::FindResourceW(program, MAKEINTRESOURCEW(group), RT_GROUP_ICON);
    if (!found) return images;
    const auto* directory =
        static_cast<const BYTE*>(::LockResource(::LoadResource(program, found)));
    WORD count = 0;
    std::memcpy(&count, directory + 4, sizeof count);
    for (WORD i = 0; i < count; ++i) {
        GroupEntry entry;
        std::memcpy(&entry, directory + 6 + i * sizeof(GroupEntry), sizeof entry);
        const HRSRC imageFound = ::FindResourceW(program, MAKEINTRESOURCEW(entry.id), RT_ICON);
        if (!imageFound) continue;
        const std::basic_string_view<BYTE> image(
            static_cast<const BYTE*>(::LockResource(::LoadResource(program, imageFound))),
            ::SizeofResource(program, imageFound));
        const int side = entry.width == 0 ? 256 : entry.width;
        IconImage seen{side, entry.bits, false, false, false};
        seen.png = image.size() > 8 && std::memcmp(image.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
        if (seen.png) {
            // IHDR: width, height, bit depth 8 and colour type 6, RGBA.
            seen.png = image.size() > 26 && image[16 + 2] * 256 + image[16 + 3] == side &&
                       image[24] == 8 && image[25] == 6;
        } else if (entry.bits == 32) {
            seen.transparentCorner = Alpha(image, side, 0, 0) == 0;
            seen.opaqueCentre = Alpha(image, side, side / 2, side / 2) == 255;
        }
        images.push_back(seen);
    }
    return images;
}

// The numbers of the icon groups in the order the shell meets them: the first is the program's.
BOOL CALLBACK CollectGroup(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
    if (IS_INTRESOURCE(name)) {
        reinterpret_cast<std::vector<WORD>*>(found)->push_back(
            static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
    }
    return TRUE;
}

TEST_F(ProgramResources, TheFirstIconGroupHoldsEverySizeTheShellShowsWithAlpha) {
    std::vector<WORD> groups;
    ::EnumResourceNamesW(program, RT_GROUP_ICON, CollectGroup, reinterpret_cast<LONG_PTR>(&groups));
    ASSERT_FALSE(groups.empty());
    const std::vector<IconImage> images = IconImages(program, groups.front());
    std::vector<int> sides;
    for (const IconImage& image : images) {
        sides.push_back(image.side);
        EXPECT_EQ(image.bits, 32) << image.side << " px";
        if (image.side == 256) {
            EXPECT_TRUE(image.png) << "the 256 px image is not an RGBA PNG";
        } else {
            EXPECT_FALSE(image.png) << image.side << " px";
            EXPECT_TRUE(image.transparentCorner) << image.side << " px: no alpha at the corner";
            EXPECT_TRUE(image.opaqueCentre) << image.side << " px: not opaque at the centre";
        }
    }
    EXPECT_EQ(sides, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

TEST_F(ProgramResources, TheWindowsOwnIconsStaySixteenColoursAt32And16Pixels) {
    std::vector<WORD> groups;
    ::EnumResourceNamesW(program, RT_GROUP_ICON, CollectGroup, reinterpret_cast<LONG_PTR>(&groups));
    for (const auto& [name, id] : kIconIds) {
        EXPECT_NE(id, groups.front()) << name << " is the program's own icon";
        std::vector<std::pair<int, int>> seen;
        for (const IconImage& image : IconImages(program, static_cast<WORD>(id))) {
            seen.emplace_back(image.side, image.bits);
        }
        EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{32, 4}, {16, 4}})) << name;
    }
}

// The manifest as Windows reads it when it starts the program.
class ProgramManifest : public testing::Test {
protected:
    void SetUp() override {
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = programPath.c_str();
        request.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
        context = ::CreateActCtxW(&request);
        ASSERT_NE(context, INVALID_HANDLE_VALUE) << "the system cannot read the manifest";
    }
    void TearDown() override {
        if (context != INVALID_HANDLE_VALUE) ::ReleaseActCtx(context);
    }

    std::vector<BYTE> Query(ULONG what) const {
        SIZE_T size = 0;
        ::QueryActCtxW(0, context, nullptr, what, nullptr, 0, &size);
        std::vector<BYTE> answer(size);
        if (size == 0 || !::QueryActCtxW(0, context, nullptr, what, answer.data(), size, &size)) {
            return {};
        }
        return answer;
    }

    HANDLE context = INVALID_HANDLE_VALUE;
};

TEST_F(ProgramManifest, NamesWindowsVistaTo11AsTheSystemsItWasMadeFor) {
    const std::vector<BYTE> answer = Query(CompatibilityInformationInActivationContext);
    ASSERT_GE(answer.size(), sizeof(DWORD));
    DWORD count = 0;
    std::memcpy(&count, answer.data(), sizeof count);
    EXPECT_EQ(count, 5u);
    const GUID systems[] = {
        {0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}},  // 10, 11
        {0x1f676c76, 0x80e1, 0x4239, {0x95, 0xbb, 0x83, 0xd0, 0xf6, 0xd0, 0xda, 0x78}},  // 8.1
        {0x4a2f28e3, 0x53b9, 0x4441, {0xba, 0x9c, 0xd6, 0x9d, 0x4a, 0x4a, 0x6e, 0x38}},  // 8
        {0x35138b9a, 0x5d96, 0x4fbd, {0x8e, 0x2d, 0xa2, 0x44, 0x02, 0x25, 0xf9, 0x3a}},  // 7
        {0xe2011457, 0x1546, 0x43c5, {0xa5, 0xfe, 0x00, 0x8d, 0xee, 0xe3, 0xd3, 0xf0}},  // Vista
    };
    // The elements' layout differs between headers; each system's identifier stands in it.
    const auto* bytes = reinterpret_cast<const BYTE*>(answer.data());
    for (const GUID& system : systems) {
        const auto* id = reinterpret_cast<const BYTE*>(&system);
        EXPECT_NE(std::search(bytes, bytes + answer.size(), id, id + sizeof(GUID)),
                  bytes + answer.size())
            << std::hex << system.Data1;
    }
}

// Each window's own monitor's DPI where the system scales frames and dialogs with it (per
// monitor V2), the system's DPI everywhere else.
TEST_F(ProgramManifest, AsksForTheUsersOwnRightsAndIsAwareOfEachMonitorsDpi) {
    const std::vector<BYTE> answer = Query(RunlevelInformationInActivationContext);
    ASSERT_GE(answer.size(), sizeof(ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION));
    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level;
    std::memcpy(&level, answer.data(), sizeof level);
    EXPECT_EQ(level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_EQ(level.UiAccess, 0u);

    wchar_t value[16] = {};
    SIZE_T written = 0;
    ASSERT_TRUE(::QueryActCtxSettingsW(0, context,
                                       L"http://schemas.microsoft.com/SMI/2005/WindowsSettings",
                                       L"dpiAware", value, std::size(value), &written));
    EXPECT_EQ(std::wstring(value), L"true");
    wchar_t awareness[64] = {};
    ASSERT_TRUE(::QueryActCtxSettingsW(0, context,
                                       L"http://schemas.microsoft.com/SMI/2016/WindowsSettings",
                                       L"dpiAwareness", awareness, std::size(awareness), &written));
    EXPECT_EQ(std::wstring(awareness), L"PerMonitorV2, System");
}

std::wstring VersionString(const std::vector<BYTE>& block, const std::wstring& path) {
    void* value = nullptr;
    UINT length = 0;
    if (!::VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return {};
    return std::wstring(static_cast<const wchar_t*>(value));
}

TEST(ProgramVersion, GivesTheProjectsVersionAndCopyrightInSpanish) {
    DWORD ignored = 0;
    std::vector<BYTE> block(::GetFileVersionInfoSizeW(programPath.c_str(), &ignored));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(::GetFileVersionInfoW(programPath.c_str(), 0, static_cast<DWORD>(block.size()),
                                      block.data()));

    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 4u);
    const auto* translation = static_cast<const WORD*>(value);
    EXPECT_EQ(translation[0], 0x0C0A);  // Spanish (Spain, modern sort)
    EXPECT_EQ(translation[1], 1200);    // Unicode

    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwFileVersionMS,
              static_cast<DWORD>(ONDAMAR_VERSION_MAJOR << 16 | ONDAMAR_VERSION_MINOR));
    EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(ONDAMAR_VERSION_PATCH << 16));

    const std::wstring strings = L"\\StringFileInfo\\0c0a04b0\\";
    EXPECT_EQ(VersionString(block, strings + L"ProductName"), L"Ondamar");
    EXPECT_EQ(VersionString(block, strings + L"FileVersion"), Wide(ONDAMAR_VERSION));
    EXPECT_EQ(VersionString(block, strings + L"ProductVersion"), Wide(ONDAMAR_VERSION));
    EXPECT_EQ(VersionString(block, strings + L"CompanyName"), Wide(ONDAMAR_PUBLISHER));
    EXPECT_EQ(VersionString(block, strings + L"OriginalFilename"), L"ondamar.exe");
    // The licence's own line, with the sign for "(c)".
    EXPECT_EQ(VersionString(block, strings + L"LegalCopyright"), Wide(ONDAMAR_LEGAL_COPYRIGHT));
    EXPECT_EQ(Wide(ONDAMAR_LEGAL_COPYRIGHT).rfind(L"Copyright \u00a9 2", 0), 0u);
}

struct Tagged {
    std::wstring type;
    WORD language;
};

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR type, LPCWSTR, WORD language, LONG_PTR found) {
    const std::wstring name = IS_INTRESOURCE(type)
                                  ? std::to_wstring(reinterpret_cast<ULONG_PTR>(type))
                                  : std::wstring(type);
    reinterpret_cast<std::vector<Tagged>*>(found)->push_back({name, language});
    return TRUE;
}

BOOL CALLBACK CollectName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR found) {
    ::EnumResourceLanguagesW(module, type, name, CollectLanguage, found);
    return TRUE;
}

BOOL CALLBACK CollectType(HMODULE module, LPWSTR type, LONG_PTR found) {
    ::EnumResourceNamesW(module, type, CollectName, found);
    return TRUE;
}

// The version block holds the program's Spanish words; the pictures, icons and manifest none.
TEST_F(ProgramResources, TheVersionIsTaggedSpanishAndTheRestNoLanguage) {
    std::vector<Tagged> resources;
    ::EnumResourceTypesW(program, CollectType, reinterpret_cast<LONG_PTR>(&resources));
    ASSERT_FALSE(resources.empty());
    const std::wstring version = std::to_wstring(reinterpret_cast<ULONG_PTR>(RT_VERSION));
    bool versionSeen = false;
    for (const Tagged& resource : resources) {
        const WORD expected = resource.type == version
                                  ? MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN)
                                  : MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
        versionSeen = versionSeen || resource.type == version;
        EXPECT_EQ(resource.language, expected)
            << "a resource of type " << std::string(resource.type.begin(), resource.type.end());
    }
    EXPECT_TRUE(versionSeen);
}

TEST(ProgramHeader, TellsATerminalServerThatTheProgramIsAwareOfIt) {
    std::ifstream file(std::string(programPath.begin(), programPath.end()), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_GT(bytes.size(), sizeof(IMAGE_DOS_HEADER));
    IMAGE_DOS_HEADER dos;
    std::memcpy(&dos, bytes.data(), sizeof dos);
    ASSERT_LT(static_cast<std::size_t>(dos.e_lfanew) + sizeof(IMAGE_NT_HEADERS64), bytes.size());
    IMAGE_NT_HEADERS64 headers;
    std::memcpy(&headers, bytes.data() + dos.e_lfanew, sizeof headers);
    EXPECT_NE(
        headers.OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE,
        0);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: program_resources_test PROGRAM.exe\n");
        return 2;
    }
    programPath = Wide(argv[1]);
    return RUN_ALL_TESTS();
}
