#pragma once
// A main window with scripted notices, a scripted-then-seeded random source and its own
// temporary hall-of-fame folder, plus the moves the window tests keep making.

#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QList>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "form1.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"

class FormHarness {
public:
    static constexpr std::uint64_t kDefaultSeed = 1802;

    explicit FormHarness(std::uint64_t seed = kDefaultSeed);
    ~FormHarness();
    FormHarness(const FormHarness&) = delete;
    FormHarness& operator=(const FormHarness&) = delete;

    Form1& form() { return *form_; }
    ScriptedRandom& random() { return *random_; }
    QString FameFolder() const { return fameDir_.path(); }

    template <typename Widget>
    Widget* Child(const char* name) const {
        return form_->findChild<Widget*>(QString::fromLatin1(name));
    }
    QRadioButton* Option(int size) const;
    QCheckBox* Box(const char* name) const { return Child<QCheckBox>(name); }
    QString Status() const { return Child<QLabel>("lblEstado")->text(); }
    QString Message() const { return Child<QLabel>("lblMensajes")->text(); }
    QString CellText(Grid grid, int index) const;
    QColor CellBack(Grid grid, int index) const;
    QStringList GridTexts(Grid grid) const;

    void ClickCell(Grid grid, int index);
    // A double click as the window system reports it, through the window, so Qt turns the
    // second press into a double-click event; returns the mouse events the widget was given,
    // which are kDoubleClickEvents when Qt took it for a double click.
    QList<QEvent::Type> DoubleClick(QWidget* widget);
    static const QList<QEvent::Type> kDoubleClickEvents;
    void ClickOption(int size);
    void TriggerAction(const char* name);

    // The player's ships of sizes 1 to 5, taken as offered and lying horizontally, start at
    // rows 0, 2, 4, 6 and 8 of column 0.
    static const std::array<int, 15> kPlayerShipCells;
    void PlacePlayerFleet();
    // The computer's fleet laid by the script like the player's, in the same cells.
    void ScriptComputerFleet();
    // The player's fleet placed and, at the next placement tick, the computer's.
    void StartBattle();

    // One tick of a timer, as long as it runs, like its timeout would.
    bool TickPlacement();
    bool TickComputer();
    // Ticks the computer's turn to its end; returns the ticks it took.
    int FinishComputerTurn();

    std::vector<int> ComputerShipCells() const;
    int ComputerWaterCell() const;

    ScriptedDialogs dialogs;

private:
    QTemporaryDir fameDir_;
    ScriptedRandom* random_ = nullptr;
    std::unique_ptr<Form1> form_;
};
