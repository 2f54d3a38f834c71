#pragma once
// The real Windows program under Wine, as a reader in a process of its own drives it: the
// program started from a copy in a folder of its own, its main window found by the names of
// its cells and controls, each wait bounded, each notice closed with the keyboard. Shared by
// the screen reader's test and the tests of what a win does to the hall of fame.

#include "win32api.h"

#include <oleacc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "readerclient.h"
#include "utf16.h"

namespace realprogram {

inline constexpr auto kWait = std::chrono::seconds(30);
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Check(bool condition, const std::string& what) {
    if (!condition) throw Failure(what);
    std::printf("ok: %s\n", what.c_str());
    std::fflush(stdout);
}

// The hook's news and the objects' calls both arrive as messages of this thread.
inline void Pump() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

template <typename Probe>
auto WaitFor(const std::string& what, Probe probe) {
    const auto end = std::chrono::steady_clock::now() + kWait;
    for (;;) {
        Pump();
        if (auto answer = probe()) return answer;
        if (std::chrono::steady_clock::now() > end) throw Failure("waited 30 s for " + what);
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
}

inline void Linger(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        Pump();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// A reader's reading of one window's object; nothing when it has none to give.
inline std::optional<std::string> NameOf(HWND window) {
    const reader::Object object = reader::ObjectOf(window);
    return object ? reader::Name(object.get()) : std::nullopt;
}
inline std::optional<std::string> ValueOf(HWND window) {
    const reader::Object object = reader::ObjectOf(window);
    return object ? reader::Value(object.get()) : std::nullopt;
}
inline std::optional<std::string> DescriptionOf(HWND window) {
    const reader::Object object = reader::ObjectOf(window);
    return object ? reader::Description(object.get()) : std::nullopt;
}
inline bool Press(HWND window) {
    const reader::Object object = reader::ObjectOf(window);
    return object && reader::Press(object.get()) == S_OK;
}

inline std::vector<HWND> TopWindows(DWORD process) {
    struct Search {
        DWORD process;
        std::vector<HWND> found;
    } search{process, {}};
    ::EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            if (owner == search->process && ::IsWindowVisible(window)) {
                search->found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline std::vector<HWND> Descendants(HWND window) {
    std::vector<HWND> found;
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

inline std::string ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return Utf8(name);
}

// The program started from a copy of its own, in a folder of its own: the one given, or a
// temporary one, which goes with it.
class Program {
public:
    explicit Program(const std::filesystem::path& binary, std::filesystem::path folder = {})
        : folder_(std::move(folder)), ownFolder_(folder_.empty()) {
        if (ownFolder_) {
            wchar_t base[MAX_PATH] = {};
            ::GetTempPathW(MAX_PATH, base);
            folder_ = std::filesystem::path(base) /
                      ("ondamar-screenreader-" + std::to_string(::GetCurrentProcessId()));
        }
        std::filesystem::create_directories(folder_);
        const std::filesystem::path copy = folder_ / "ondamar.exe";
        std::filesystem::copy_file(binary, copy, std::filesystem::copy_options::overwrite_existing);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        std::wstring command = L"\"" + copy.wstring() + L"\"";
        if (!::CreateProcessW(copy.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              folder_.c_str(), &startup, &process_)) {
            throw Failure("the program did not start");
        }
        ::CloseHandle(process_.hThread);
    }
    ~Program() {
        if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            for (const HWND window : TopWindows(Id())) ::PostMessageW(window, WM_CLOSE, 0, 0);
            if (::WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
                ::TerminateProcess(process_.hProcess, 1);
                ::WaitForSingleObject(process_.hProcess, 10000);
            }
        }
        ::CloseHandle(process_.hProcess);
        std::error_code ignored;
        if (ownFolder_) std::filesystem::remove_all(folder_, ignored);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    DWORD Id() const { return process_.dwProcessId; }
    const std::filesystem::path& Folder() const { return folder_; }
    bool Running() const { return ::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

private:
    std::filesystem::path folder_;
    bool ownFolder_;
    PROCESS_INFORMATION process_{};
};

// The main window as a reader finds it: its cells by grid, row and column, its named controls.
class MainWindow {
public:
    explicit MainWindow(DWORD process) : process_(process) {
        WaitFor("the main window with its 200 cells", [this] { return Find(); });
    }

    HWND Handle() const { return window_; }

    HWND Own(int row, int column) const { return cells_.at({"Tus", row, column}); }
    HWND Enemy(int row, int column) const { return cells_.at({"Mis", row, column}); }
    const std::map<std::tuple<std::string, int, int>, HWND>& Cells() const { return cells_; }
    HWND Named(const std::string& name) const {
        const auto found = named_.find(name);
        Check(found != named_.end(), "the main window has " + name);
        return found->second;
    }

    // The open notice's window and its texts, if one is open.
    // The open notice's window and its texts, if one is open; the name prompt is none.
    std::optional<std::pair<HWND, std::vector<std::string>>> Notice() const {
        for (const HWND window : TopWindows(process_)) {
            if (ClassOf(window) != "#32770" || FieldOf(window)) continue;
            std::vector<std::string> texts;
            for (const HWND child : Descendants(window)) {
                if (ClassOf(child) != "Static") continue;
                if (const auto name = NameOf(child); name && !name->empty()) {
                    texts.push_back(*name);
                }
            }
            return std::pair(window, texts);
        }
        return std::nullopt;
    }

    // The open name prompt, if it is open.
    HWND NamePrompt() const {
        for (const HWND window : TopWindows(process_)) {
            if (ClassOf(window) == "#32770" && FieldOf(window)) return window;
        }
        return nullptr;
    }

    // A dialog's text field.
    static HWND FieldOf(HWND dialog) {
        for (const HWND child : Descendants(dialog)) {
            if (ClassOf(child) == "Edit") return child;
        }
        return nullptr;
    }

private:
    bool Find() {
        static const std::regex cellName("^(Mis|Tus) barcos, fila (\\d), columna (\\d)$");
        for (const HWND window : TopWindows(process_)) {
            wchar_t title[64] = {};
            ::GetWindowTextW(window, title, 64);
            if (Utf8(title).rfind("Ondamar 1.", 0) != 0) continue;
            cells_.clear();
            named_.clear();
            for (const HWND child : Descendants(window)) {
                const std::optional<std::string> name = NameOf(child);
                if (!name || name->empty()) continue;
                std::smatch match;
                if (std::regex_match(*name, match, cellName)) {
                    cells_[{match[1], std::stoi(match[2]), std::stoi(match[3])}] = child;
                } else {
                    named_.emplace(*name, child);
                }
            }
            window_ = window;
            if (cells_.size() == 200) return true;
        }
        return false;
    }

    DWORD process_;
    HWND window_ = nullptr;
    std::map<std::tuple<std::string, int, int>, HWND> cells_;
    std::map<std::string, HWND> named_;
};

// Closes the notice with the key a user would press, and waits until it has gone.
inline std::vector<std::string> Answer(const MainWindow& window) {
    const auto notice = window.Notice();
    std::printf("the notice reads:");
    for (const std::string& text : notice->second) std::printf(" \"%s\"", text.c_str());
    std::printf("\n");
    ::PostMessageW(notice->first, WM_KEYDOWN, VK_RETURN, 0);
    ::PostMessageW(notice->first, WM_KEYUP, VK_RETURN, 0);
    WaitFor("the notice to close", [&] { return !::IsWindow(notice->first); });
    return notice->second;
}

// Wine maps the build machine's root to drive Z:, where the test names the program.
inline std::filesystem::path WindowsPath(std::string path) {
    if (!path.empty() && path.front() == '/') path = "Z:" + path;
    return std::filesystem::path(Wide(path));
}

}  // namespace realprogram
