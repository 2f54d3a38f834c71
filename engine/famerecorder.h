#pragma once
// How a win reaches the hall of fame: the window binds it to the file, tests to a list.

#include <cstdint>
#include <functional>
#include <string>

struct FameSaveResult {
    bool saved = true;
    std::string reason;  // in Spanish, for the player, when not saved
};

using FameRecorder = std::function<FameSaveResult(const std::string& name, std::int16_t count)>;
