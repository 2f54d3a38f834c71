#pragma once
// The game's view of the main window: each GameView operation works on one control of Form1,
// by its name in the window's table.

#include "gameview.h"
#include "runtime.h"

class Form1View final : public GameView {
public:
    // The notices and the name prompt belong to window.
    Form1View(Window& window, Runtime& runtime, GameTimer& placementTimer, GameTimer& computerTimer)
        : window_(window),
          runtime_(runtime),
          placementTimer_(placementTimer),
          computerTimer_(computerTimer) {}

    NoticeAnswer ShowNotice(const std::string& text, const std::string& title,
                            NoticeStyle style) override;
    std::string AskName(const std::string& prompt) override;

    void SetCellText(Grid grid, int index, const std::string& text) override;
    std::string GetCellText(Grid grid, int index) const override;
    void SetCellColour(Grid grid, int index, CellColour colour) override;

    void SetStatusText(const std::string& text) override;
    void SetMessageText(const std::string& text) override;
    std::string GetMessageText() const override;

    void SetSizeOptionEnabled(int size, bool on) override;
    bool IsSizeOptionEnabled(int size) const override;
    void SetSizeOptionValue(int size, bool on) override;

    bool IsHorizontalChecked() const override;
    bool IsShowSizesChecked() const override;
    bool IsHighDifficultyChecked() const override;
    void SetHorizontalEnabled(bool on) override;
    void SetShowSizesEnabled(bool on) override;

    void SetPlacementTimer(bool on) override;
    void SetComputerTimer(bool on) override;

    void PumpEvents() override;

private:
    Window& window_;
    Runtime& runtime_;
    GameTimer& placementTimer_;
    GameTimer& computerTimer_;
};
