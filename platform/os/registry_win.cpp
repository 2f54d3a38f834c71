#include "registry.h"

#include <windows.h>

namespace {

// The predefined roots are small negative numbers cast to a handle, so the 32-bit value is
// sign-extended on the way to a 64-bit handle, as the system's own definitions do.
HKEY RootHandle(RegistryRoot root) {
    return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(root)));
}

HKEY KeyHandle(RegistryKey key) { return reinterpret_cast<HKEY>(key); }

class WindowsRegistry final : public RegistrySeam {
public:
    RegistryResult RegOpenKeyExA(RegistryRoot root, const std::string& path, std::uint32_t options,
                                 std::uint32_t mask, RegistryKey& key) override {
        HKEY opened = nullptr;
        const LONG result = ::RegOpenKeyExA(RootHandle(root), path.c_str(), options,
                                            static_cast<REGSAM>(mask), &opened);
        key = reinterpret_cast<RegistryKey>(opened);
        return static_cast<RegistryResult>(result);
    }

    RegistryResult RegQueryValueExA(RegistryKey key, const std::string& valueName,
                                    std::uint32_t& type, std::uint8_t* data,
                                    std::uint32_t& size) override {
        DWORD valueType = 0;
        DWORD dataSize = size;
        const LONG result = ::RegQueryValueExA(KeyHandle(key), valueName.c_str(), nullptr,
                                               &valueType, data, &dataSize);
        type = static_cast<std::uint32_t>(valueType);
        size = static_cast<std::uint32_t>(dataSize);
        return static_cast<RegistryResult>(result);
    }

    RegistryResult RegCloseKey(RegistryKey key) override {
        return static_cast<RegistryResult>(::RegCloseKey(KeyHandle(key)));
    }
};

}  // namespace

RegistrySeam& SystemRegistry() {
    static WindowsRegistry registry;
    return registry;
}
