#pragma once
// Where fame.txt lives. The program keeps it in its own folder; once installed into a system
// folder that cannot be written, every win's record would be lost, so the file moves to the
// player's own data folder instead.

#include <filesystem>

// The program's folder when fame.txt is a regular file there, even one that cannot be
// appended to: its records stay in view, and a win that cannot be kept says so, rather than
// a second, empty hall of fame starting elsewhere. Without one, the program's folder when the
// file can be created there (and then it is); otherwise userDataFolder, made when missing.
// Should the user folder be unusable too, the program's folder comes back, so the program
// behaves as it did before the move existed.
std::filesystem::path ResolveFameFolder(const std::filesystem::path& programFolder,
                                        const std::filesystem::path& userDataFolder);
