// The main window's scenarios on the real Qt widgets: Qt Test's mouse and keys on the controls
// the player can reach, menu actions that are shown, and real boxes answered from a script.
// A GoogleTest binary, with the application it needs.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

#include "form1driver.h"
#include "form1onqt.h"
#include "form1table.h"
#include "testenvironment.h"

namespace {

// The text is read as a Qt property, so one function serves labels, buttons and line edits alike.
// A null widget, or one without a "text" property, gives an empty string.
std::string Shown(const QWidget* widget) {
    return widget ? widget->property("text").toString().toStdString() : std::string();
}

// Qt's visible and enabled states take the parents into account, so a control inside a hidden or
// disabled container fails too. Null is tested first, which lets callers pass the result of a
// failed cast straight in.
bool Reachable(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled() && widget->window()->isVisible();
}

// False means no event was sent. True means only that the click was delivered, not that the
// program reacted to it.
bool ClickWidget(QWidget* widget) {
    if (!Reachable(widget)) return false;
    // An option or check box takes the click on its mark, at the left.
    const bool marked =
        qobject_cast<QAbstractButton*>(widget) && widget->inherits("QPushButton") == false;
    // Qt's option and check boxes ignore a press outside their mark and caption, so the centre of
    // a wide one with a short caption could miss. A box 17 pixels high is clicked at (8, 8), a
    // push button of 81 by 25 at (40, 12).
    const QPoint at = marked ? QPoint(8, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    return true;
}

// Turns each step of a scenario into input on the widgets of game_, and reports false where the
// player could not have done it. MenuUnderNotice and TickUnderNotice share the one whileOpen hook
// of the dialogs, so the later call replaces the earlier.
class QtForm1Driver final : public Form1DriverOver<Form1OnQt> {
public:
    explicit QtForm1Driver(std::uint64_t seed) : Form1DriverOver(seed) {}

    bool ClickCell(Grid grid, int index) override { return ClickWidget(game_.Cell(grid, index)); }
    bool Click(std::string_view control) override { return ClickWidget(Main(control)); }
    bool Type(std::string_view control, std::string_view text) override {
        // The cast gives null for anything but a line edit, and Reachable then refuses it.
        auto* box = qobject_cast<QLineEdit*>(Main(control));
        if (!Reachable(box)) return false;
        // Emptied first, so the typed text replaces the old contents instead of joining them.
        box->clear();
        QTest::keyClicks(box, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return true;
    }
    // A shown item, as the menu or its key triggers it; one under a hidden menu is out of reach.
    bool Menu(std::string_view menu) override {
        if (!game_.form().GetWindow().IsOpen()) return false;
        // Climbs from the item through its parents until ParentOf returns an empty name. One
        // hidden level is enough to refuse the whole path, before anything is triggered.
        for (std::string_view at = menu; !at.empty();) {
            if (!game_.window().MenuAction(at)->isVisible()) return false;
            at = ParentOf(at);
        }
        game_.window().MenuAction(menu)->trigger();
        return true;
    }
    bool FunctionKey(int number) override {
        if (!game_.form().GetWindow().IsOpen()) return false;
        // Qt matches shortcuts against the active window, so the key waits for activation and is
        // not sent if that times out.
        game_.Widget()->activateWindow();
        if (!QTest::qWaitForWindowActive(game_.Widget())) return false;
        // The function keys have consecutive values, so number counts from 1: 5 gives Key_F1 + 4,
        // which is Key_F5.
        QTest::keyClick(game_.Widget(), static_cast<Qt::Key>(Qt::Key_F1 + number - 1));
        return true;
    }
    void MenuUnderNotice(std::string_view notice, std::string_view menu) override {
        underNotice_ = {QString::fromUtf8(notice.data(), static_cast<qsizetype>(notice.size())),
                        std::string(menu)};
        // The hook outlives this call, so it reads the notice and item from underNotice_, where
        // both are kept as owned copies.
        game_.dialogs.whileOpen = [this](const ShownDialog& shown) {
            if (underNotice_.first.isEmpty() || shown.text != underNotice_.first) return;
            // The exchange empties the pair before the item is triggered. If the item opens
            // another box, the hook runs again inside this call, finds no text waiting and
            // returns.
            game_.window().MenuAction(std::exchange(underNotice_, {}).second)->trigger();
        };
    }
    // The timer's timeout, from inside the box's own loop.
    void TickUnderNotice(std::string_view notice, bool computer) override {
        // The lambda carries its own copy of the text, because the caller's view may be gone when
        // the box opens, and is mutable so that done survives from one box to the next.
        game_.dialogs.whileOpen =
            [this, computer, done = false,
             text = QString::fromUtf8(notice.data(), static_cast<qsizetype>(notice.size()))](
                const ShownDialog& shown) mutable {
                if (done || shown.text != text) return;
                // Set before the tick, which may itself open a box with the same text; the hook
                // would otherwise tick again from within.
                done = true;
                (computer ? game_.form().ComputerTimer() : game_.form().PlacementTimer()).Tick();
            };
    }
    void CloseButton() override { game_.Widget()->close(); }
    void CloseButtonWhileBusy() override {
        // Queued, so the call returns at once and the window closes when events are next
        // processed, even if that happens inside a box's loop or other running work.
        QMetaObject::invokeMethod(game_.Widget(), &QWidget::close, Qt::QueuedConnection);
    }

    void AnswerQuestion(bool yes) override {
        game_.dialogs.AnswerQuestion(yes ? QStringLiteral("Sí") : QStringLiteral("No"));
    }
    void AnswerName(const std::string& name) override {
        game_.dialogs.AnswerName(QString::fromStdString(name));
    }
    std::vector<std::string> Notices() override { return Texts(false); }
    std::vector<std::string> Prompts() override { return Texts(true); }
    void Forget() override { game_.dialogs.Forget(); }

    bool IsOpen() override { return game_.form().GetWindow().IsOpen(); }
    std::string Caption(std::string_view control, int index) override {
        return Shown(game_.window().Control({control, index}));
    }
    std::string OptionsSeen() override { return game_.OptionsSeen().toStdString(); }
    Rgb CellBack(Grid grid, int index) override {
        const QColor back = game_.CellBack(grid, index);
        return {static_cast<std::uint8_t>(back.red()), static_cast<std::uint8_t>(back.green()),
                static_cast<std::uint8_t>(back.blue())};
    }

    bool IsOpen(std::string_view window) override {
        const FormWidget* form = game_.services().Form(window);
        return form && form->isVisible();
    }
    std::string Title(std::string_view window) override {
        // The form is used without a null test, so the window must have been opened before its
        // title is asked for.
        return game_.services().Form(window)->windowTitle().toStdString();
    }
    std::string CaptionIn(std::string_view window, std::string_view control) override {
        return Shown(In(window, control));
    }
    std::vector<std::string> ListIn(std::string_view window, std::string_view list) override {
        const QAbstractItemModel* rows = qobject_cast<QListView*>(In(window, list))->model();
        std::vector<std::string> items;
        // Read from the model, not the view, so rows scrolled out of sight are included, in the
        // model's order.
        for (int row = 0; row < rows->rowCount(); ++row) {
            items.push_back(rows->index(row, 0).data().toString().toStdString());
        }
        return items;
    }
    bool ClickIn(std::string_view window, std::string_view control) override {
        // The order matters: a window that is not open ends the test before the control is looked
        // up in it.
        return IsOpen(window) && ClickWidget(In(window, control));
    }

private:
    // The -1 stands where Caption and the grids pass an element's index, for a control asked for
    // by name alone.
    QWidget* Main(std::string_view control) { return game_.window().Control({control, -1}); }
    QWidget* In(std::string_view window, std::string_view control) {
        const FormWidget* form = game_.services().Form(window);
        return ControlWidget(
            form, QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size())));
    }
    // A menu without a parent and a name not in the table both give an empty view, which is what
    // ends the climb in Menu.
    std::string_view ParentOf(std::string_view menu) const {
        for (const MenuDesign& item : menus_) {
            if (item.name == menu) return item.parent;
        }
        return {};
    }
    // Questions and plain notices sit in one record in the order shown; the flag picks one kind
    // and keeps that order.
    std::vector<std::string> Texts(bool prompts) const {
        std::vector<std::string> texts;
        for (const ShownDialog& shown : game_.dialogs.shown) {
            if (shown.prompt == prompts) texts.push_back(shown.text.toStdString());
        }
        return texts;
    }

    const std::vector<MenuDesign> menus_ = Form1Table().menus;
    std::pair<QString, std::string> underNotice_;  // the notice's text, the item
};

}  // namespace

std::unique_ptr<Form1Driver> MakeForm1Driver(std::uint64_t seed) {
    return std::make_unique<QtForm1Driver>(seed);
}

int main(int argc, char** argv) {
    // Must come before the application object, since Qt chooses its platform plugin while that is
    // constructed. The application in turn has to outlive every test that creates widgets.
    PrepareOffscreenEnvironment();
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
