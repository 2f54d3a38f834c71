#pragma once
// Everything the game shows or asks goes through this interface; the main window
// implements it over its controls, tests with a recording fake, the self-play with nothing.

#include <string>

enum class Grid { computerGrid, playerGrid };

enum class NoticeStyle { plain, information, exclamation, critical, yesNo };

enum class NoticeAnswer { ok, yes, no };

enum class CellColour { red, blue, menuBackground };

class GameView {
public:
    virtual ~GameView() = default;

    // A modal message box; returns the button pressed (yesNo has No as its default).
    virtual NoticeAnswer ShowNotice(const std::string& text, const std::string& title,
                                    NoticeStyle style) = 0;
    // The modal name prompt of a win; an empty text when cancelled.
    virtual std::string AskName(const std::string& prompt) = 0;

    // Captions and back colours of the 100 cells of either grid.
    virtual void SetCellText(Grid grid, int index, const std::string& text) = 0;
    virtual std::string GetCellText(Grid grid, int index) const = 0;
    virtual void SetCellColour(Grid grid, int index, CellColour colour) = 0;

    // The status line and the message line.
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void SetMessageText(const std::string& text) = 0;
    virtual std::string GetMessageText() const = 0;

    // The size options 1 to 5; turning one on that was off raises SelectSize(size).
    virtual void SetSizeOptionEnabled(int size, bool on) = 0;
    virtual bool IsSizeOptionEnabled(int size) const = 0;
    virtual void SetSizeOptionValue(int size, bool on) = 0;

    // The three check boxes: read when a rule needs them, two of them can be disabled.
    virtual bool IsHorizontalChecked() const = 0;
    virtual bool IsShowSizesChecked() const = 0;
    virtual bool IsHighDifficultyChecked() const = 0;
    virtual void SetHorizontalEnabled(bool on) = 0;
    virtual void SetShowSizesEnabled(bool on) = 0;

    // The placement timer (ticks PlacementTick) and the computer-turn timer (ticks
    // ComputerTurnTick).
    virtual void SetPlacementTimer(bool on) = 0;
    virtual void SetComputerTimer(bool on) = 0;

    // Lets the waiting window events run, then returns.
    virtual void PumpEvents() = 0;
};
