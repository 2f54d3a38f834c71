#include "hostsystem.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

HostSystem::HostSystem(std::string applicationName)
    : applicationName_(std::move(applicationName)) {}

// The link's bytes as they stand: a folder whose name is not valid UTF-8 is still the folder.
fs::path HostSystem::ApplicationFolder() const {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error || !self.is_absolute()) return {};
    return self.parent_path();
}

fs::path XdgDataHome(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr) {
        const fs::path data(xdgDataHome);
        if (data.is_absolute()) return data;
    }
    if (home != nullptr) {
        const fs::path homeFolder(home);
        if (homeFolder.is_absolute()) return homeFolder / ".local" / "share";
    }
    return {};
}

fs::path HostSystem::UserDataFolder() const {
    const fs::path dataHome = XdgDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (dataHome.empty()) return {};
    return dataHome / applicationName_;
}

float HostSystem::SecondsSinceMidnight() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto fraction =
        std::chrono::duration<float>(now - std::chrono::system_clock::from_time_t(seconds));
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) +
           fraction.count();
}
