#include "hostsystem.h"

#include <windows.h>

#include <string>
#include <utility>

#include "widetext_win.h"

namespace fs = std::filesystem;

HostSystem::HostSystem(std::string applicationName)
    : applicationName_(std::move(applicationName)) {}

// The buffer grows until the whole path fits: a folder deeper than MAX_PATH is still found.
fs::path HostSystem::ApplicationFolder() const {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return fs::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

// %APPDATA% names the user's roaming data folder; reading it needs no shell, whose library
// would cost every start of the program its loading.
fs::path HostSystem::UserDataFolder() const {
    const DWORD length = ::GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (length == 0) return {};
    std::wstring appData(length, L'\0');
    const DWORD written = ::GetEnvironmentVariableW(L"APPDATA", appData.data(), length);
    if (written == 0 || written >= length) return {};
    appData.resize(written);
    if (applicationName_.empty()) return {};
    return fs::path(appData) / Wide(applicationName_);
}

float HostSystem::SecondsSinceMidnight() const {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    const int seconds = now.wHour * 3600 + now.wMinute * 60 + now.wSecond;
    return static_cast<float>(seconds) + static_cast<float>(now.wMilliseconds) / 1000.0f;
}
