#pragma once
// What the Windows tests share: paths as the seams take them (UTF-8), the stand-in program
// that lies beside the test binary and the mark it leaves, and the system's own reg.exe,
// through which the tests write the registry values that the code under test reads.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace wintest {

namespace fs = std::filesystem;

inline std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

inline fs::path TestBinaryFolder() {
    std::vector<wchar_t> self(32768);
    const DWORD length =
        ::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    return fs::path(std::wstring(self.data(), length)).parent_path();
}

// A copy of the stand-in at file, its folders made first.
inline fs::path PlaceMarker(const fs::path& file) {
    fs::create_directories(file.parent_path());
    fs::copy_file(TestBinaryFolder() / "marker.exe", file, fs::copy_options::overwrite_existing);
    return file;
}

inline fs::path MarkOf(const fs::path& program) { return fs::path(program.native() + L".ran"); }

// What the program at this path wrote into its mark: the window state it was started with,
// "default" when none was asked for; empty when no mark appeared in time.
inline std::string WaitForMark(const fs::path& program,
                               std::chrono::seconds limit = std::chrono::seconds(20)) {
    const fs::path mark = MarkOf(program);
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!fs::exists(mark) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream in(mark, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One argument as the program's C runtime will split it back out of a command line.
inline std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// Runs the system's reg.exe with these arguments, its output discarded; gives its exit code,
// or -1 when it could not be run or did not end within a minute.
inline long Reg(const std::vector<std::wstring>& arguments) {
    std::vector<wchar_t> system(MAX_PATH);
    const UINT length = ::GetSystemDirectoryW(system.data(), MAX_PATH);
    const std::wstring program = std::wstring(system.data(), length) + L"\\reg.exe";
    std::wstring commandLine = Quoted(program);
    for (const std::wstring& argument : arguments) commandLine += L" " + Quoted(argument);

    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE nul =
        ::CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      &inheritable, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nul;
    startup.hStdOutput = nul;
    startup.hStdError = nul;
    PROCESS_INFORMATION process{};
    const BOOL started = ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr,
                                          TRUE, 0, nullptr, nullptr, &startup, &process);
    ::CloseHandle(nul);
    if (!started) return -1;
    ::CloseHandle(process.hThread);
    DWORD exitCode = 0;
    const bool ended = ::WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0 &&
                       ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hProcess);
    return ended ? static_cast<long>(exitCode) : -1;
}

}  // namespace wintest
