#pragma once
// The game's view of the main window: each GameView operation works on one control of Form1.

#include <array>

#include "gameview.h"

class ClickLabel;
class GameTimer;
class QCheckBox;
class QLabel;
class QRadioButton;
class QWidget;

// The controls the game reaches; Form1 fills them in while it builds its layout.
struct Form1Controls {
    QWidget* window = nullptr;                     // parent of the notices and the name prompt
    std::array<ClickLabel*, 100> computerCells{};  // Label1
    std::array<ClickLabel*, 100> playerCells{};    // Label2
    QLabel* lblEstado = nullptr;
    QLabel* lblMensajes = nullptr;
    std::array<QRadioButton*, 5> options{};  // Option1 to Option5
    QCheckBox* check1 = nullptr;             // "Horizontal"
    QCheckBox* check2 = nullptr;             // "Ver tamaño de los barcos tocados"
    QCheckBox* chkDificultad = nullptr;
    GameTimer* timer1 = nullptr;  // placement
    GameTimer* timer2 = nullptr;  // computer's turn
};

class Form1View final : public GameView {
public:
    explicit Form1View(const Form1Controls& controls) : controls_(controls) {}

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

    // The label of a grid cell by its index.
    ClickLabel* Cell(Grid grid, int index) const;

private:
    QRadioButton* Option(int size) const;

    const Form1Controls& controls_;
};
