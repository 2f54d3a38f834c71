#include "fileaccess.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "filehandle_win.h"

namespace fs = std::filesystem;

namespace {

// Wine gives a pipe or a device no file attributes at all, as if nothing were there; a handle
// with no access to the data, which never blocks and touches nothing, tells what it is.
FileKind KindOfHandle(const fs::path& path) {
    const FileHandle handle(
        ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle.valid()) return FileKind::missing;
    switch (::GetFileType(handle.get())) {
        case FILE_TYPE_PIPE:
            return FileKind::pipe;
        case FILE_TYPE_CHAR:
            return FileKind::device;
        default:
            return FileKind::other;
    }
}

}  // namespace

// Paths beyond MAX_PATH open as any other: the program's manifest declares it long-path aware.
FileKind KindOf(const fs::path& path) {
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    if (fs::is_regular_file(status)) return FileKind::regular;
    if (fs::is_directory(status)) return FileKind::folder;
    return fs::exists(status) ? FileKind::other : KindOfHandle(path);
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
