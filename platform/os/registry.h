#pragma once
// The three registry operations the system-information command needs, with the Windows
// functions' names, arguments and result codes. Windows has the real registry; elsewhere
// every lookup fails, as a lookup that cannot be made counts as a failed one.

#include <cstdint>
#include <string>

using RegistryRoot = std::uint32_t;   // the 32-bit value of a predefined root key
using RegistryKey = std::uintptr_t;   // an open key, as the seam hands it out
using RegistryResult = std::int32_t;  // 0 on success, otherwise a system error code

inline constexpr RegistryRoot kHkeyLocalMachine = 0x80000002;

inline constexpr RegistryResult kRegistrySuccess = 0;
inline constexpr RegistryResult kRegistryFileNotFound = 2;  // ERROR_FILE_NOT_FOUND
inline constexpr RegistryResult kRegistryMoreData = 234;    // ERROR_MORE_DATA

inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;

class RegistrySeam {
public:
    virtual ~RegistrySeam() = default;
    // Paths and value names are in the system's ANSI code page.
    virtual RegistryResult RegOpenKeyExA(RegistryRoot root, const std::string& path,
                                         std::uint32_t options, std::uint32_t mask,
                                         RegistryKey& key) = 0;
    // size holds the buffer's size on entry and the data's size on return; data longer than
    // the buffer is a failure.
    virtual RegistryResult RegQueryValueExA(RegistryKey key, const std::string& valueName,
                                            std::uint32_t& type, std::uint8_t* data,
                                            std::uint32_t& size) = 0;
    virtual RegistryResult RegCloseKey(RegistryKey key) = 0;
};

RegistrySeam& SystemRegistry();
