// The contract's hand and eye on the Qt services: real widgets on the offscreen platform,
// driven by Qt Test's mouse and keys. A GoogleTest binary, with the application it needs.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "qtfonts.h"
#include "qtservices.h"
#include "qtwindow.h"
#include "systemcolours.h"
#include "testenvironment.h"
#include "toolkit.h"
#include "twips.h"

namespace {

struct KeyStroke {
    Qt::Key code;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

KeyStroke KeyOf(Key key) {
    switch (key) {
        case Key::tab:
            return {Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier};
        case Key::shiftTab:
            return {Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier};
        case Key::up:
            return {Qt::Key_Up, QString(), Qt::NoModifier};
        case Key::down:
            return {Qt::Key_Down, QString(), Qt::NoModifier};
        case Key::backspace:
            return {Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier};
        case Key::ctrlA:
            return {Qt::Key_A, QString(QChar(1)), Qt::ControlModifier};
        case Key::altT:
            return {Qt::Key_T, QStringLiteral("t"), Qt::AltModifier};
    }
    return {Qt::Key_unknown, QString(), Qt::NoModifier};
}

QtWindow& Real(Window& window) { return QtWindow::Of(window); }

Box ToBox(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

Rgb ToRgb(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// The roles the widget paints its ground and its text in: a line is a bare, empty frame filled
// with its colour; a label or a picture box paints through the roles it was given.
std::pair<QPalette::ColorRole, QPalette::ColorRole> PaintRoles(const QWidget* widget) {
    if (qobject_cast<const QPushButton*>(widget)) return {QPalette::Button, QPalette::ButtonText};
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QListView*>(widget)) {
        return {QPalette::Base, QPalette::Text};
    }
    if (widget->metaObject() == &QFrame::staticMetaObject && widget->children().isEmpty()) {
        return {widget->backgroundRole(), widget->backgroundRole()};
    }
    return {widget->backgroundRole(), widget->foregroundRole()};
}

// Runs act once a modal widget other than the one in front now is open; polls from the
// event loop, which the modal one's own loop turns. Where none opens, act runs all the same,
// so that the test's checks, and not a hang, tell.
void WhenAnotherModalOpens(QPointer<QWidget> before, std::function<void(QWidget*)> act,
                           int triesLeft = 500) {
    QTimer::singleShot(1, [before, act = std::move(act), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before.data()) {
            act(modal);
        } else if (triesLeft > 0) {
            WhenAnotherModalOpens(before, std::move(act), triesLeft - 1);
        } else {
            act(nullptr);
        }
    });
}

class QtToolkit final : public Toolkit {
public:
    FormServices& Services() override { return services_; }
    void ShowActive(Window& window) override {
        window.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Real(window).Widget()));
    }
    // Through the window, as the system delivers a click: Qt finds what is under it, and a
    // modal window or a box holds it back. A window off the screen takes none.
    void Click(Window& window, ControlRef control) override {
        QWidget* widget = Real(window).Control(control);
        QWidget* top = Real(window).Widget();
        if (!top->isVisible() || !top->windowHandle()) return;
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(top, widget->rect().center()));
    }
    void Focus(Window& window, ControlRef control) override {
        Real(window).Control(control)->setFocus(Qt::TabFocusReason);
    }
    void Press(Window& window, DialogKey key) override {
        QWidget* target = QApplication::focusWidget();
        if (!target) target = Real(window).Widget();
        QTest::keyClick(target, key == DialogKey::enter ? Qt::Key_Return : Qt::Key_Escape);
    }
    void TypeCharacter(Window& window, char character) override {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : Real(window).Widget(), character);
    }
    // With the text the system gives each key: Qt Test would give Ctrl+A the text "a".
    void PressKey(Window& window, Key key) override {
        QWidget* target = QApplication::focusWidget();
        if (!target) target = Real(window).Widget();
        const auto [code, text, modifiers] = KeyOf(key);
        QTest::sendKeyEvent(QTest::Press, target, code, text, modifiers);
        if (QApplication::focusWidget()) target = QApplication::focusWidget();
        QTest::sendKeyEvent(QTest::Release, target, code, text, modifiers);
        // A button's key presses it as a click the style animates, a moment later.
        if (key == Key::altT) QTest::qWait(300);
    }
    void Type(Window& window, ControlRef control, std::string_view text) override {
        QTest::keyClicks(Real(window).Control(control),
                         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    // A shortcut reaches its action only while it is shown; the trigger stands for both.
    void ChooseMenu(Window& window, std::string_view menu, std::size_t) override {
        Real(window).MenuAction(menu)->trigger();
    }
    void CloseByUser(Window& window) override { Real(window).Widget()->close(); }
    // A running QTimer's timeout, without waiting for it.
    void DeliverTick(TestTimer& timer) override { timer.Elapse(); }
    // The reader's press, then the events it queued.
    void ReaderPress(Window& window, ControlRef control) override {
        QAccessibleInterface* reader =
            QAccessible::queryAccessibleInterface(Real(window).Control(control));
        QAccessibleActionInterface* actions = reader ? reader->actionInterface() : nullptr;
        if (!actions) return;
        if (!actions->actionNames().contains(QAccessibleActionInterface::pressAction())) return;
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }
    Box Place(Window& window, ControlRef control) override {
        const QRect place = Real(window).Control(control)->geometry();
        return {place.x(), place.y(), place.width(), place.height()};
    }
    Box Pixels(const Box& twips) override {
        const QRect place = TwipsRect(twips.left, twips.top, twips.width, twips.height);
        return {place.x(), place.y(), place.width(), place.height()};
    }
    std::string CaptionShows(Window& window, ControlRef control) override {
        QWidget* widget = Real(window).Control(control);
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            return button->text().toStdString();
        }
        if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text().toStdString();
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title().toStdString();
        return {};
    }
    bool ShowsChecked(Window& window, ControlRef control) override {
        return static_cast<QAbstractButton*>(Real(window).Control(control))->isChecked();
    }
    bool ShownOnScreen(Window& window, ControlRef control) override {
        return Real(window).Control(control)->isVisible();
    }
    bool EnabledOnScreen(Window& window, ControlRef control) override {
        return Real(window).Control(control)->isEnabled();
    }
    // As Qt holds input back from a window: under an application-modal window or box, or under
    // a window-modal one that it owns.
    bool BlockedOnScreen(Window& window) override {
        const QWindow* modal = QGuiApplication::modalWindow();
        const QWindow* own = Real(window).Widget()->windowHandle();
        if (!modal || modal == own) return false;
        if (modal->modality() == Qt::ApplicationModal) return true;
        for (const QWindow* parent = modal->transientParent(); parent;
             parent = parent->transientParent()) {
            if (parent == own) return true;
        }
        return false;
    }
    std::vector<std::string> ListShows(Window& window, ControlRef control) override {
        const QAbstractItemModel* rows =
            static_cast<QListView*>(Real(window).Control(control))->model();
        std::vector<std::string> items;
        for (int row = 0; row < rows->rowCount(); ++row) {
            items.push_back(rows->index(row, 0).data().toString().toStdString());
        }
        return items;
    }

    Box FrameShows(Window& window) override {
        return ToBox(Real(window).Widget()->frameGeometry());
    }
    Box ClientShows(Window& window) override {
        const QWidget* client = Real(window).Client();
        return ToBox(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()));
    }
    Box ScreenShows() override { return ToBox(QGuiApplication::primaryScreen()->geometry()); }
    Box WorkAreaShows() override {
        return ToBox(QGuiApplication::primaryScreen()->availableGeometry());
    }
    Rgb SystemColourShows(SystemColour colour) override { return ToRgb(SystemColourValue(colour)); }

    // exit() stays in force until the application's own loop has run, and every modal loop
    // after it would end at once: run that loop once, to an end at once.
    void AfterEnding() override {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
    void WhileModal(std::function<void()> act) override {
        WhenAnotherModalOpens(
            QApplication::activeModalWidget(), [act = std::move(act)](QWidget* modal) {
                QPointer<QWidget> opened(modal);
                act();
                if (qobject_cast<QDialog*>(opened.data()) && opened->isVisible()) {
                    QTest::keyClick(opened.data(), Qt::Key_Escape);
                }
            });
    }
    bool IsActive(Window& window) override {
        // The window system tells of an activation in an event of its own.
        QCoreApplication::processEvents();
        return window.IsOpen() && QApplication::activeWindow() == Real(window).Widget();
    }
    void PressFunctionKey(Window& window, int key) override {
        QTest::keyClick(Real(window).Widget()->windowHandle(),
                        static_cast<Qt::Key>(Qt::Key_F1 + (key - 1)));
    }
    ReaderShows Reader(Window& window, ControlRef control) override {
        QAccessibleInterface* reader =
            QAccessible::queryAccessibleInterface(Real(window).Control(control));
        ReaderShows shows{reader->text(QAccessible::Name).toStdString(), std::nullopt,
                          reader->text(QAccessible::Description).toStdString(), false};
        if (QAccessibleTextInterface* text = reader->textInterface()) {
            const QString caption = text->text(0, text->characterCount());
            if (!caption.isEmpty()) shows.value = caption.toStdString();
        }
        if (QAccessibleActionInterface* actions = reader->actionInterface()) {
            shows.pressable =
                actions->actionNames().contains(QAccessibleActionInterface::pressAction());
        }
        return shows;
    }
    Rgb ForeColourShows(Window& window, ControlRef control) override {
        const QWidget* widget = Real(window).Control(control);
        return ToRgb(widget->palette().color(PaintRoles(widget).second));
    }
    Rgb BackColourShows(Window& window, ControlRef control) override {
        const QWidget* widget = Real(window).Control(control);
        return ToRgb(widget->palette().color(PaintRoles(widget).first));
    }
    // The family Qt draws in, without the foundry it adds where two share a name.
    FontShown FontShows(Window& window, ControlRef control) override {
        const QFont font = Real(window).Control(control)->font();
        QString face = QFontInfo(font).family();
        if (const qsizetype foundry = face.indexOf(QStringLiteral(" [")); foundry > 0) {
            face.truncate(foundry);
        }
        const int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
        return {face.toStdString(), font.pointSizeF(), font.bold(), font.italic(), stretch};
    }
    bool FaceInstalled(std::string_view face) override { return IsFontInstalled(face); }

private:
    QtServices services_;
};

}  // namespace

std::unique_ptr<Toolkit> MakeToolkit() { return std::make_unique<QtToolkit>(); }

int main(int argc, char** argv) {
    PrepareOffscreenEnvironment();
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
