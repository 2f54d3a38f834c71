// bench_launch NAME PROGRAM.exe [ARGUMENT...]: starts PROGRAM with the arguments and watches its
// top-level windows from outside its code, polling every millisecond: when each became visible and
// when it was first painted, that is when the program's own WM_PAINT had emptied the update region
// that showing it made. Times run from just before the process is created, so they include Wine's
// start of it. It reads the program's resident memory (under Wine, the VmRSS of the program's own
// process) when its first window has been painted, and again once no window has appeared or been
// painted for 3 s; then it ends the program and prints one line.

#include <windows.h>

// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kQuietMs = 3000;
constexpr double kGiveUpMs = 30000;

double MsSince(const LARGE_INTEGER& start) {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER value;
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 /
           static_cast<double>(frequency);
}

struct VisibleWindows {
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectVisible(HWND window, LPARAM parameter) {
    auto* found = reinterpret_cast<VisibleWindows*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == found->processId && IsWindowVisible(window)) found->windows.push_back(window);
    return TRUE;
}

struct WatchedWindow {
    HWND window;
    double shownMs;
    double paintedMs = -1;
};

// The resident memory in KiB, or 0 when it cannot be read.
unsigned long long ResidentKib(HANDLE process) {
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (!GetProcessMemoryInfo(process, &memory, sizeof memory)) return 0;
    return memory.WorkingSetSize / 1024;
}

// True once a window has been painted and nothing has happened for kQuietMs.
bool Settled(const std::vector<WatchedWindow>& watched, double nowMs, double lastEventMs) {
    const bool anyPainted = std::any_of(watched.begin(), watched.end(),
                                        [](const WatchedWindow& w) { return w.paintedMs >= 0; });
    return anyPainted && nowMs - lastEventMs >= kQuietMs;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_launch NAME PROGRAM.exe [ARGUMENT...]\n");
        return 2;
    }
    // The arguments are the benchmark's own numbers: none needs quoting.
    std::wstring commandLine = L"\"" + std::wstring(argv[2]) + L"\"";
    for (int i = 3; i < argc; ++i) commandLine += L" " + std::wstring(argv[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(argv[2], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "cannot start the program: error %lu\n", GetLastError());
        return 1;
    }

    std::vector<WatchedWindow> watched;
    unsigned long long firstResidentKib = 0;
    double lastEventMs = 0;
    bool exited = false;
    for (;;) {
        const double nowMs = MsSince(start);
        VisibleWindows visible{process.dwProcessId, {}};
        EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&visible));
        for (HWND window : visible.windows) {
            const bool known =
                std::any_of(watched.begin(), watched.end(),
                            [&](const WatchedWindow& w) { return w.window == window; });
            if (!known) {
                watched.push_back({window, nowMs});
                lastEventMs = nowMs;
            }
        }
        for (WatchedWindow& w : watched) {
            if (w.paintedMs < 0 && IsWindow(w.window) && !GetUpdateRect(w.window, nullptr, FALSE)) {
                w.paintedMs = MsSince(start);
                lastEventMs = w.paintedMs;
                if (firstResidentKib == 0) firstResidentKib = ResidentKib(process.hProcess);
            }
        }
        if (Settled(watched, nowMs, lastEventMs) || nowMs > kGiveUpMs) break;
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
            exited = true;
            break;
        }
    }

    const unsigned long long residentKib = exited ? 0 : ResidentKib(process.hProcess);
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 5000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    const auto painted = std::count_if(watched.begin(), watched.end(),
                                       [](const WatchedWindow& w) { return w.paintedMs >= 0; });
    double lastPaintedMs = -1;
    for (const WatchedWindow& w : watched) lastPaintedMs = std::max(lastPaintedMs, w.paintedMs);
    const double firstShownMs = watched.empty() ? -1 : watched.front().shownMs;
    const double firstPaintedMs = watched.empty() ? -1 : watched.front().paintedMs;
    std::printf(
        "%ls first_shown_ms=%.1f first_pixels_ms=%.1f first_rss_kib=%llu windows=%ld "
        "last_pixels_ms=%.1f rss_kib=%llu\n",
        argv[1], firstShownMs, firstPaintedMs, firstResidentKib, static_cast<long>(painted),
        lastPaintedMs, residentKib);
    return firstPaintedMs >= 0 && firstResidentKib > 0 && residentKib > 0 ? 0 : 1;
}
