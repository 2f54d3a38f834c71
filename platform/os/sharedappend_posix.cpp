#include "sharedappend.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "fileaccess.h"
#include "longpath_posix.h"

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes on every way out; closing also drops the lock.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// What a pipe or device is refused as; anything else that is no regular file fails plainly.
std::error_code KindRefusal(mode_t mode) {
    if (S_ISFIFO(mode)) return AppendRefusal::pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return AppendRefusal::device;
    return std::make_error_code(std::errc::invalid_argument);
}

// A write-only open without blocking fails so on a pipe nobody reads or a device not there.
std::error_code KindRefusalOf(const std::filesystem::path& file) {
    return KindOf(file) == FileKind::pipe ? AppendRefusal::pipe : AppendRefusal::device;
}

// The file itself, or a link's target only when it is a regular file of this user; nothing is
// created through a link. Never blocks on a pipe.
std::error_code OpenForAppend(const std::filesystem::path& file, int& out) {
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
    int fd = OpenPath(file, kFlags | O_CREAT | O_NOFOLLOW, 0666);
    const bool linked = fd < 0 && errno == ELOOP;
    if (linked) {
        fd = OpenPath(file, kFlags);
        if (fd < 0 && errno == ENOENT) return AppendRefusal::danglingLink;
    }
    if (fd < 0) return errno == ENXIO ? KindRefusalOf(file) : LastError();
    Descriptor opened(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) return LastError();
    if (!S_ISREG(status.st_mode)) return KindRefusal(status.st_mode);
    if (linked && status.st_uid != ::geteuid()) return AppendRefusal::foreignLink;
    out = opened.release();
    return {};
}

std::error_code TryLock(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return AppendRefusal::inUse;
        if (errno != EINTR) return LastError();
    }
    return {};
}

// The last byte, read through a descriptor of its own: the append's is write-only, and a file
// that can be appended to but not read still takes its record.
bool EndsWithLineFeed(const std::filesystem::path& file, off_t length) {
    const Descriptor reader(OpenPath(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (reader.get() < 0) return true;
    char last = '\n';
    return ::pread(reader.get(), &last, 1, length - 1) != 1 || last == '\n';
}

}  // namespace

std::error_code AppendShared(const std::filesystem::path& file, std::string_view bytes,
                             std::string_view separator, const LockWait& wait) {
    // O_APPEND puts every write at the end as it is then, whoever else has the file open.
    int fd = -1;
    if (const std::error_code refused = OpenForAppend(file, fd)) return refused;
    const Descriptor out(fd);
    if (bytes.empty()) return {};
    // Whoever can read the file can hold its lock: the wait is bounded.
    const InUseWait inUse(wait);
    if (const std::error_code locked = inUse.Retry([&] { return TryLock(out.get()); })) {
        return locked;
    }

    struct stat before {};
    if (::fstat(out.get(), &before) != 0) return LastError();
    std::string record;
    if (before.st_size > 0 && !EndsWithLineFeed(file, before.st_size)) record += separator;
    record += bytes;

    const ssize_t written = ::write(out.get(), record.data(), record.size());
    if (written == static_cast<ssize_t>(record.size())) return {};
    // A write cut short by a full disk or a size limit fails on its next byte; that is why.
    std::error_code why =
        written < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
    if (written >= 0) {
        const ssize_t more = ::write(out.get(), record.data() + written,
                                     record.size() - static_cast<std::size_t>(written));
        if (more < 0) why = LastError();
    }
    // Still under the lock: nobody else's bytes stand after before.st_size.
    while (::ftruncate(out.get(), before.st_size) != 0 && errno == EINTR) {
    }
    return why;
}
