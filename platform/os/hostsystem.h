#pragma once
// The operating system's own answers: the running program's file, the user's data folder
// (XDG's data home on POSIX, %APPDATA% on Windows) with the program's name under it, and the
// local clock.

#include <filesystem>
#include <string>

#include "systemservices.h"

class HostSystem final : public SystemServices {
public:
    // applicationName names the program's folder inside the user's data folder.
    explicit HostSystem(std::string applicationName);

    std::filesystem::path ApplicationFolder() const override;
    std::filesystem::path UserDataFolder() const override;
    float SecondsSinceMidnight() const override;

private:
    std::string applicationName_;
};

#ifndef _WIN32
// The running program's folder from what the system tells of it: the target of its
// /proc/self/exe link (empty when the system could not name it), else the path it was started
// by, made absolute with the folder it was started in. Empty when neither gives one.
std::filesystem::path ProgramFolderOf(const std::filesystem::path& link,
                                      const std::filesystem::path& started,
                                      const std::filesystem::path& current);

// The user's data home by the XDG rule, from the two variables' values (null when unset):
// XDG_DATA_HOME when it is an absolute path, since a relative one is invalid and ignored;
// otherwise .local/share under the home folder; empty when neither is usable.
std::filesystem::path XdgDataHome(const char* xdgDataHome, const char* home);
#endif
