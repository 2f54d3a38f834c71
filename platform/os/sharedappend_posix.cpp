#include "sharedappend.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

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

private:
    int fd_;
};

std::error_code LockExclusive(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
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
                             std::string_view separator) {
    // O_APPEND puts every write at the end as it is then, whoever else has the file open.
    const Descriptor out(
        OpenPath(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666));
    if (out.get() < 0) return LastError();
    if (bytes.empty()) return {};
    if (const std::error_code locked = LockExclusive(out.get())) return locked;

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
