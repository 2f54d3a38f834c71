#pragma once
// Times measured from the process's own start, in the clock /proc gives it in, and the
// memory now: what every start-up benchmark prints.

#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

inline double BootClockMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Field 22 of /proc/self/stat, in clock ticks since boot.
inline double ProcessStartMs() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    const auto afterName = stat.rfind(')');
    if (afterName == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(afterName + 2));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index == 22)
            return std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return -1.0;
}

inline double MsSinceProcessStart() {
    static const double start = ProcessStartMs();
    return BootClockMs() - start;
}

// A field of a /proc file in KiB, or -1.
inline long ProcKib(const char* file, const std::string& field) {
    std::ifstream status(file);
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
    }
    return -1;
}

inline long ResidentKib() { return ProcKib("/proc/self/status", "VmRSS:"); }

// The resident memory with each shared page counted in part, as many processes share it: what
// this process adds to the system.
inline long ProportionalKib() { return ProcKib("/proc/self/smaps_rollup", "Pss:"); }

// The heap, the stacks and every other page the process wrote itself: anonymous mappings and
// the copied pages of private file mappings (a library's data once written). The window's
// backing store, shared with the X server, is not among them.
inline long AnonymousKib() { return ProcKib("/proc/self/smaps_rollup", "Anonymous:"); }

// The resident pages of the program's own file: its code and read-only data as far as they
// were read, and its data.
inline long ProgramFileKib() {
    std::error_code error;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error || self.empty()) return -1;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    long total = 0;
    bool inProgram = false;
    while (std::getline(smaps, line)) {
        // A mapping's line starts with its address range; its fields' lines with a name.
        const std::string first = line.substr(0, line.find(' '));
        if (first.find('-') != std::string::npos && first.back() != ':') {
            inProgram = line.size() > self.size() && line.ends_with(" " + self);
        } else if (inProgram && first == "Rss:") {
            total += std::stol(line.substr(first.size()));
        }
    }
    return total;
}

// How many other processes map Qt's GUI library now. The proportional figure counts a page that
// n processes share as 1/n of it, so runs taken while other Qt programs ran are not comparable
// with quiet ones.
inline int OtherQtProcesses() {
    namespace fs = std::filesystem;
    const std::string self = std::to_string(getpid());
    int count = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename().string();
        if (pid == self || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream maps(entry.path() / "maps");
        std::string line;
        while (std::getline(maps, line)) {
            if (line.find("/libQt6Gui.so") != std::string::npos) {
                ++count;
                break;
            }
        }
    }
    return count;
}

// The memory figures that every benchmark prints 3 s after its window was shown.
struct MemoryNow {
    long residentKib = ResidentKib();
    long proportionalKib = ProportionalKib();
    long anonymousKib = AnonymousKib();
    long programFileKib = ProgramFileKib();
    int sharers = OtherQtProcesses();

    std::string Fields() const {
        return "rss_kib=" + std::to_string(residentKib) +
               " pss_kib=" + std::to_string(proportionalKib) +
               " anon_kib=" + std::to_string(anonymousKib) +
               " exe_kib=" + std::to_string(programFileKib) + " sharers=" + std::to_string(sharers);
    }
};
