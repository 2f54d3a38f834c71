#include "sharedappend.h"

#include <windows.h>

#include <string>

namespace {

// The system's reasons that have a portable name, so the caller words them once for all.
std::error_code ErrorOf(DWORD code) {
    switch (code) {
        case ERROR_ACCESS_DENIED:
        case ERROR_LOCK_VIOLATION:
            return std::make_error_code(std::errc::permission_denied);
        case ERROR_SHARING_VIOLATION:
            return std::make_error_code(std::errc::device_or_resource_busy);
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

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// Byte-range locks are mandatory on Windows, so the lock covers one byte far past any real end
// of the file: copies of the program wait for each other there, and readers never meet it.
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;
constexpr DWORD kLockOffsetLow = 0xFFFFFFFE;

class RangeLock {
public:
    explicit RangeLock(HANDLE file) : file_(file) {
        OVERLAPPED at{};
        at.Offset = kLockOffsetLow;
        at.OffsetHigh = kLockOffsetHigh;
        held_ = ::LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at) != FALSE;
        if (!held_) error_ = LastError();
    }
    ~RangeLock() {
        if (!held_) return;
        OVERLAPPED at{};
        at.Offset = kLockOffsetLow;
        at.OffsetHigh = kLockOffsetHigh;
        ::UnlockFileEx(file_, 0, 1, 0, &at);
    }
    RangeLock(const RangeLock&) = delete;
    RangeLock& operator=(const RangeLock&) = delete;
    std::error_code error() const { return error_; }

private:
    HANDLE file_;
    bool held_ = false;
    std::error_code error_;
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
                             std::string_view separator) {
    // Read access for the last byte; every share mode, so readers and other copies open it.
    const Handle out(::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (out.get() == INVALID_HANDLE_VALUE) return LastError();
    if (bytes.empty()) return {};
    const RangeLock lock(out.get());
    if (lock.error()) return lock.error();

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
