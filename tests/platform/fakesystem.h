#pragma once
// The operating system's answers as a test sets them: no real folder or clock is reached.

#include <filesystem>

#include "systemservices.h"

class FakeSystem final : public SystemServices {
public:
    std::filesystem::path ApplicationFolder() const override { return applicationFolder; }
    std::filesystem::path UserDataFolder() const override { return userDataFolder; }
    float SecondsSinceMidnight() const override { return secondsSinceMidnight; }

    std::filesystem::path applicationFolder = "/nonexistent/application";
    std::filesystem::path userDataFolder = "/nonexistent/userdata";
    float secondsSinceMidnight = 43200.5f;
};
