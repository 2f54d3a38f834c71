#include "fileaccess.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

// Paths beyond MAX_PATH open as any other: the program's manifest declares it long-path aware.
FileKind KindOf(const fs::path& path) {
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    if (fs::is_regular_file(status)) return FileKind::regular;
    if (fs::is_directory(status)) return FileKind::folder;
    return fs::exists(status) ? FileKind::other : FileKind::missing;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    return bytes;
}
