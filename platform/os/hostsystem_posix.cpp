#include "hostsystem.h"

#include <sys/auxv.h>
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

fs::path ProgramFolderOf(const fs::path& link, const fs::path& started, const fs::path& current) {
    if (link.is_absolute()) return link.parent_path();
    if (started.is_absolute()) return started.parent_path();
    if (started.empty() || current.empty()) return {};
    return (current / started).lexically_normal().parent_path();
}

// The link's bytes as they stand: a folder whose name is not valid UTF-8 is still the folder.
// The system cannot name a program deeper than its path limit there; the name it was started
// by, from the folder it was started in, still finds it.
fs::path HostSystem::ApplicationFolder() const {
    std::error_code error;
    const fs::path link = fs::read_symlink("/proc/self/exe", error);
    const auto* started = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    fs::path current;
    if (char* folder = ::getcwd(nullptr, 0)) {
        current = folder;
        std::free(folder);
    }
    return ProgramFolderOf(error ? fs::path() : link, started ? fs::path(started) : fs::path(),
                           current);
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
