#pragma once
// What the hall of fame needs to know of a file and to read it whole, at a path in the
// system's own form, however long: a folder deeper than the system's path limit still holds a
// file that the program can find and read.

#include <filesystem>
#include <optional>
#include <string>

enum class FileKind { missing, regular, folder, other };

FileKind KindOf(const std::filesystem::path& path);

// The bytes of a regular file; nothing when it is missing, not a regular file or cannot be
// opened. A read cut short keeps what came in.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
