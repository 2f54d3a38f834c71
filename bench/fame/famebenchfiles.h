#pragma once
// The halls of fame that the benchmarks of both builds read and show.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

inline constexpr std::size_t kBigNameBytes = 10 * 1024 * 1024;

// Records as wins write them, each name its own, counts from 0 to 99.
inline void WriteRecords(const std::filesystem::path& folder, long records) {
    std::ofstream file(folder / "fame.txt", std::ios::binary);
    for (long i = 0; i < records; ++i) {
        file << "\"Jugador " << i << "\",\" " << i % 100 << "\"\r\n";
    }
}

// One name of 10 MB among a few ordinary records.
inline void WriteBigName(const std::filesystem::path& folder) {
    std::ofstream file(folder / "fame.txt", std::ios::binary);
    file << "\"Ana\",\" 13\"\r\n\"" << std::string(kBigNameBytes, 'x') << "\",\" 40\"\r\n";
    for (int i = 0; i < 20; ++i) file << "\"Jugador " << i << "\",\" " << i << "\"\r\n";
}

// A rise in memory against the file's size, as "1.35x"; "-" for an empty file.
inline std::string TimesTheFile(long riseKib, long fileKib) {
    if (fileKib <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof(text), "%.2fx",
                  static_cast<double>(riseKib) / static_cast<double>(fileKib));
    return text;
}
