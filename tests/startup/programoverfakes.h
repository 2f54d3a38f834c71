#pragma once
// The whole program over the fake window services and a fake system, played as a player
// would: the splash hands over at once, the hall of fame is opened from the menu and read, and
// a game is won by a player who reads the computer's fleet through the reveal panel.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fakeservices.h"
#include "fakesystem.h"
#include "program.h"
#include "runtime.h"

inline constexpr char kFameRefusedPrefix[] =
    "No se pudo guardar tu nombre en el salón de la fama: ";

class ProgramOverFakes {
public:
    // Runs the program until its main window is up; system's folders must be set first.
    void Start();
    FakeWindow& MainWindow() { return services.Get("Form1"); }
    // The hall-of-fame window's two lists, names then counts, read as shown; then it closes.
    std::pair<std::vector<std::string>, std::vector<std::string>> HallOfFame();
    // Places the fleet, reveals the computer's and sinks it; the name prompt gets "Ana".
    void WinAsAna();
    std::vector<std::string> Notices() const;

    FakeServices services;
    FakeSystem system;
    Runtime runtime{services};

private:
    std::optional<Program> program_;
};
