#pragma once
// A registry held in memory under HKEY_LOCAL_MACHINE. It behaves as the real functions do
// where the command depends on it (missing keys and values, data longer than the buffer) and
// records every open and close, so a test can see which keys were tried and that none leaks.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "registry.h"

struct FakeValue {
    std::uint32_t type = kRegSz;
    std::string data;
};

inline std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A text value as the registry stores it, with its terminating zero.
inline FakeValue Text(const std::string& text) { return {kRegSz, text + '\0'}; }

class FakeRegistry final : public RegistrySeam {
public:
    void Set(const std::string& path, const std::string& name, FakeValue value) {
        keys_[path][name] = std::move(value);
    }
    void AddKey(const std::string& path) { keys_[path]; }

    RegistryResult RegOpenKeyExA(RegistryRoot root, const std::string& path, std::uint32_t options,
                                 std::uint32_t mask, RegistryKey& key) override {
        tried.push_back(path);
        EXPECT_EQ(root, kHkeyLocalMachine) << path;
        EXPECT_EQ(options, 0u) << path;
        EXPECT_EQ(mask, 0x2003Fu) << path;
        if (root != kHkeyLocalMachine || !keys_.contains(path)) return kRegistryFileNotFound;
        key = nextKey_++;
        open_[key] = path;
        return kRegistrySuccess;
    }

    RegistryResult RegQueryValueExA(RegistryKey key, const std::string& valueName,
                                    std::uint32_t& type, std::uint8_t* data,
                                    std::uint32_t& size) override {
        const auto openKey = open_.find(key);
        if (openKey == open_.end()) {
            ADD_FAILURE() << "query of a key that is not open";
            return 6;  // ERROR_INVALID_HANDLE
        }
        const auto& values = keys_.at(openKey->second);
        const auto value = values.find(valueName);
        if (value == values.end()) return kRegistryFileNotFound;
        type = value->second.type;
        const std::string& bytes = value->second.data;
        if (bytes.size() > size) {
            size = static_cast<std::uint32_t>(bytes.size());
            return kRegistryMoreData;
        }
        std::memcpy(data, bytes.data(), bytes.size());
        size = static_cast<std::uint32_t>(bytes.size());
        return kRegistrySuccess;
    }

    RegistryResult RegCloseKey(RegistryKey key) override {
        if (open_.erase(key) == 0) ADD_FAILURE() << "close of a key that is not open";
        return kRegistrySuccess;
    }

    // Every key opened has been closed, once.
    bool AllClosed() const { return open_.empty(); }

    std::vector<std::string> tried;  // the paths of every open, in order

private:
    std::map<std::string, std::map<std::string, FakeValue>> keys_;
    std::map<RegistryKey, std::string> open_;
    RegistryKey nextKey_ = 0x100;
};
