// A win in the real Windows program when its hall of fame cannot be written now, played by a
// reader of its own beside the program under Wine: the fleet placed, the computer's learnt
// through the reveal panel and sunk, the name typed. Each time the record is refused with a
// notice that says why, nothing is written, and the program goes on running:
//
//   lock  this process, another program, holds the lock that every copy takes for longer than
//         a save waits; the notice comes after a bounded wait, the program answering meanwhile;
//   fifo  fame.txt has become a named pipe since the program started (made by the script that
//         runs this test, once it is asked to, as Windows programs make none).
//
// Usage: famerules_win PROGRAM FOLDER REVEAL_CODE lock|fifo, with both paths as the build
// machine names them; the program runs from a copy in FOLDER, which holds its fame.txt.

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "form1table.h"
#include "menubar.h"
#include "realprogram.h"

namespace {

using namespace realprogram;
using Clock = std::chrono::steady_clock;

const std::string kRefused = "No se pudo guardar tu nombre en el salón de la fama: ";
// A save gives up after about two seconds; the notice may come a little later on a busy
// machine, never anywhere near the lock's letting go.
constexpr auto kWaitBound = std::chrono::seconds(6);
// Longest the program may take to answer while the save waits.
constexpr auto kAnswerBound = std::chrono::milliseconds(500);

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

bool IsShipMark(const std::optional<std::string>& value) {
    return value && value->size() == 1 && (*value)[0] >= '1' && (*value)[0] <= '5';
}

void ClickOn(HWND control) {
    RECT client;
    ::GetClientRect(control, &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    ::PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    ::PostMessageW(control, WM_LBUTTONUP, 0, middle);
}

HWND ChildNamed(HWND window, const std::string& name) {
    for (const HWND child : Descendants(window)) {
        if (NameOf(child) == name) return child;
    }
    return nullptr;
}

// The command of a menu item, as the program numbers its design's items. Wine answers no
// question about another process's menu, so it cannot be looked up on the bar.
UINT MenuCommand(std::string_view menu) {
    const std::vector<MenuDesign> menus = Form1Table().menus;
    for (std::size_t i = 0; i < menus.size(); ++i) {
        if (menus[i].name == menu) return kFirstMenuCommand + static_cast<UINT>(i);
    }
    throw Failure("no menu item " + std::string(menu));
}

// Whatever notice opens while probe is waited for is read and closed.
template <typename Probe>
auto Answering(const MainWindow& window, Probe probe) {
    return [&window, probe]() -> bool {
        if (window.Notice()) {
            Answer(window);
            return false;
        }
        return probe();
    };
}

void PlaceFleet(const MainWindow& window) {
    for (int size = 1; size <= 5; ++size) {
        const int row = 2 * (size - 1);
        Check(Press(window.Own(row, 0)),
              "a reader places the ship of size " + std::to_string(size));
        WaitFor("the ship to show",
                [&] { return ValueOf(window.Own(row, 0)) == " " + std::to_string(size); });
    }
    const HWND horizontal = window.Named("Horizontal");
    WaitFor("the battle to start", [&] {
        const reader::Object object = reader::ObjectOf(horizontal);
        const std::optional<long> state = object ? reader::State(object.get()) : std::nullopt;
        return state && (*state & STATE_SYSTEM_UNAVAILABLE) != 0;
    });
}

// The cells of the computer's fleet, as the reveal panel writes them into its grid.
std::vector<HWND> Reveal(const MainWindow& window, const std::string& code) {
    const HWND caption = ChildNamed(window.Handle(), "Mis barcos");
    Check(caption != nullptr, "the main window has the caption Mis barcos");
    const HMENU before = ::GetMenu(window.Handle());
    ClickOn(caption);
    // The bar is built anew with Trucos on it.
    WaitFor("Trucos on the menu bar", [&] { return ::GetMenu(window.Handle()) != before; });
    ::PostMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(MenuCommand("mnuCheats"), 0), 0);
    const HWND field = window.Named("Código de trucos");
    WaitFor("the code field shown", [&] { return ::IsWindowVisible(field) != FALSE; });
    ::SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(code).c_str()));
    ::PostMessageW(window.Named("Comprobar código"), BM_CLICK, 0, 0);
    return WaitFor("the 15 cells of the computer's fleet",
                   [&] {
                       std::vector<HWND> ships;
                       for (int row = 0; row < 10; ++row) {
                           for (int column = 0; column < 10; ++column) {
                               if (IsShipMark(ValueOf(window.Enemy(row, column))))
                                   ships.push_back(window.Enemy(row, column));
                           }
                       }
                       return ships.size() == 15 ? std::optional(ships) : std::nullopt;
                   })
        .value();
}

// Fires at every ship cell, waiting out the computer's turn after each, until the name prompt.
HWND Sink(const MainWindow& window, const std::vector<HWND>& ships) {
    const HWND status = window.Named("Estado");
    for (std::size_t i = 0; i < ships.size(); ++i) {
        Check(Press(ships[i]), "a reader fires at ship cell " + std::to_string(i + 1));
        if (i + 1 == ships.size()) break;
        WaitFor("the shot to land",
                Answering(window, [&] { return !IsShipMark(ValueOf(ships[i])); }));
        WaitFor("the computer's turn",
                Answering(window, [&] { return ValueOf(status) != "Tu turno"; }));
        WaitFor("the player's turn",
                Answering(window, [&] { return ValueOf(status) == "Tu turno"; }));
    }
    HWND prompt = nullptr;
    WaitFor("the name prompt",
            Answering(window, [&] { return (prompt = window.NamePrompt()) != nullptr; }));
    return prompt;
}

// The lock that every copy of the game takes, held by this process.
class HeldLock {
public:
    explicit HeldLock(const std::filesystem::path& file)
        : file_(::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {
        OVERLAPPED at{};
        at.Offset = 0xFFFFFFFE;
        at.OffsetHigh = 0x7FFFFFFF;
        held_ = file_ != INVALID_HANDLE_VALUE &&
                ::LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at) != FALSE;
    }
    ~HeldLock() {
        if (file_ != INVALID_HANDLE_VALUE) ::CloseHandle(file_);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool Held() const { return held_; }

private:
    HANDLE file_;
    bool held_ = false;
};

// Asks the script that runs the test to put a pipe in fame.txt's place, and waits until it has.
void PipeInTheFilesPlace(const std::filesystem::path& folder) {
    std::ofstream(folder / "ready-for-pipe").put('\n');
    WaitFor("the pipe in fame.txt's place",
            [&] { return std::filesystem::exists(folder / "pipe-made"); });
}

struct Waited {
    std::optional<std::pair<HWND, std::vector<std::string>>> notice;
    Clock::duration took{};
    int answers = 0;
    int unanswered = 0;
    Clock::duration slowest{};
};

// Gives the name and waits for the notice that it was not kept, asking the program all the
// while whether it answers.
Waited GiveName(const MainWindow& window, HWND prompt, const std::string& reason) {
    ::SendMessageW(MainWindow::FieldOf(prompt), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Ana"));
    const auto pressed = Clock::now();
    ::PostMessageW(::GetDlgItem(prompt, IDOK), BM_CLICK, 0, 0);
    Waited waited;
    while (!waited.notice && Clock::now() - pressed < kWaitBound) {
        const auto asked = Clock::now();
        DWORD_PTR result = 0;
        if (::SendMessageTimeoutW(window.Handle(), WM_NULL, 0, 0, SMTO_NORMAL,
                                  static_cast<UINT>(kAnswerBound.count()), &result)) {
            ++waited.answers;
            waited.slowest = std::max(waited.slowest, Clock::now() - asked);
        } else {
            ++waited.unanswered;
        }
        if (const auto notice = window.Notice()) {
            for (const std::string& text : notice->second) {
                if (text == kRefused + reason) waited.notice = notice;
            }
        }
        Linger(std::chrono::milliseconds(50));
    }
    waited.took = Clock::now() - pressed;
    return waited;
}

double Seconds(Clock::duration time) { return std::chrono::duration<double>(time).count(); }

void Play(const std::filesystem::path& binary, const std::filesystem::path& folder,
          const std::string& code, const std::string& scenario) {
    const std::string before = Bytes(folder / "fame.txt");
    Program program(binary, folder);
    const MainWindow window(program.Id());
    PlaceFleet(window);
    const HWND prompt = Sink(window, Reveal(window, code));
    std::optional<HeldLock> lock;
    std::string reason;
    if (scenario == "lock") {
        lock.emplace(folder / "fame.txt");
        Check(lock->Held(), "another program holds the lock of the hall of fame");
        reason = "el archivo está en uso por otro programa";
    } else {
        PipeInTheFilesPlace(folder);
        reason = "fame.txt es una tubería con nombre, no un archivo";
    }
    const Waited waited = GiveName(window, prompt, reason);
    std::printf(
        "the notice came %.2f s after the name; %d answers meanwhile, the slowest %.3f s; "
        "%d questions unanswered\n",
        Seconds(waited.took), waited.answers, Seconds(waited.slowest), waited.unanswered);
    Check(waited.notice.has_value(), "the notice \"" + kRefused + reason + "\" came in time");
    if (scenario == "lock") {
        Check(waited.unanswered == 0 && waited.answers >= 10 && waited.slowest < kAnswerBound,
              "the program kept answering while it waited");
    }
    Answer(window);
    Check(program.Running(), "the program still runs");
    Check(::IsWindow(window.Handle()) != FALSE, "its main window is still there");
    if (scenario == "lock") {
        Check(Bytes(folder / "fame.txt") == before, "the hall of fame is as it was");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || (std::string(argv[4]) != "lock" && std::string(argv[4]) != "fifo")) {
        std::fprintf(stderr, "usage: famerules_win PROGRAM FOLDER REVEAL_CODE lock|fifo\n");
        return 2;
    }
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int result = 0;
    try {
        Play(WindowsPath(argv[1]), WindowsPath(argv[2]), argv[3], argv[4]);
    } catch (const std::exception& failure) {
        std::printf("FAIL: %s\n", failure.what());
        result = 1;
    }
    ::CoUninitialize();
    return result;
}
