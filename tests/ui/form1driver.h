#pragma once
// The main window as a player meets it, whichever toolkit runs it: each harness (the fake, Qt,
// Win32 under Wine) implements this hand and eye, and the scenarios of play, ending and the
// other windows are written once over it. Each test binary links one implementation.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form1.h"
#include "form1moves.h"
#include "scriptedrandom.h"

class Form1Driver : public Form1Moves<Form1Driver> {
public:
    virtual ~Form1Driver() = default;

    virtual Form1& form() = 0;
    virtual ScriptedRandom& random() = 0;
    virtual std::filesystem::path FameFolder() = 0;

    // The player's hand on the main window; each is false, and does nothing, when the player
    // could not do it there and then.
    virtual bool ClickCell(Grid grid, int index) = 0;
    // A label, option, check box or button, by its name.
    virtual bool Click(std::string_view control) = 0;
    virtual bool Type(std::string_view control, std::string_view text) = 0;
    // The menu item of that name, chosen as the player chooses it.
    virtual bool Menu(std::string_view menu) = 0;
    // The bare function key, pressed on the main window as the player presses it.
    virtual bool FunctionKey(int number) = 0;
    // While the next box that shows this text is open, the menu item's command is sent to the
    // main window as its menu delivers it, past the box in front.
    virtual void MenuUnderNotice(std::string_view notice, std::string_view menu) = 0;
    // While the next box that shows this text is open, one timeout of the placement timer (or
    // of the computer's) comes as the toolkit delivers it.
    virtual void TickUnderNotice(std::string_view notice, bool computer) = 0;
    virtual void CloseButton() = 0;
    // The close button pressed while the program is busy: the press waits with the other
    // pending events and runs when the game next lets them run.
    virtual void CloseButtonWhileBusy() = 0;
    // One timeout of a timer that runs; false, and nothing done, when it is stopped.
    virtual bool TickPlacement() = 0;
    virtual bool TickComputer() = 0;

    // Answers for the questions and the name prompt to come, in turn; an unscripted question
    // is answered No.
    virtual void AnswerQuestion(bool yes) = 0;
    virtual void AnswerName(const std::string& name) = 0;
    // What the boxes and the prompts have shown since the last Forget, in order.
    virtual std::vector<std::string> Notices() = 0;
    virtual std::vector<std::string> Prompts() = 0;
    virtual void Forget() = 0;

    // What the main window shows.
    virtual bool IsOpen() = 0;
    virtual std::string Caption(std::string_view control, int index = -1) = 0;
    // A cell's ground as the player sees it.
    virtual Rgb CellBack(Grid grid, int index) = 0;
    // The options as the player sees them: "1" on, "-" disabled, "." enabled and off.
    virtual std::string OptionsSeen() = 0;

    // The program's other windows, by their design's name.
    virtual bool IsOpen(std::string_view window) = 0;
    virtual std::string Title(std::string_view window) = 0;
    virtual std::string CaptionIn(std::string_view window, std::string_view control) = 0;
    virtual std::vector<std::string> ListIn(std::string_view window, std::string_view list) = 0;
    virtual bool ClickIn(std::string_view window, std::string_view control) = 0;
};

// A driver over a toolkit's harness, which has the main window, its random source, its folder
// and its ticks by these names.
template <typename Game>
class Form1DriverOver : public Form1Driver {
public:
    explicit Form1DriverOver(std::uint64_t seed) : game_(seed) {}

    Form1& form() override { return game_.form(); }
    ScriptedRandom& random() override { return game_.random(); }
    std::filesystem::path FameFolder() override { return game_.FameFolder(); }
    bool TickPlacement() override { return game_.TickPlacement(); }
    bool TickComputer() override { return game_.TickComputer(); }

protected:
    Game game_;
};

// A main window shown and loaded on this binary's toolkit, with a scripted-then-seeded random
// source and a hall-of-fame folder of its own.
std::unique_ptr<Form1Driver> MakeForm1Driver(std::uint64_t seed);
