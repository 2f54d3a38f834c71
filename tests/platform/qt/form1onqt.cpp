/*
 * Plays and reads the main window through its actual widgets. Controls are found by name, and by
 * index within a grid; clicks go in as Qt Test mouse events, while state is read back from texts,
 * palettes and checked or enabled flags. Construction shows the window and waits for it to be
 * exposed, so moves can follow at once. Timers are ticked by hand, and only while they are
 * running.
 */
#include "form1onqt.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

// Every mouse button event a widget receives, in order.
class MouseEventLog final : public QObject {
public:
    QList<QEvent::Type> seen;

protected:
    // Returning false passes the event on, so the widget still reacts as it would without the log.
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

const char* GridName(Grid grid) { return grid == Grid::computerGrid ? "Label1" : "Label2"; }

}  // namespace

const QList<QEvent::Type> Form1OnQt::kDoubleClickEvents{
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
    QEvent::MouseButtonRelease};

Form1OnQt::Form1OnQt(std::uint64_t seed) : main_(base_.runtime, system_, FameFolder(), seed) {
    form().Show();
    // A window that is not exposed in time only logs a warning, and the test carries on.
    if (!QTest::qWaitForWindowExposed(Widget())) qWarning("the main window was not exposed");
}

Form1OnQt::~Form1OnQt() = default;

ClickLabel* Form1OnQt::Cell(Grid grid, int index) const {
    return qobject_cast<ClickLabel*>(window().Control({GridName(grid), index}));
}

QRadioButton* Form1OnQt::Option(int size) const {
    return ControlWidget<QRadioButton>(Widget(), QStringLiteral("Option%1").arg(size));
}

QString Form1OnQt::Status() const { return Child<QLabel>("lblEstado")->text(); }

QString Form1OnQt::Message() const { return Child<QLabel>("lblMensajes")->text(); }

QColor Form1OnQt::CellBack(Grid grid, int index) const {
    const QLabel* cell = Cell(grid, index);
    return cell->palette().color(cell->backgroundRole());
}

QStringList Form1OnQt::GridTexts(Grid grid) const {
    QStringList texts;
    for (int i = 0; i < 100; ++i) texts << CellText(grid, i);
    return texts;
}

bool Form1OnQt::ClickCell(Grid grid, int index) {
    QTest::mouseClick(Cell(grid, index), Qt::LeftButton);
    return true;
}

QString Form1OnQt::OptionsSeen() const {
    QString seen;
    for (int size = 1; size <= 5; ++size) {
        const QRadioButton* option = Option(size);
        // Checked is tested before enabled, so an option that is both on and disabled reads "1".
        // With the first disabled and the third on, the result is "-.1..".
        seen += option->isChecked()
                    ? QStringLiteral("1")
                    : (option->isEnabled() ? QStringLiteral(".") : QStringLiteral("-"));
    }
    return seen;
}

void Form1OnQt::ClickOption(int size) { QTest::mouseClick(Option(size), Qt::LeftButton); }

void Form1OnQt::TriggerMenu(const char* name) { window().MenuAction(name)->trigger(); }

QList<QEvent::Type> Form1OnQt::DoubleClick(QWidget* widget) {
    MouseEventLog log;
    widget->installEventFilter(&log);
    // Through the window, as the system delivers it: Qt makes the second press a double click.
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    // The window handle expects positions relative to the window, hence the mapping of the
    // widget's centre above.
    QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, {}, at);
    widget->removeEventFilter(&log);
    return log.seen;
}

bool Form1OnQt::TickPlacement() {
    // A stopped timer is left alone and reported as false, because its timeout could not have
    // fired either.
    if (!form().PlacementTimer().IsRunning()) return false;
    form().PlacementTimer().Tick();
    return true;
}

bool Form1OnQt::TickComputer() {
    if (!form().ComputerTimer().IsRunning()) return false;
    form().ComputerTimer().Tick();
    return true;
}
