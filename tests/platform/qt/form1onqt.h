#pragma once
// The main window on the real Qt services, shown and on screen, with a scripted-then-seeded
// random source, its own hall-of-fame folder and real dialogs answered from a script, plus the
// moves its tests keep making with the real mouse. Its timers tick only when the test says.

#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "clicklabel.h"
#include "controlwidgets.h"
#include "fakesystem.h"
#include "form1.h"
#include "form1moves.h"
#include "qtwindowharness.h"
#include "realdialogs.h"
#include "scriptedform1.h"
#include "scriptedrandom.h"

class Form1OnQt : public Form1Moves<Form1OnQt> {
public:
    static constexpr std::uint64_t kDefaultSeed = 1802;

    explicit Form1OnQt(std::uint64_t seed = kDefaultSeed);
    ~Form1OnQt();
    Form1OnQt(const Form1OnQt&) = delete;
    Form1OnQt& operator=(const Form1OnQt&) = delete;

    Form1& form() { return main_.form(); }
    QtWindow& window() const { return QtWindow::Of(main_.form().GetWindow()); }
    FormWidget* Widget() const { return window().Widget(); }
    ScriptedRandom& random() { return main_.random(); }
    // The program's folder of the test's own, as the program keeps its hall of fame.
    std::filesystem::path FameFolder() const { return base_.services.ProgramFolder(); }
    Runtime& runtime() { return base_.runtime; }
    QtTestServices& services() { return base_.services; }

    template <typename Found>
    Found* Child(const char* name) const {
        return ControlWidget<Found>(Widget(), QString::fromLatin1(name));
    }
    ClickLabel* Cell(Grid grid, int index) const;
    QRadioButton* Option(int size) const;
    // The options as the player sees them: "1" on, "-" disabled, "." enabled and off.
    QString OptionsSeen() const;
    QCheckBox* Box(const char* name) const { return Child<QCheckBox>(name); }
    QString Status() const;
    QString Message() const;
    QString CellText(Grid grid, int index) const { return Cell(grid, index)->text(); }
    QColor CellBack(Grid grid, int index) const;
    QStringList GridTexts(Grid grid) const;

    bool ClickCell(Grid grid, int index);
    void ClickOption(int size);
    void TriggerMenu(const char* name);

    // What Qt hands a widget for a double click, and what a real double click handed it.
    static const QList<QEvent::Type> kDoubleClickEvents;
    QList<QEvent::Type> DoubleClick(QWidget* widget);

    // One tick of a timer, as long as it runs, like its timeout would.
    bool TickPlacement();
    bool TickComputer();

    // How often the main window asked for its about window.
    int AboutShown() const { return main_.AboutShown(); }

    RealDialogs dialogs;

private:
    QtWindowHarness base_;
    FakeSystem system_;
    ScriptedForm1 main_;
};
