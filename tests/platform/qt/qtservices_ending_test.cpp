// Pins the end of the program over Qt: it stops the game's timers before any window goes,
// closes every window without raising Unload, leaves every event loop, nested ones included,
// and afterwards no tick, notice, prompt or window event reaches the game. An end cannot be
// undone in a process, so CTest runs each case in a process of its own.

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "openedwindow.h"
#include "runtime.h"
#include "testenvironment.h"
#include "whenmodalopens.h"

namespace {

void PressCloseButton(QWidget* window) { window->windowHandle()->close(); }

// Watches the whole application: which windows were hidden while a game timer still ran, and
// every dialog that was shown.
class Witness final : public QObject {
public:
    std::function<bool()> anyTimerRunning;
    QStringList hiddenWhileTicking;
    QStringList dialogsShown;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow()) return false;
        if (event->type() == QEvent::Hide && anyTimerRunning && anyTimerRunning()) {
            hiddenWhileTicking << widget->objectName();
        }
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(widget) &&
            !qobject_cast<FormWidget*>(widget)) {
            dialogsShown << widget->metaObject()->className();
        }
        return false;
    }
};

WindowDesign MainDesign() {
    ControlDesign reset = Control("cmdReset", ControlKind::commandButton);
    MenuDesign game;
    game.name = "mnuJuego";
    game.caption = "Juego";
    MenuDesign quit;
    quit.name = "mnuSalir";
    quit.caption = "Salir";
    quit.parent = "mnuJuego";
    WindowDesign design = TestWindowDesign({reset}, {game, quit});
    design.name = "Form1";
    return design;
}

WindowDesign FameDesign() {
    WindowDesign design = TestWindowDesign();
    design.name = "frmFame";
    design.frame = WindowFrame::fixedDialog;
    design.taskBar = false;
    design.keyPreview = true;
    return design;
}

// The program at play: the main window, whose close ends the program, an owned window beside
// it, and the game's two timers.
struct Game {
    QtServices services;
    Runtime runtime{services};
    OpenedWindow main{services, MainDesign()};
    OpenedWindow fame{services, FameDesign(), main.window.get()};
    std::unique_ptr<GameTimer> placement;
    std::unique_ptr<GameTimer> computer;
    int computerTicks = 0;
    Witness witness;

    explicit Game(std::function<void()> computerTick) {
        main.events.onUnload = [this] { runtime.EndProgram(); };
        placement = runtime.MakeTimer(1000, [] {});
        computer = runtime.MakeTimer(0, [this, tick = std::move(computerTick)] {
            ++computerTicks;
            tick();
        });
        witness.anyTimerRunning = [this] {
            return placement->IsRunning() || computer->IsRunning();
        };
        qApp->installEventFilter(&witness);
    }
    ~Game() { qApp->removeEventFilter(&witness); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Stands in for the main loop; the safety exit only fires if the ending fails.
    int Play() {
        main.window->Show();
        fame.window->Show();
        placement->SetRunning(true);
        computer->SetRunning(true);
        QEventLoop mainLoop;
        QTimer::singleShot(10000, &mainLoop, [&] { mainLoop.exit(1); });
        return mainLoop.exec();
    }
};

bool endedInThisProcess = false;

}  // namespace

class QtEndingTest : public QObject {
    Q_OBJECT

    // What holds once the program has ended, whichever way it did.
    static void NothingRunsAfterTheEnd(Game& game) {
        QVERIFY(game.runtime.IsEnding());
        const QStringList mainEvents = game.main.events.log;
        const int ticks = game.computerTicks;
        for (int i = 0; i < 20; ++i) game.runtime.PumpEvents();
        QCOMPARE(game.computerTicks, ticks);

        game.computer->Tick();
        QCOMPARE(game.computerTicks, ticks);
        game.placement->SetRunning(true);
        game.computer->SetRunning(true);
        QVERIFY(!game.placement->IsRunning());
        QVERIFY(!game.computer->IsRunning());
        int lateTicks = 0;
        const auto late = game.runtime.MakeTimer(0, [&] { ++lateTicks; });
        late->SetRunning(true);
        QVERIFY(!late->IsRunning());
        late->Tick();
        QCOMPARE(lateTicks, 0);

        QCOMPARE(game.runtime.Notice(game.main.window.get(), "¿Otra?", "",
                                     MessageBoxKind::yesNoDefaultNo),
                 MessageBoxResult::no);
        QCOMPARE(game.runtime.Notice(nullptr, "x", "", MessageBoxKind::okCritical),
                 MessageBoxResult::ok);
        QCOMPARE(game.runtime.AskText(nullptr, "Tu nombre"), std::string());
        QCOMPARE(game.witness.dialogsShown, QStringList{});

        // The widgets still work; their events no longer reach the game.
        auto* reset = game.main.As<QPushButton>("cmdReset");
        QSignalSpy pressed(reset, &QPushButton::clicked);
        reset->click();
        QCOMPARE(pressed.count(), 1);
        game.main.Real().MenuAction("mnuSalir")->trigger();
        QTest::keyClick(game.fame.Widget(), Qt::Key_A);
        game.main.window->Show();
        QCOMPARE(game.main.events.log, mainEvents);
        QVERIFY(!game.main.window->IsOpen());
        QCOMPARE(game.fame.events.log, QStringList{"Load"});

        OpenedWindow after(game.services, TestWindowDesign());
        after.window->Show();
        after.window->ShowModal();
        QVERIFY(after.events.log.isEmpty());
        QVERIFY(!after.window->IsOpen());

        // A second end, as another window's close would ask for, changes nothing.
        game.runtime.EndProgram();
        QVERIFY(game.runtime.IsEnding());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

private slots:
    void init() {
        if (endedInThisProcess)
            QSKIP("the program has already ended in this process: run each case alone");
    }

    void endingUnderAnOpenNotice() {
        endedInThisProcess = true;
        MessageBoxResult underTheEnd = MessageBoxResult::yes;
        MessageBoxResult afterTheEnd = MessageBoxResult::yes;
        Game* playing = nullptr;
        Game game([&] {
            // A computer turn announcing its shot; the program ends while the box is open.
            underTheEnd = playing->runtime.Notice(playing->main.window.get(), "Tocado", "",
                                                  MessageBoxKind::okInformation);
            // The turn goes on to its next notice, which must not appear.
            afterTheEnd = playing->runtime.Notice(playing->main.window.get(), "¿Otra?", "",
                                                  MessageBoxKind::yesNoDefaultNo);
            for (int i = 0; i < 10; ++i) playing->runtime.PumpEvents();
        });
        playing = &game;
        bool endedUnderABox = false;
        WhenModalOpens([&](QWidget* modal) {
            endedUnderABox = qobject_cast<QMessageBox*>(modal) != nullptr;
            game.runtime.EndProgram();
        });

        QCOMPARE(game.Play(), 0);
        QVERIFY(endedUnderABox);
        QCOMPARE(game.computerTicks, 1);
        QCOMPARE(underTheEnd, MessageBoxResult::ok);
        QCOMPARE(afterTheEnd, MessageBoxResult::no);
        QCOMPARE(game.witness.dialogsShown, QStringList{"QMessageBox"});
        QCOMPARE(game.witness.hiddenWhileTicking, QStringList{});
        QVERIFY(!game.runtime.IsDialogOpen());
        QVERIFY(!game.main.window->IsOpen());
        QVERIFY(!game.fame.window->IsOpen());
        // Closed by the end, not by the player: no Unload.
        QCOMPARE(game.main.events.log, QStringList{"Load"});
        QCOMPARE(game.fame.events.log, QStringList{"Load"});
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        game.witness.dialogsShown.clear();
        NothingRunsAfterTheEnd(game);
    }

    void closingTheMainWindowDuringAPumpingTick() {
        endedInThisProcess = true;
        MessageBoxResult afterTheEnd = MessageBoxResult::yes;
        std::string nameAfterTheEnd = "?";
        int pumpsAfterTheClose = 0;
        Game* playing = nullptr;
        Game game([&] {
            // The computer's search lets waiting events run; the player closes the main window.
            QTimer::singleShot(0, [&] { PressCloseButton(playing->main.Widget()); });
            for (int i = 0; i < 50; ++i) {
                playing->runtime.PumpEvents();
                if (playing->runtime.IsEnding()) ++pumpsAfterTheClose;
            }
            afterTheEnd = playing->runtime.Notice(playing->main.window.get(), "Tocado", "",
                                                  MessageBoxKind::yesNoDefaultNo);
            nameAfterTheEnd = playing->runtime.AskText(playing->main.window.get(), "Tu nombre");
        });
        playing = &game;

        QCOMPARE(game.Play(), 0);
        QVERIFY(pumpsAfterTheClose > 0);
        QCOMPARE(game.computerTicks, 1);
        QCOMPARE(afterTheEnd, MessageBoxResult::no);
        QCOMPARE(nameAfterTheEnd, std::string());
        QCOMPARE(game.witness.dialogsShown, QStringList{});
        QCOMPARE(game.witness.hiddenWhileTicking, QStringList{});
        QVERIFY(!game.main.window->IsOpen());
        QVERIFY(!game.fame.window->IsOpen());
        QCOMPARE(game.main.events.log, (QStringList{"Load", "Unload"}));
        QCOMPARE(game.fame.events.log, QStringList{"Load"});
        NothingRunsAfterTheEnd(game);
    }
};

int main(int argc, char** argv) {
    PrepareOffscreenEnvironment();
    QApplication app(argc, argv);
    QtEndingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qtservices_ending_test.moc"
