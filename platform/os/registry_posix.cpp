#include "registry.h"

namespace {

// No registry here: every key is missing, so nothing is ever opened or closed.
class NoRegistry final : public RegistrySeam {
public:
    RegistryResult RegOpenKeyExA(RegistryRoot, const std::string&, std::uint32_t, std::uint32_t,
                                 RegistryKey& key) override {
        key = 0;
        return kRegistryFileNotFound;
    }
    RegistryResult RegQueryValueExA(RegistryKey, const std::string&, std::uint32_t& type,
                                    std::uint8_t*, std::uint32_t& size) override {
        type = 0;
        size = 0;
        return kRegistryFileNotFound;
    }
    RegistryResult RegCloseKey(RegistryKey) override { return kRegistrySuccess; }
};

}  // namespace

RegistrySeam& SystemRegistry() {
    static NoRegistry registry;
    return registry;
}
