#pragma once
// What the hall of fame needs to know of a file and to read it whole, at a path in the
// system's own form, however long: a folder deeper than the system's path limit still holds a
// file that the program can find and read.

#include <filesystem>
#include <optional>
#include <string>

enum class FileKind { missing, regular, folder, pipe, device, other };

// What stands at the path, a link followed; found without reading or writing it, so asking never
// blocks on a pipe nor stirs a device.
FileKind KindOf(const std::filesystem::path& path);

// The bytes of a regular file; nothing when it is missing, not a regular file or cannot be
// opened. A read cut short keeps what came in.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
