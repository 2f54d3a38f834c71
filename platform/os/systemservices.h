#pragma once
// What the program asks of the operating system beside its windows: where it lives, where the
// player's own data go, and the time of day. Paths stay in the system's own form (bytes on
// POSIX, UTF-16 on Windows) from here to where a file is opened; only text shown to the
// player is converted. The real one is HostSystem; tests use a fake.

#include <filesystem>

class SystemServices {
public:
    virtual ~SystemServices() = default;

    // The folder that holds the running program; empty when the system will not say.
    virtual std::filesystem::path ApplicationFolder() const = 0;
    // The user's own folder for the program's data, for when its folder cannot hold them;
    // empty when there is none.
    virtual std::filesystem::path UserDataFolder() const = 0;
    // Seconds since midnight, fraction included, in single precision.
    virtual float SecondsSinceMidnight() const = 0;
};
