#pragma once
// A main window over the fake window services, with a scripted-then-seeded random source and
// a temporary hall-of-fame folder of its own, plus the moves the window tests keep making.
// Everything goes the way the user would: clicks on shown controls, menus, timer devices.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fakeservices.h"
#include "fakesystem.h"
#include "form1.h"
#include "form1moves.h"
#include "runtime.h"
#include "scriptedform1.h"
#include "scriptedrandom.h"
#include "tempfolder.h"

// Failure messages show a colour as its system index or its RGB values.
inline void PrintTo(const Colour& colour, std::ostream* out) {
    if (colour.system) {
        *out << "system colour " << static_cast<int>(*colour.system);
    } else {
        *out << "RGB " << int{colour.rgb.red} << "," << int{colour.rgb.green} << ","
             << int{colour.rgb.blue};
    }
}

class Form1Game : public Form1Moves<Form1Game> {
public:
    static constexpr std::uint64_t kDefaultSeed = 1802;

    // Shown, and so loaded, unless told otherwise.
    explicit Form1Game(std::uint64_t seed = kDefaultSeed, bool show = true);

    Form1& form() { return main_.form(); }
    FakeWindow& window() { return static_cast<FakeWindow&>(form().GetWindow()); }
    const FakeWindow& window() const {
        return static_cast<const FakeWindow&>(main_.form().GetWindow());
    }
    ScriptedRandom& random() { return main_.random(); }
    const std::filesystem::path& FameFolder() const { return fameFolder_.path(); }
    const GameState& State() { return form().Session().State(); }
    // How often the main window asked for its about window.
    int AboutShown() const { return main_.AboutShown(); }

    static const char* GridName(Grid grid) {
        return grid == Grid::computerGrid ? "Label1" : "Label2";
    }
    std::string CellText(Grid grid, int index) const;
    Colour CellBack(Grid grid, int index) const;
    std::vector<std::string> GridTexts(Grid grid) const;
    std::string Status() const { return window().Caption({"lblEstado"}); }
    std::string Message() const { return window().Caption({"lblMensajes"}); }
    // The options as the player sees them: "1" on, "-" disabled, "." enabled and off.
    std::string OptionsSeen() const;

    bool ClickCell(Grid grid, int index) { return window().UserClick(GridName(grid), index); }
    bool ClickOption(int size) { return window().UserClick("Option" + std::to_string(size)); }
    bool Menu(const char* menu) { return window().UserMenu(menu); }

    void WinTheGame();

    // One interval of a timer device passes; false when the timer was not running.
    bool TickPlacement() { return Elapse(0); }
    bool TickComputer() { return Elapse(1); }

    std::vector<std::string> NoticeTexts() const;
    void Forget();
    void Answer(MessageBoxResult answer) { services.answers.push_back(answer); }
    void AnswerName(const std::string& name) { services.inputs.emplace_back(name); }
    std::string FameBytes() const;

    FakeServices services;
    Runtime runtime{services};
    FakeSystem system;

private:
    bool Elapse(std::size_t timer);

    TempFolder fameFolder_;
    ScriptedForm1 main_;
};
