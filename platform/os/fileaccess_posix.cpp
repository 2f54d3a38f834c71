#include "fileaccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "longpath_posix.h"

namespace fs = std::filesystem;

FileKind KindOf(const fs::path& path) {
    fs::path name;
    const int folder = OpenParent(path, name);
    if (folder < 0) return FileKind::missing;
    struct stat status {};
    const int found = ::fstatat(folder, name.empty() ? "." : name.c_str(), &status, 0);
    ::close(folder);
    if (found != 0) return FileKind::missing;
    if (S_ISREG(status.st_mode)) return FileKind::regular;
    if (S_ISDIR(status.st_mode)) return FileKind::folder;
    if (S_ISFIFO(status.st_mode)) return FileKind::pipe;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return FileKind::device;
    return FileKind::other;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    // Never blocks on a pipe that stands in the file's place.
    const int fd = OpenPath(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}
