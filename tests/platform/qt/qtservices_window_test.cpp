// Pins the windows the Qt services build, as a whole: Load before the first display and once,
// an open window only brought to the front, the close button's one Unload, the frame and
// task-bar flags, the window's place on the screen and its client area, its menus
// (separators, hidden items, function keys, a command on the menu bar) and a function key
// with a modifier that is no item's. Enter, Escape, the key preview, the bare function keys
// and a modal show are in the contract of the window services.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <algorithm>

#include "openedwindow.h"
#include "testenvironment.h"
#include "twips.h"

// Qt Test keeps the cells of a data table as variants, so a column's type must be a known
// metatype: addColumn<WindowFrame> and its QFETCH below do not compile without this.
Q_DECLARE_METATYPE(WindowFrame)
Q_DECLARE_METATYPE(WindowPlacement)

namespace {

// The window manager's close button: a spontaneous close of the platform window.
void PressCloseButton(QWidget* window) { window->windowHandle()->close(); }

// An item with no parent belongs on the menu bar, and a function key of 0 means none. A key is
// given by its number: 2 for mnuNuevo is expected as F2 in theMenusAsDesigned.
MenuDesign Menu(std::string name, std::string caption, std::string parent = {},
                int functionKey = 0) {
    MenuDesign menu;
    menu.name = std::move(name);
    menu.caption = std::move(caption);
    menu.parent = std::move(parent);
    menu.functionKey = functionKey;
    return menu;
}

// The flag makes the separator, not the empty caption; ActionTexts likewise asks the action
// whether it is one.
MenuDesign Separator(std::string name, std::string parent) {
    MenuDesign menu = Menu(std::move(name), "", std::move(parent));
    menu.separator = true;
    return menu;
}

// Works on its own copy and returns it, so it can wrap a Menu() call inside the list below.
MenuDesign Hidden(MenuDesign menu) {
    menu.visible = false;
    return menu;
}

// One list for all the menu tests, with a case for each: a separator between items, two in a row
// at the end, a hidden item inside a menu and a hidden command directly on the bar. The expected
// texts, the count of three separators and the F1 and F2 rows are all taken from it, so a change
// here must be carried into those tests.
std::vector<MenuDesign> TestMenus() {
    return {
        Menu("mnuJuego", "Juego"),
        Menu("mnuNuevo", "Nuevo", "mnuJuego", 2),
        Separator("mnuSep1", "mnuJuego"),
        Menu("mnuSalir", "Salir", "mnuJuego"),
        Separator("mnuSep2", "mnuJuego"),
        Separator("mnuSep3", "mnuJuego"),
        Menu("mnuAyuda", "Ayuda"),
        Menu("mnuTemas", "Temas de ayuda", "mnuAyuda", 1),
        Hidden(Menu("mnuOculto", "Oculto", "mnuAyuda", 5)),
        Hidden(Menu("mnuTrucos", "Trucos")),
    };
}

// Hidden actions are listed as well, since visibility is not asked; a separator is written as "-".
QStringList ActionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// Finds the menu by its object name, which is expected to be the name in the design. The result is
// null for an unknown name, and the callers use it unchecked.
QMenu* SubMenu(QWidget* window, const char* name) {
    return window->findChild<QMenu*>(QString::fromLatin1(name));
}

// Where typed keys go: the control with the focus, or the window itself.
QWidget* KeyTarget(QWidget* window) {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window;
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot with the suffix _data first to fill
// its table. The services are shared by all tests, while each test opens windows of its own that
// go at the end of its scope, so no event log carries over.
class QtWindowTest : public QObject {
    Q_OBJECT

    QtServices services_;

private slots:
    void loadIsRaisedOnceBeforeTheFirstDisplay() {
        OpenedWindow opened(services_, TestWindowDesign());
        // Starts as true so that the check after Show() also fails when Load is never raised. The
        // handler can still be set here because building the window raises nothing, as the empty
        // log confirms.
        bool shownAtLoad = true;
        opened.events.onLoad = [&] { shownAtLoad = opened.Widget()->isVisible(); };
        QVERIFY(opened.events.log.isEmpty());
        QVERIFY(!opened.window->IsOpen());

        opened.window->Show();
        QVERIFY(!shownAtLoad);
        QVERIFY(opened.window->IsOpen());
        QVERIFY(opened.Widget()->isVisible());
        // A second Show() on an open window must leave the log at its single Load.
        opened.window->Show();
        QCOMPARE(opened.events.log, QStringList{"Load"});
    }

    void showingAnOpenWindowBringsItToTheFront() {
        OpenedWindow first(services_, TestWindowDesign());
        OpenedWindow second(services_, TestWindowDesign());
        QVERIFY(first.ShowActive());
        QVERIFY(second.ShowActive());

        // The second window was activated last and is in front, so only this call can make the
        // first one active again.
        first.window->Show();
        QVERIFY(QTest::qWaitForWindowActive(first.Widget()));
        QCOMPARE(QApplication::activeWindow(), first.Widget());
        QCOMPARE(first.events.log, QStringList{"Load"});
        QVERIFY(second.window->IsOpen());
    }

    // Unload is expected only when the user closes the window; Close() called by the program
    // raises none.
    void closing_data() {
        QTest::addColumn<bool>("byTheUser");
        QTest::addColumn<bool>("unloadClosesToo");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("the close button") << true << false << QStringList{"Load", "Unload"};
        QTest::newRow("the close button, Unload closing it too")
            << true << true << QStringList{"Load", "Unload"};
        QTest::newRow("closed by the program") << false << false << QStringList{"Load"};
    }
    void closing() {
        QFETCH(bool, byTheUser);
        QFETCH(bool, unloadClosesToo);
        QFETCH(QStringList, events);
        OpenedWindow opened(services_, TestWindowDesign());
        // A window closed from its own Unload is gone before the handler goes on.
        bool goneAtOnce = false;
        if (unloadClosesToo) {
            opened.events.onUnload = [&] {
                opened.window->Close();
                goneAtOnce = !opened.window->IsOpen();
            };
        }
        QVERIFY(opened.ShowActive());

        if (byTheUser) {
            PressCloseButton(opened.Widget());
        } else {
            opened.window->Close();
        }
        // Lets anything still queued by the close run first, so that an Unload arriving late would
        // show up in the log as a second entry.
        QCoreApplication::processEvents();
        QCOMPARE(opened.events.log, events);
        QVERIFY(!opened.window->IsOpen());
        QVERIFY(!opened.Widget()->isVisible());
        // Without the handler goneAtOnce stays false, so the one comparison holds for every row.
        QCOMPARE(goneAtOnce, unloadClosesToo);
    }

    void theTitleIsTheCaption() {
        WindowDesign design = TestWindowDesign();
        // The accented letter matters: the caption must come back unchanged as a std::string and
        // also read correctly as a QString on the widget.
        design.caption = "Salón de la fama";
        OpenedWindow opened(services_, design);
        QCOMPARE(opened.window->Title(), std::string("Salón de la fama"));
        QCOMPARE(opened.Widget()->windowTitle(), QStringLiteral("Salón de la fama"));
        opened.window->SetTitle("Ondamar 1.8");
        QCOMPARE(opened.window->Title(), std::string("Ondamar 1.8"));
        QCOMPARE(opened.Widget()->windowTitle(), QStringLiteral("Ondamar 1.8"));
    }

    void theIconIsTheNamedPicture() {
        WindowDesign design = TestWindowDesign();
        design.icon = "logo.png";
        OpenedWindow withIcon(services_, design);
        OpenedWindow without(services_, TestWindowDesign());
        const QIcon icon = withIcon.Widget()->windowIcon();
        QVERIFY(!icon.isNull());
        // The icon must offer exactly one size, the picture's own.
        QCOMPARE(icon.availableSizes(), QList<QSize>{QPixmap(QStringLiteral(":/logo.png")).size()});
        QVERIFY(without.Widget()->windowIcon().isNull());
    }

    void frameAndTaskBarFlags_data() {
        QTest::addColumn<WindowFrame>("frame");
        QTest::addColumn<bool>("minMax");
        QTest::addColumn<bool>("taskBar");
        QTest::addColumn<bool>("owned");
        QTest::addColumn<int>("type");
        // Bits in "present" must all be set and bits in "absent" must all be clear. A bit in
        // neither column is left unchecked, as the frameless one is in the row "unowned and off
        // the task bar".
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("absent");
        const int title =
            int(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        const int minMax = int(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        const int frameless = int(Qt::FramelessWindowHint);
        QTest::newRow("fixed single on the task bar, with minimise and maximise")
            << WindowFrame::fixedSingle << true << true << false << int(Qt::Window)
            << (title | minMax) << frameless;
        QTest::newRow("fixed single without them")
            << WindowFrame::fixedSingle << false << true << false << int(Qt::Window) << title
            << (minMax | frameless);
        QTest::newRow("an owned fixed dialog is the owner's dialog")
            << WindowFrame::fixedDialog << false << false << true << int(Qt::Dialog) << title
            << (minMax | frameless);
        QTest::newRow("unowned and off the task bar") << WindowFrame::fixedDialog << false << false
                                                      << false << int(Qt::Tool) << title << minMax;
        QTest::newRow("no title is a frameless tool window")
            << WindowFrame::noTitle << false << false << false << int(Qt::Tool) << frameless
            << (minMax | int(Qt::WindowTitleHint));
    }
    void frameAndTaskBarFlags() {
        QFETCH(WindowFrame, frame);
        QFETCH(bool, minMax);
        QFETCH(bool, taskBar);
        QFETCH(bool, owned);
        QFETCH(int, type);
        QFETCH(int, present);
        QFETCH(int, absent);
        // Declared before the owned window and so destroyed after it. The owner's widget is the
        // parent of the other, and a Qt parent deletes its children when it goes.
        OpenedWindow owner(services_, TestWindowDesign());
        WindowDesign design = TestWindowDesign();
        design.frame = frame;
        design.minButton = minMax;
        design.maxButton = minMax;
        design.taskBar = taskBar;
        OpenedWindow opened(services_, design, owned ? owner.window.get() : nullptr);
        QWidget* widget = opened.Widget();

        const int flags = int(widget->windowFlags());
        // Compared as a whole type rather than by a mask, because Qt's window types share bits:
        // Qt::Tool contains those of Qt::Dialog, so a mask test would take a tool window for a
        // dialog.
        QCOMPARE(int(widget->windowType()), type);
        QCOMPARE(flags & present, present);
        QCOMPARE(flags & absent, 0);
        QCOMPARE(widget->parentWidget(), owned ? owner.Widget() : nullptr);
        // Having a parent normally embeds a widget in it; an owned window must remain a top-level
        // one.
        QVERIFY(widget->isWindow());
        // Not resizable: the client area alone sets the size.
        QVERIFY(opened.ShowActive());
        QCOMPARE(widget->minimumSize(), widget->maximumSize());
        // This design has no menu bar, so the window is exactly as large as its client area.
        QCOMPARE(widget->size(), QSize(400, 300));
    }

    void aWindowWithoutTitleWearsARaisedFrame_data() {
        QTest::addColumn<WindowFrame>("frame");
        QTest::newRow("no title") << WindowFrame::noTitle;
        QTest::newRow("with a title bar, none drawn") << WindowFrame::fixedSingle;
    }
    void aWindowWithoutTitleWearsARaisedFrame() {
        QFETCH(WindowFrame, frame);
        WindowDesign design = TestWindowDesign();
        design.frame = frame;
        OpenedWindow opened(services_, design);
        QWidget* widget = opened.Widget();
        QVERIFY(opened.ShowActive());
        const QImage image = widget->grab().toImage();
        const QPalette palette = widget->palette();
        // Pixels count from 0, so a window of 400 by 300 has its last one at (399, 299).
        const QPoint farCorner(widget->width() - 1, widget->height() - 1);

        const QRgb light = palette.color(QPalette::Light).rgb();
        const QRgb shadow = palette.color(QPalette::Shadow).rgb();
        // Were the light colour equal to the background, the corner of an unframed window would
        // match it too and the next comparison would tell nothing.
        QVERIFY(light != palette.color(QPalette::Window).rgb());
        // Checks both ways: the corner must be light without a title and must not be light with
        // one.
        QCOMPARE(image.pixel(0, 0) == light, frame == WindowFrame::noTitle);
        QCOMPARE(image.pixel(farCorner) == shadow, frame == WindowFrame::noTitle);
    }

    void theClientAreaKeepsItsSizeBelowTheMenuBar() {
        OpenedWindow opened(services_, TestWindowDesign({}, TestMenus()));
        QVERIFY(opened.ShowActive());
        auto* bar = opened.Widget()->findChild<QMenuBar*>();
        QVERIFY(bar);
        QWidget* client = opened.Real().Client();
        QCOMPARE(client->size(), QSize(400, 300));
        // The bar adds to the window's height and takes nothing from the client area: with a bar
        // 22 pixels high, the client starts at (0, 22) and the window measures 400 by 322.
        QCOMPARE(client->mapTo(opened.Widget(), QPoint(0, 0)), QPoint(0, bar->height()));
        QCOMPARE(opened.Widget()->size(), QSize(400, 300 + bar->height()));
    }

    void theMenusAsDesigned() {
        OpenedWindow opened(services_, TestWindowDesign({}, TestMenus()));
        QWidget* widget = opened.Widget();
        auto* bar = widget->findChild<QMenuBar*>();
        QVERIFY(bar);

        // The hidden Trucos is listed too: hiding an item keeps its action in place, which lets it
        // be shown later.
        QCOMPARE(ActionTexts(bar->actions()), (QStringList{"Juego", "Ayuda", "Trucos"}));
        QCOMPARE(ActionTexts(SubMenu(widget, "mnuJuego")->actions()),
                 (QStringList{"Nuevo", "-", "Salir", "-", "-"}));
        QCOMPARE(ActionTexts(SubMenu(widget, "mnuAyuda")->actions()),
                 (QStringList{"Temas de ayuda", "Oculto"}));
        QCOMPARE(opened.Real().MenuAction("mnuNuevo")->shortcut(), QKeySequence(Qt::Key_F2));
        QVERIFY(opened.window->IsMenuVisible("mnuTemas"));
        QVERIFY(!opened.window->IsMenuVisible("mnuOculto"));
        QVERIFY(!opened.window->IsMenuVisible("mnuTrucos"));
    }

    void theMenuBarHasItsAccessibleName() {
        WindowDesign design = TestWindowDesign({}, TestMenus());
        design.menuBarAccessibleName = "Menú";
        OpenedWindow opened(services_, design);
        auto* bar = opened.Widget()->findChild<QMenuBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->accessibleName(), QStringLiteral("Menú"));
    }

    void separatorsInARowAllShow() {
        OpenedWindow opened(services_, TestWindowDesign({}, TestMenus()));
        QVERIFY(opened.ShowActive());
        QMenu* menu = SubMenu(opened.Widget(), "mnuJuego");
        // A menu has to be on the screen before its items have places to ask for. popup() returns
        // at once, where exec() would wait for a choice.
        menu->popup(opened.Widget()->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));

        QList<QRect> separators;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) separators << menu->actionGeometry(action);
        }
        menu->hide();
        QCOMPARE(separators.size(), 3);
        // A QMenu by default folds separators in a row into one and drops those at the end,
        // leaving them no area. mnuSep2 and mnuSep3 are both cases at once.
        for (const QRect& place : separators) QVERIFY(!place.isEmpty());
        QVERIFY(separators[1].top() < separators[2].top());
    }

    void aMenuItemClickedRaisesMenuClick() {
        OpenedWindow opened(services_, TestWindowDesign({}, TestMenus()));
        QVERIFY(opened.ShowActive());
        QMenu* menu = SubMenu(opened.Widget(), "mnuJuego");
        menu->popup(opened.Widget()->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Drops the Load from opening, so the log holds only what the click raises.
        opened.events.log.clear();

        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(opened.Real().MenuAction("mnuSalir")).center());
        QCOMPARE(opened.events.log, QStringList{"MenuClick mnuSalir"});
        QVERIFY(!menu->isVisible());
    }

    void aHiddenCommandOnTheMenuBarShowsLater() {
        OpenedWindow opened(services_, TestWindowDesign({}, TestMenus()));
        QVERIFY(opened.ShowActive());
        auto* bar = opened.Widget()->findChild<QMenuBar*>();
        QAction* trucos = opened.Real().MenuAction("mnuTrucos");
        QVERIFY(bar->actionGeometry(trucos).isEmpty());

        opened.window->SetMenuVisible("mnuTrucos", true);
        QVERIFY(opened.window->IsMenuVisible("mnuTrucos"));
        // The bar places its items again when it handles its events, so the rectangle is read only
        // afterwards.
        QCoreApplication::processEvents();
        const QRect place = bar->actionGeometry(trucos);
        QVERIFY(!place.isEmpty());
        opened.events.log.clear();
        // Trucos has no items under it, so a click on the bar itself must raise MenuClick instead
        // of opening a menu.
        QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
        QCOMPARE(opened.events.log, QStringList{"MenuClick mnuTrucos"});

        opened.window->SetMenuVisible("mnuTrucos", false);
        QVERIFY(!opened.window->IsMenuVisible("mnuTrucos"));
        QVERIFY(!trucos->isVisible());
    }

    // F2 belongs to mnuNuevo and F1 to mnuTemas, so each row presses an item's key with a modifier
    // added and expects an empty log.
    void functionKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("events");
        // The bare keys are in the contract of the window services.
        QTest::newRow("Shift+F2 is not F2")
            << int(Qt::Key_F2) << int(Qt::ShiftModifier) << QStringList{};
        QTest::newRow("Ctrl+F1 is not F1")
            << int(Qt::Key_F1) << int(Qt::ControlModifier) << QStringList{};
    }
    void functionKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, events);
        ControlDesign text = Control("Text1", ControlKind::textBox);
        // Gives the window a control to take the focus, so that KeyTarget can send the key through
        // a text box, as when a user is typing.
        text.tabIndex = 0;
        OpenedWindow opened(services_, TestWindowDesign({text}, TestMenus()));
        QVERIFY(opened.ShowActive());
        opened.events.log.clear();

        QTest::keyClick(KeyTarget(opened.Widget()), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(opened.events.log, events);
    }
};

int main(int argc, char** argv) {
    // Must come before QApplication, which chooses its platform when it is built. The test object
    // follows the application and is destroyed before it, as its services need it.
    PrepareOffscreenEnvironment();
    QApplication app(argc, argv);
    QtWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qtservices_window_test.moc"
