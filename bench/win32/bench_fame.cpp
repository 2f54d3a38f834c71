// How long a large hall of fame takes to read and to show in the Windows program, the figures
// beside bench/fame's for Qt: the time of ReadFameTable alone (what the window reads), and of
// frmFame from its construction to the first paint of both lists; the process's working set
// before the window, its peak while the window opens, and what stays once it is closed as the
// player closes it. Each size runs in a process of its own, so each peak is that size's own.
// Run under Wine on a virtual X server (scripts/bench-fame-windows.sh).
// Usage: bench_fame [records | big-name]...   (default: 100000 1000000 10000000 big-name)

#include "win32api.h"

#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "famebenchfiles.h"
#include "famefile.h"
#include "frmfame.h"
#include "runtime.h"
#include "win32services.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

PROCESS_MEMORY_COUNTERS Memory() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters));
    return counters;
}

long Kib(SIZE_T bytes) { return static_cast<long>(bytes / 1024); }

void PumpFor(std::chrono::milliseconds time) {
    const auto end = Clock::now() + time;
    while (Clock::now() < end) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Both lists shown and painted: nothing of them is left to draw.
bool ListsPainted(HWND window) {
    int painted = 0;
    for (HWND child = ::GetWindow(window, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[32] = {};
        ::GetClassNameW(child, kind, 32);
        if (std::wstring(kind) != L"ListBox") continue;
        if (!::IsWindowVisible(child) || ::GetUpdateRect(child, nullptr, FALSE)) return false;
        ++painted;
    }
    return painted == 2;
}

int RunOne(const std::string& what) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("ondamar-bench-" + std::to_string(::GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    if (what == "big-name") {
        WriteBigName(folder);
    } else {
        WriteRecords(folder, std::atol(what.c_str()));
    }

    const auto fileKib = static_cast<long>(std::filesystem::file_size(folder / "fame.txt") / 1024);

    Win32Services services;
    Runtime runtime(services);
    PumpFor(std::chrono::milliseconds(200));
    const long baseKib = Kib(Memory().WorkingSetSize);
    auto start = Clock::now();
    frmFame window(runtime, folder);
    window.Show();
    HWND shown = nullptr;
    bool painted = false;
    while (!painted && MsSince(start) < 120000) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        if (!shown) shown = ::FindWindowW(nullptr, L"Sal\u00F3n de la fama");
        painted = shown && ListsPainted(shown);
    }
    const double windowMs = MsSince(start);
    const long peakKib = Kib(Memory().PeakWorkingSetSize);

    // Closed as the player closes it.
    if (shown) ::PostMessageW(shown, WM_CLOSE, 0, 0);
    PumpFor(std::chrono::milliseconds(500));
    const long closedKib = Kib(Memory().WorkingSetSize);

    start = Clock::now();
    const std::size_t read = ReadFameTable(folder).size();
    const double readMs = MsSince(start);
    std::printf(
        "case=%s records=%zu file_kib=%ld read_ms=%.1f window_ms=%.1f base_working_set_kib=%ld "
        "peak_working_set_kib=%ld (+%ld, %s the file) closed_working_set_kib=%ld (+%ld)\n",
        what.c_str(), read, fileKib, readMs, windowMs, baseKib, peakKib, peakKib - baseKib,
        TimesTheFile(peakKib - baseKib, fileKib).c_str(), closedKib, closedKib - baseKib);
    std::fflush(stdout);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return painted ? 0 : 1;
}

int RunInOwnProcess(const std::string& what) {
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command =
        L"\"" + std::wstring(self) + L"\" " + std::wstring(what.begin(), what.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &startup, &process)) {
        return 1;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) return RunOne(argv[1]);
    std::vector<std::string> cases(argv + 1, argv + argc);
    if (cases.empty()) cases = {"100000", "1000000", "10000000", "big-name"};
    int failures = 0;
    for (const std::string& what : cases) failures += RunInOwnProcess(what) != 0;
    return failures == 0 ? 0 : 1;
}
