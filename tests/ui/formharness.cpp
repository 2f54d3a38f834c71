/*
 * Runs a real Form1 against a temporary fame folder and a scripted random source, and plays it
 * through mouse clicks, menu actions and timer ticks given by hand. A battle test scripts the
 * computer's fleet first if it needs known cells, then places the player's fleet and ticks the
 * placement timer. After that, shots are clicks on cells, and the computer's replies come from
 * ticking its own timer.
 */
#include "formharness.h"

#include <QAction>
#include <QTest>
#include <QWindow>

#include "clicklabel.h"
#include "gametimer.h"

// Indexes are row * 10 + column. The ship of size n fills n cells from 20 * (n - 1), so size 3
// takes 40, 41 and 42, and the five ships take 15 cells.
const std::array<int, 15> FormHarness::kPlayerShipCells = {0,  20, 21, 40, 41, 42, 60, 61,
                                                           62, 63, 80, 81, 82, 83, 84};

FormHarness::FormHarness(std::uint64_t seed) {
    // Logging the seed lets a failing run be repeated with the same random numbers.
    qInfo("random seed %llu", static_cast<unsigned long long>(seed));
    auto random = std::make_unique<ScriptedRandom>(seed);
    // The raw pointer must be taken before the move empties the unique_ptr. The form receives
    // ownership, and random_ only observes.
    random_ = random.get();
    form_ = std::make_unique<Form1>(fameDir_.path(), std::move(random));
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) qWarning("the window was not exposed");
}

FormHarness::~FormHarness() = default;

QRadioButton* FormHarness::Option(int size) const {
    return form_->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(size));
}

QString FormHarness::CellText(Grid grid, int index) const {
    return form_->Cell(grid, index)->text();
}

QColor FormHarness::CellBack(Grid grid, int index) const {
    return form_->Cell(grid, index)->palette().color(QPalette::Window);
}

QStringList FormHarness::GridTexts(Grid grid) const {
    QStringList texts;
    for (int i = 0; i < 100; ++i) texts << CellText(grid, i);
    return texts;
}

void FormHarness::ClickCell(Grid grid, int index) {
    QTest::mouseClick(form_->Cell(grid, index), Qt::LeftButton);
}

namespace {

// Records press, release and double-click events in order. Returning false lets each event go on
// to the widget, so watching does not change its behaviour.
class MouseEventLog final : public QObject {
public:
    QList<QEvent::Type> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                seen << event->type();
                break;
            default:
                break;
        }
        return false;
    }
};

}  // namespace

const QList<QEvent::Type> FormHarness::kDoubleClickEvents{
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
    QEvent::MouseButtonRelease};

QList<QEvent::Type> FormHarness::DoubleClick(QWidget* widget) {
    MouseEventLog log;
    widget->installEventFilter(&log);
    // The event goes to the native window, so the widget's centre must be given in window
    // coordinates.
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, {}, at);
    widget->removeEventFilter(&log);
    return log.seen;
}

void FormHarness::ClickOption(int size) { QTest::mouseClick(Option(size), Qt::LeftButton); }

void FormHarness::TriggerAction(const char* name) {
    QAction* action = Child<QAction>(name);
    // A misspelt name stops the whole run here, before the null pointer is used.
    if (!action) qFatal("no action %s", name);
    action->trigger();
}

// Clicks cells 0, 20, 40, 60 and 80 without choosing a size, so it depends on the form offering
// sizes 1 to 5 in turn, horizontally.
void FormHarness::PlacePlayerFleet() {
    for (int size = 1; size <= 5; ++size) ClickCell(Grid::playerGrid, 20 * (size - 1));
}

void FormHarness::ScriptComputerFleet() {
    // Largest first, as the computer places them.
    for (int size = 5; size >= 1; --size) random_->PushShip(2 * (size - 1), 0, true);
}

void FormHarness::StartBattle() {
    PlacePlayerFleet();
    TickPlacement();
}

// Returns false without ticking when the timer is stopped, so a test can also prove that placement
// is over.
bool FormHarness::TickPlacement() {
    if (!form_->PlacementTimer().IsRunning()) return false;
    form_->PlacementTimer().Tick();
    return true;
}

bool FormHarness::TickComputer() {
    if (!form_->ComputerTimer().IsRunning()) return false;
    form_->ComputerTimer().Tick();
    return true;
}

// The limit of ten keeps a turn that never stops its timer from hanging the test. A result of 10
// can therefore mean that the limit was reached.
int FormHarness::FinishComputerTurn() {
    int ticks = 0;
    while (ticks < 10 && TickComputer()) ++ticks;
    return ticks;
}

std::vector<int> FormHarness::ComputerShipCells() const {
    std::vector<int> cells;
    for (int i = 0; i < 100; ++i) {
        if (form_->Session().ComputerCell(i / 10, i % 10) != 0) cells.push_back(i);
    }
    return cells;
}

// Gives the lowest index without a ship, or -1 if there is none.
int FormHarness::ComputerWaterCell() const {
    for (int i = 0; i < 100; ++i) {
        if (form_->Session().ComputerCell(i / 10, i % 10) == 0) return i;
    }
    return -1;
}
