#pragma once
// Where fame.txt lives. The program keeps it in its own folder; once installed into a system
// folder that cannot be written, every win's record would be lost, so the file moves to the
// player's own data folder instead.

#include <filesystem>

// The program's folder when fame.txt can be kept there (it is a regular file that opens for
// appending, or it can be created there, and then it stays); otherwise userDataFolder, made
// when missing. Should the user folder be unusable too, the program's folder comes back, so the
// program behaves as it did before the move existed.
std::filesystem::path ResolveFameFolder(const std::filesystem::path& programFolder,
                                        const std::filesystem::path& userDataFolder);
