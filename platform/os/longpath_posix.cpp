#include "longpath_posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace fs = std::filesystem;

namespace {

bool Long(const fs::path& path) { return path.native().size() >= PATH_MAX; }

// The folder at path, opened by walking from the root or the current folder.
int OpenFolder(const fs::path& folder) {
    if (!Long(folder))
        return ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    int at = ::open(folder.is_absolute() ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (const fs::path& part : folder.relative_path()) {
        if (at < 0) return -1;
        if (part.empty()) continue;
        const int next = ::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int error = errno;
        ::close(at);
        errno = error;
        at = next;
    }
    return at;
}

}  // namespace

int OpenParent(const fs::path& path, fs::path& name) {
    name = path.filename();
    return OpenFolder(path.parent_path());
}

int OpenPath(const fs::path& path, int flags, mode_t mode) {
    if (!Long(path)) return ::open(path.c_str(), flags, mode);
    fs::path name;
    const int folder = OpenParent(path, name);
    if (folder < 0) return -1;
    const int fd = ::openat(folder, name.c_str(), flags, mode);
    const int error = errno;
    ::close(folder);
    errno = error;
    return fd;
}
