// A blind player's screen reader follows a game of the real Windows program through the
// system's accessibility objects, from a process of its own: it finds the cells by their names,
// places the fleet by pressing them and reads the placed cells back, reads the turn off the
// status line, fires one shot and reads the shot and the water or hit, closes the notices with
// the keyboard, and hears of each change once.
//
// Usage: screenreader_win PROGRAM. Run under Wine on a display of its own; the program runs
// from a copy in a temporary folder, where its hall-of-fame file lands. Every wait is bounded.

#include "realprogram.h"

namespace {

using namespace realprogram;

constexpr int kTargetRow = 3;
constexpr int kTargetColumn = 7;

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
