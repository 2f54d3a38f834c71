#include "sharedappend.h"

#include <windows.h>

#include <string>

#include "filehandle_win.h"

namespace {

// The system's reasons that have a portable name, so the caller words them once for all.
std::error_code ErrorOf(DWORD code) {
    switch (code) {
        case ERROR_ACCESS_DENIED:
            return std::make_error_code(std::errc::permission_denied);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return AppendRefusal::inUse;
        case ERROR_WRITE_PROTECT:
            return std::make_error_code(std::errc::read_only_file_system);
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
            return std::make_error_code(std::errc::no_such_file_or_directory);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return std::make_error_code(std::errc::no_space_on_device);
        case ERROR_FILE_TOO_LARGE:
            return std::make_error_code(std::errc::file_too_large);
        case ERROR_FILENAME_EXCED_RANGE:
            return std::make_error_code(std::errc::filename_too_long);
        case ERROR_TOO_MANY_OPEN_FILES:
            return std::make_error_code(std::errc::too_many_files_open);
        default:
            return {static_cast<int>(code), std::system_category()};
    }
}

std::error_code LastError() { return ErrorOf(::GetLastError()); }

// Read access for the last byte; every share mode, so readers and other copies open it. A
// program that opened the file without sharing it keeps it from us until it lets go.
HANDLE OpenForAppend(const std::filesystem::path& file) {
    return ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A pipe or a device opens as a file does; writing there would fail with a code that says
// nothing to the player, or block.
std::error_code KindRefusal(HANDLE file) {
    switch (::GetFileType(file)) {
        case FILE_TYPE_DISK:
            return {};
        case FILE_TYPE_PIPE:
            return AppendRefusal::pipe;
        default:
            return AppendRefusal::device;
    }
}

// Byte-range locks are mandatory on Windows, so the lock covers one byte far past any real end
// of the file: copies of the program wait for each other there, and readers never meet it.
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;
constexpr DWORD kLockOffsetLow = 0xFFFFFFFE;

OVERLAPPED LockedByte() {
    OVERLAPPED at{};
    at.Offset = kLockOffsetLow;
    at.OffsetHigh = kLockOffsetHigh;
    return at;
}

class RangeLock {
public:
    explicit RangeLock(HANDLE file) : file_(file) {}
    ~RangeLock() {
        if (!held_) return;
        OVERLAPPED at = LockedByte();
        ::UnlockFileEx(file_, 0, 1, 0, &at);
    }
    RangeLock(const RangeLock&) = delete;
    RangeLock& operator=(const RangeLock&) = delete;

    // One try; a lock that another copy holds is AppendRefusal::inUse.
    std::error_code TryTake() {
        OVERLAPPED at = LockedByte();
        held_ = ::LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                             &at) != FALSE;
        return held_ ? std::error_code() : LastError();
    }

private:
    HANDLE file_;
    bool held_ = false;
};

bool MoveTo(HANDLE file, LONGLONG offset) {
    LARGE_INTEGER at;
    at.QuadPart = offset;
    return ::SetFilePointerEx(file, at, nullptr, FILE_BEGIN) != FALSE;
}

bool EndsWithLineFeed(HANDLE file, LONGLONG length) {
    char last = '\n';
    DWORD read = 0;
    if (!MoveTo(file, length - 1) || !::ReadFile(file, &last, 1, &read, nullptr)) return true;
    return read != 1 || last == '\n';
}

}  // namespace

std::error_code AppendShared(const std::filesystem::path& file, std::string_view bytes,
                             std::string_view separator, const LockWait& wait) {
    const InUseWait inUse(wait);
    HANDLE opened = INVALID_HANDLE_VALUE;
    if (const std::error_code error = inUse.Retry([&] {
            opened = OpenForAppend(file);
            return opened == INVALID_HANDLE_VALUE ? LastError() : std::error_code();
        })) {
        return error;
    }
    const FileHandle out(opened);
    if (const std::error_code refused = KindRefusal(out.get())) return refused;
    if (bytes.empty()) return {};
    RangeLock lock(out.get());
    if (const std::error_code error = inUse.Retry([&] { return lock.TryTake(); })) return error;

    // The end is found and written under the lock: the C runtime's append mode seeks and writes
    // in two steps with nothing held.
    LARGE_INTEGER before;
    if (!::GetFileSizeEx(out.get(), &before)) return LastError();
    std::string record;
    if (before.QuadPart > 0 && !EndsWithLineFeed(out.get(), before.QuadPart)) record += separator;
    record += bytes;
    if (!MoveTo(out.get(), before.QuadPart)) return LastError();

    DWORD written = 0;
    const BOOL wrote =
        ::WriteFile(out.get(), record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    if (wrote && written == record.size()) return {};
    const std::error_code why =
        wrote ? std::make_error_code(std::errc::no_space_on_device) : LastError();
    // Still under the lock: nobody else's bytes stand after the length found.
    if (MoveTo(out.get(), before.QuadPart)) ::SetEndOfFile(out.get());
    return why;
}
