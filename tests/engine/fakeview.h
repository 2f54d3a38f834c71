#pragma once
// A GameView that keeps what the window would show and logs every call, answering
// notices and the name prompt from a script.

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameview.h"

class GameSession;

struct RecordedNotice {
    std::string text;
    std::string title;
    NoticeStyle style;
    bool operator==(const RecordedNotice&) const = default;
};

class FakeView final : public GameView {
public:
    // Raising an option's Click calls back into the session, as the window does.
    GameSession* session = nullptr;

    std::vector<std::string> log;
    std::vector<RecordedNotice> notices;
    std::deque<NoticeAnswer> answers;  // when empty: No for yes/no, OK otherwise
    std::deque<std::string> names;     // when empty: a cancelled prompt
    std::vector<std::string> prompts;
    std::function<void(const RecordedNotice&)> onNotice;
    std::function<void()> onPump;
    int pumps = 0;

    std::array<std::string, 100> computerText{}, playerText{};
    std::array<std::optional<CellColour>, 100> computerColour{}, playerColour{};
    std::string status, message;
    std::array<bool, 6> optionEnabled{false, true, true, true, true, true};
    std::array<bool, 6> optionOn{false, true, false, false, false, false};
    bool horizontal = true, showSizes = false, highDifficulty = false;
    bool horizontalEnabled = true, showSizesEnabled = true;
    bool placementTimer = false, computerTimer = false;

    std::string& Text(Grid grid, int index);
    std::optional<CellColour>& Colour(Grid grid, int index);
    // Notice texts in order, for compact assertions.
    std::vector<std::string> NoticeTexts() const;
    void ClearRecords();

    NoticeAnswer ShowNotice(const std::string& text, const std::string& title,
                            NoticeStyle style) override;
    std::string AskName(const std::string& prompt) override;
    void SetCellText(Grid grid, int index, const std::string& text) override;
    std::string GetCellText(Grid grid, int index) const override;
    void SetCellColour(Grid grid, int index, CellColour colour) override;
    void SetStatusText(const std::string& text) override;
    void SetMessageText(const std::string& text) override;
    std::string GetMessageText() const override { return message; }
    void SetSizeOptionEnabled(int size, bool on) override;
    bool IsSizeOptionEnabled(int size) const override;
    void SetSizeOptionValue(int size, bool on) override;
    bool IsHorizontalChecked() const override { return horizontal; }
    bool IsShowSizesChecked() const override { return showSizes; }
    bool IsHighDifficultyChecked() const override { return highDifficulty; }
    void SetHorizontalEnabled(bool on) override;
    void SetShowSizesEnabled(bool on) override;
    void SetPlacementTimer(bool on) override;
    void SetComputerTimer(bool on) override;
    void PumpEvents() override;
};
