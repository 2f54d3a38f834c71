// A blind player's screen reader follows a game of the real Windows program through the
// system's accessibility objects, from a process of its own: it finds the cells by their names,
// places the fleet by pressing them and reads the placed cells back, reads the turn off the
// status line, fires one shot and reads the shot and the water or hit, closes the notices with
// the keyboard, and hears of each change once.
//
// Usage: screenreader_win PROGRAM. Run under Wine on a display of its own; the program runs
// from a copy in a temporary folder, where its hall-of-fame file lands. Every wait is bounded.

#include "win32api.h"

#include <oleacc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "readerclient.h"
#include "utf16.h"

namespace {

// The bound of each WaitFor. Its failure message spells out the same 30 s, so the two change
// together.
constexpr auto kWait = std::chrono::seconds(30);
// Rows and columns count from 0. The last check of FireOneShot spells out the cell's name with 3
// and 7, so it must follow any change here.
constexpr int kTargetRow = 3;
constexpr int kTargetColumn = 7;

// Ends the test from any depth: main catches it after the stack has unwound, so Program's
// destructor still closes the program and removes its folder.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Prints each passed check as it happens; the flush keeps those lines in the output even if the
// test is later killed.
void Check(bool condition, const std::string& what) {
    if (!condition) throw Failure(what);
    std::printf("ok: %s\n", what.c_str());
    std::fflush(stdout);
}

// The hook's news and the objects' calls both arrive as messages of this thread.
void Pump() {
    // Empties the queue without blocking, so it can be called between any two steps.
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// Repeats the probe until its answer converts to true, then returns that answer: a plain bool, or
// an optional whose value the caller goes on to use. The wait between rounds ends at the next
// message or after 50 ms, so a change that sends no message is noticed too.
template <typename Probe>
auto WaitFor(const std::string& what, Probe probe) {
    const auto end = std::chrono::steady_clock::now() + kWait;
    for (;;) {
        // Pumping comes first, so the probe sees the news that has already arrived.
        Pump();
        if (auto answer = probe()) return answer;
        // The deadline is tested after the probe, which therefore runs at least once and may still
        // succeed on a late round.
        if (std::chrono::steady_clock::now() > end) throw Failure("waited 30 s for " + what);
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
}

// Pumps for a fixed time instead of until a condition. Tests that count events call it first, so
// that a repeated or late event has time to arrive and be counted.
void Linger(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        Pump();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// A reader's reading of one window's object; nothing when it has none to give.
std::optional<std::string> NameOf(HWND window) {
    const reader::Object object = reader::ObjectOf(window);
    return object ? reader::Name(object.get()) : std::nullopt;
}
std::optional<std::string> ValueOf(HWND window) {
    const reader::Object object = reader::ObjectOf(window);
    return object ? reader::Value(object.get()) : std::nullopt;
}
std::optional<std::string> DescriptionOf(HWND window) {
    const reader::Object object = reader::ObjectOf(window);
    return object ? reader::Description(object.get()) : std::nullopt;
}
// Only S_OK counts as pressed; a window without an object, or any other result code, gives false.
bool Press(HWND window) {
    const reader::Object object = reader::ObjectOf(window);
    return object && reader::Press(object.get()) == S_OK;
}

// The visible top-level windows of one process. The callback captures nothing, as the system takes
// a plain function pointer, so the process and the result list reach it through the LPARAM.
std::vector<HWND> TopWindows(DWORD process) {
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
            // TRUE keeps the enumeration going; FALSE would stop it at this window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The system's enumeration also goes into children of children, so controls nested in panels come
// back in the same flat list.
std::vector<HWND> Descendants(HWND window) {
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

// The zeroed buffer gives an empty string if the call fails; a class name longer than 63
// characters is cut.
std::string ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return Utf8(name);
}

// The program started from a copy of its own, in a folder of its own.
class Program {
public:
    explicit Program(const std::filesystem::path& binary) {
        wchar_t base[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, base);
        // The process id keeps test runs that overlap in separate folders.
        folder_ = std::filesystem::path(base) /
                  ("ondamar-screenreader-" + std::to_string(::GetCurrentProcessId()));
        std::filesystem::create_directories(folder_);
        const std::filesystem::path copy = folder_ / "ondamar.exe";
        // A folder left behind by an earlier run with the same process id may already hold a copy.
        std::filesystem::copy_file(binary, copy, std::filesystem::copy_options::overwrite_existing);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        // The quotes keep a path with spaces in one piece. The string is not const because
        // CreateProcessW may write into its command line buffer.
        std::wstring command = L"\"" + copy.wstring() + L"\"";
        if (!::CreateProcessW(copy.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              folder_.c_str(), &startup, &process_)) {
            throw Failure("the program did not start");
        }
        ::CloseHandle(process_.hThread);
    }
    // Runs after a failed check as well. It asks the visible windows to close, allows ten seconds
    // and only then ends the process by force. The process has to be gone before the folder is
    // removed, since Windows does not delete the file of a running program.
    ~Program() {
        // A wait of 0 ms only asks whether the process is still running.
        if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            for (const HWND window : TopWindows(Id())) ::PostMessageW(window, WM_CLOSE, 0, 0);
            if (::WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
                ::TerminateProcess(process_.hProcess, 1);
                ::WaitForSingleObject(process_.hProcess, 10000);
            }
        }
        ::CloseHandle(process_.hProcess);
        // With an error code remove_all reports failure without throwing; a throw from a
        // destructor during unwinding would end the test at once.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    DWORD Id() const { return process_.dwProcessId; }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    PROCESS_INFORMATION process_{};
};

// The main window as a reader finds it: its cells by grid, row and column, its named controls.
class MainWindow {
public:
    // Returns only when Find has filled both maps, so the other methods can rely on the stored
    // handles without searching again.
    explicit MainWindow(DWORD process) : process_(process) {
        WaitFor("the main window with its 200 cells", [this] { return Find(); });
    }

    HWND Handle() const { return window_; }

    // The grids are keyed by the first word of the cell's name: "Tus" for the player's ships,
    // "Mis" for those of the program, which speaks as the opponent. A place outside 0 to 9 makes
    // at() throw, which ends the test.
    HWND Own(int row, int column) const { return cells_.at({"Tus", row, column}); }
    HWND Enemy(int row, int column) const { return cells_.at({"Mis", row, column}); }
    const std::map<std::tuple<std::string, int, int>, HWND>& Cells() const { return cells_; }
    // An unknown name fails the test here, so callers get a handle they need not check.
    HWND Named(const std::string& name) const {
        const auto found = named_.find(name);
        Check(found != named_.end(), "the main window has " + name);
        return found->second;
    }

    // The open notice's window and its texts, if one is open.
    std::optional<std::pair<HWND, std::vector<std::string>>> Notice() const {
        for (const HWND window : TopWindows(process_)) {
            // #32770 is the window class the system gives its dialogs, message boxes included.
            if (ClassOf(window) != "#32770") continue;
            std::vector<std::string> texts;
            for (const HWND child : Descendants(window)) {
                // A Static control can also hold an icon, which may have no name; empty names are
                // left out below for that reason.
                if (ClassOf(child) != "Static") continue;
                if (const auto name = NameOf(child); name && !name->empty()) {
                    texts.push_back(*name);
                }
            }
            // The first dialog found is the answer, even when none of its texts can be read.
            return std::pair(window, texts);
        }
        return std::nullopt;
    }

private:
    // One attempt at finding the window; false lets WaitFor try again, as the window may be only
    // partly built.
    bool Find() {
        // Each \d takes a single digit, so the pattern allows 2 grids x 10 rows x 10 columns = 200
        // different places.
        static const std::regex cellName("^(Mis|Tus) barcos, fila (\\d), columna (\\d)$");
        for (const HWND window : TopWindows(process_)) {
            wchar_t title[64] = {};
            ::GetWindowTextW(window, title, 64);
            // rfind from position 0 is a test for a prefix: any title that begins with "Ondamar
            // 1." fits, whatever follows.
            if (Utf8(title).rfind("Ondamar 1.", 0) != 0) continue;
            // An earlier attempt may have stored only some of the cells, so each one starts from
            // empty maps.
            cells_.clear();
            named_.clear();
            for (const HWND child : Descendants(window)) {
                const std::optional<std::string> name = NameOf(child);
                if (!name || name->empty()) continue;
                std::smatch match;
                if (std::regex_match(*name, match, cellName)) {
                    // "Mis barcos, fila 3, columna 7" is stored under {"Mis", 3, 7}.
                    cells_[{match[1], std::stoi(match[2]), std::stoi(match[3])}] = child;
                } else {
                    // emplace keeps the first control when several share a name.
                    named_.emplace(*name, child);
                }
            }
            window_ = window;
            // The map holds each place once, so a size of 200 means that no place is missing in
            // either grid.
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
std::vector<std::string> Answer(const MainWindow& window) {
    // A notice must be open when this is called, since the result is used without a test;
    // FireOneShot calls it only after seeing one.
    const auto notice = window.Notice();
    std::printf("the notice reads:");
    for (const std::string& text : notice->second) std::printf(" \"%s\"", text.c_str());
    std::printf("\n");
    ::PostMessageW(notice->first, WM_KEYDOWN, VK_RETURN, 0);
    ::PostMessageW(notice->first, WM_KEYUP, VK_RETURN, 0);
    // The handle is watched until it no longer names a window, so the caller's next look cannot
    // find the same notice again.
    WaitFor("the notice to close", [&] { return !::IsWindow(notice->first); });
    return notice->second;
}

void ReadTheWindow(const MainWindow& window) {
    // An optional without a value is unequal to any text, so a window that gives no name fails
    // this check too.
    Check(NameOf(window.Handle()) == "Área de juego", "the client area reads Área de juego");
    const reader::Object menuBar = reader::ObjectOf(window.Handle(), OBJID_MENU);
    Check(menuBar && reader::Name(menuBar.get()) == "Menú", "the menu bar reads Menú");
}

void ReadEveryCell(const MainWindow& window) {
    int empty = 0;
    // Only a value that is present and empty adds 1; a cell that offers no value at all adds 0 and
    // makes the total fall short of 200.
    for (const auto& [place, cell] : window.Cells()) empty += ValueOf(cell) == "";
    Check(empty == 200, "all 200 cells offer their caption as value, empty before the game");
}

// Places the five ships, then compares the events heard from position since onward with the cells
// that changed. The caller must take since before the first press.
void PlaceFleet(const MainWindow& window, const reader::EventRecorder& events, std::size_t since) {
    std::map<std::pair<int, int>, std::string> placed;
    for (int size = 1; size <= 5; ++size) {
        // Sizes 1 to 5 go to rows 0, 2, 4, 6 and 8, which leaves a row of water between
        // neighbours. Each ship starts at column 0, so size 3 covers row 4, columns 0 to 2.
        const int row = 2 * (size - 1);
        Check(Press(window.Own(row, 0)),
              "a reader presses the cell for the ship of size " + std::to_string(size));
        // The caption is a space and the size, so the cells of the size 3 ship read " 3".
        const std::string expected = " " + std::to_string(size);
        // The next press waits until all cells of this ship show, so no two placements overlap.
        WaitFor("the ship of size " + std::to_string(size) + " to show", [&] {
            for (int column = 0; column < size; ++column) {
                if (ValueOf(window.Own(row, column)) != expected) return false;
            }
            return true;
        });
        for (int column = 0; column < size; ++column) placed[{row, column}] = expected;
    }
    // A placed cell must still be named by its place; the ship belongs in its value alone.
    for (const auto& [cell, caption] : placed) {
        const std::string name = "Tus barcos, fila " + std::to_string(cell.first) + ", columna " +
                                 std::to_string(cell.second);
        if (NameOf(window.Own(cell.first, cell.second)) != name) {
            throw Failure(name + " lost its name");
        }
    }
    std::printf("placed cells read back: %zu\n", placed.size());
    Linger(std::chrono::milliseconds(300));
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const int heard =
                events.CountSince(since, EVENT_OBJECT_VALUECHANGE, window.Own(row, column));
            // The ships cover 1+2+3+4+5 = 15 cells, which must each be heard exactly once; the
            // other 85 must stay silent.
            const int expected = placed.count({row, column}) ? 1 : 0;
            // Throws directly instead of using Check, which would print a line for each of the 100
            // cells.
            if (heard != expected) {
                throw Failure("Tus barcos, fila " + std::to_string(row) + ", columna " +
                              std::to_string(column) + ": heard " + std::to_string(heard) +
                              " changes, not " + std::to_string(expected));
            }
        }
    }
    Check(true, "each placed cell's change was heard once, and no other cell's");
}

// Here since still marks the moment before the fleet was placed, so the status line's news during
// the placement is included.
void CheckStatusTurn(const MainWindow& window, const reader::EventRecorder& events,
                     std::size_t since) {
    const HWND status = window.Named("Estado");
    WaitFor("Tu turno on the status line", [&] { return ValueOf(status) == "Tu turno"; });
    Linger(std::chrono::milliseconds(300));
    const std::vector<std::string> heard = events.ValuesSince(since, status);
    // Only the last text is fixed, because others may have been heard while the ships were being
    // placed.
    Check(!heard.empty() && heard.back() == "Tu turno", "a reader heard Tu turno on Estado");
    // Two equal texts in a row would mean that one change was announced twice.
    for (std::size_t i = 1; i < heard.size(); ++i) {
        Check(heard[i] != heard[i - 1], "the status line's news come once per change");
    }
    Check(events.CountSince(since, EVENT_OBJECT_LIVEREGIONCHANGED, status) ==
              static_cast<int>(heard.size()),
          "each change of the status line is news of its live region too");
    // The placement timer's next tick places the computer's fleet and locks "Horizontal".
    const HWND horizontal = window.Named("Horizontal");
    // The shot has to wait for this: "Horizontal" becoming unavailable is the sign from outside
    // that the battle has begun.
    WaitFor("the battle to start", [&] {
        const reader::Object object = reader::ObjectOf(horizontal);
        const std::optional<long> state = object ? reader::State(object.get()) : std::nullopt;
        return state && (*state & STATE_SYSTEM_UNAVAILABLE) != 0;
    });
}

void FireOneShot(const MainWindow& window, const reader::EventRecorder& events) {
    // Taken before the press, so that events from the placement do not enter the counts below.
    const std::size_t since = events.heard.size();
    const HWND message = window.Named("Mensajes");
    const HWND cell = window.Enemy(kTargetRow, kTargetColumn);
    const std::string shot =
        "Tu tiro fue: " + std::to_string(kTargetRow) + "," + std::to_string(kTargetColumn);
    Check(Press(cell), "a reader presses the target cell");
    WaitFor(shot, [&] { return ValueOf(message) == shot; });
    std::vector<std::string> notices;
    // A hit opens a notice before the mark shows: a reader closes it with the keyboard.
    const std::string caption =
        *WaitFor("the mark of the shot", [&]() -> std::optional<std::string> {
            // Closing the notice does not end the wait: the texts are collected and the next round
            // looks again, for another notice or for the mark.
            if (window.Notice()) {
                for (const std::string& text : Answer(window)) notices.push_back(text);
                return std::nullopt;
            }
            const std::optional<std::string> value = ValueOf(cell);
            // An empty value means the cell is not marked yet, so the wait goes on.
            return value && !value->empty() ? value : std::nullopt;
        });
    const std::optional<std::string> description = DescriptionOf(cell);
    std::printf("the shot reads: \"%s\", \"%s\"\n", caption.c_str(),
                description.value_or("(none)").c_str());
    // Either outcome passes, as long as the mark, the description and the notices agree with one
    // another.
    if (caption == ".") {
        Check(description == "Agua", "a shot in the water reads Agua");
        Check(notices.empty(), "a shot in the water opens no notice");
    } else {
        Check(caption == "X", "a hit reads X");
        Check(description == "Tocado", "a hit reads Tocado");
        bool told = false;
        // Only the beginning of the text is compared, and one matching text among all the notices
        // is enough.
        for (const std::string& text : notices) told |= text.find("Le diste a mi barco") == 0;
        Check(told, "the hit's notice read its text");
    }
    Linger(std::chrono::milliseconds(300));
    const std::vector<std::string> lines = events.ValuesSince(since, message);
    // The shot's own line must come first; more lines may follow it on the same control.
    Check(!lines.empty() && lines.front() == shot, "a reader heard " + shot + " first on Mensajes");
    Check(events.CountSince(since, EVENT_OBJECT_VALUECHANGE, cell) == 1,
          "a reader heard the mark once");
    Check(events.CountSince(since, EVENT_OBJECT_DESCRIPTIONCHANGE, cell) == 1,
          "a reader heard once that the cell's colour changed");
    Check(NameOf(cell) == "Mis barcos, fila 3, columna 7", "the cell keeps its place");
}

// Wine maps the build machine's root to drive Z:, where the test names the program.
std::filesystem::path WindowsPath(std::string path) {
    // "/tmp/ondamar.exe" becomes "Z:/tmp/ondamar.exe"; a path that already begins with a drive
    // letter is left as it is.
    if (!path.empty() && path.front() == '/') path = "Z:" + path;
    return std::filesystem::path(Wide(path));
}

}  // namespace

// Exits with 0 when all checks pass, 1 when one fails and 2 for a wrong command line.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenreader_win PROGRAM\n");
        return 2;
    }
    // A reader's own apartment, which the objects' calls go through.
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int result = 0;
    // The objects made in this block are destroyed at its end, in reverse order and before
    // CoUninitialize: the recorder goes first, then the program is closed.
    try {
        Program program(WindowsPath(argv[1]));
        // Needs the program's id, and starts before the main window is searched for, so that
        // listening is already under way when the first cell is pressed.
        reader::EventRecorder events(program.Id(), true);
        Check(events.Hooked(), "a reader listens to the program's news");
        const MainWindow window(program.Id());
        ReadTheWindow(window);
        ReadEveryCell(window);
        // The number of events heard so far serves as a position in the list; later counts look
        // only at what comes after it.
        const std::size_t since = events.heard.size();
        PlaceFleet(window, events, since);
        CheckStatusTurn(window, events, since);
        FireOneShot(window, events);
        // Checked while program is still alive, because its destructor removes the folder.
        Check(std::filesystem::exists(program.Folder() / "fame.txt"),
              "the program kept its hall of fame beside its copy");
    } catch (const std::exception& failure) {
        std::printf("FAIL: %s\n", failure.what());
        result = 1;
    }
    ::CoUninitialize();
    return result;
}
