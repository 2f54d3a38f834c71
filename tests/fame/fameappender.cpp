// One copy of the game saving wins as fast as it can, for the shared hall-of-fame test:
//   fameappender FOLDER TAG COUNT
// says it is ready by making FOLDER/../ready-TAG, waits for FOLDER/../go, so that every copy
// starts at once, then appends COUNT records named TAG0, TAG1, ... and prints for each
// "saved NAME" or "failed NAME: reason".

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "famefile.h"

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: fameappender FOLDER TAG COUNT\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string tag = argv[2];
    const int count = std::atoi(argv[3]);
    std::ofstream(folder.parent_path() / ("ready-" + tag)).put('\n');
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(folder.parent_path() / "go")) {
        if (std::chrono::steady_clock::now() > giveUp) return 3;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string report;
    for (int i = 0; i < count; ++i) {
        const std::string name = tag + std::to_string(i);
        const FameSaveResult result = AppendFameRecord(folder, name, static_cast<std::int16_t>(i));
        report +=
            result.saved ? "saved " + name + "\n" : "failed " + name + ": " + result.reason + "\n";
    }
    std::cout << report;
    return 0;
}
