// Ending the program from the main window, by "Salir", F4 or the close button, stops both game
// timers for good: no tick of the game runs after it, whatever was under way. The ending is
// process-wide, so each case runs in a process of its own (the test name is the argument).

#include <QAction>
#include <QApplication>
#include <QTest>

#include "application.h"
#include "formharness.h"
#include "frmfame.h"
#include "gametimer.h"
#include "uitestmain.h"

class Form1EndingTest : public QObject {
    Q_OBJECT

private slots:
    void salirDuringPlayersShot() {
        FormHarness game;
        game.ScriptComputerFleet();
        game.StartBattle();
        game.dialogs.whileOpen = [&](const NoticeRecord& notice) {
            if (notice.text == QStringLiteral("Le diste a mi barco"))
                game.TriggerAction("mnuSalir");
        };

        game.ClickCell(Grid::computerGrid, 0);  // the computer's ship of size 1

        QVERIFY(IsEnding());
        QVERIFY(!game.form().isVisible());
        // The shot went on to hand over the turn, but the computer's timer stays stopped.
        QCOMPARE(game.form().Session().State().turnState, 0);
        QVERIFY(!game.form().ComputerTimer().IsRunning());
        QCOMPARE(game.dialogs.NoticeTexts(), QStringList{QStringLiteral("Le diste a mi barco")});
        game.form().ComputerTimer().Tick();
        QCOMPARE(game.form().Session().State().computerTick, 0);
        QCOMPARE(game.Status(), QStringLiteral("Tu turno"));
    }

    void f4DuringComputerTurn() {
        FormHarness game;
        game.StartBattle();
        game.ClickCell(Grid::computerGrid, game.ComputerWaterCell());
        QVERIFY(game.TickComputer());
        QCOMPARE(game.Message(), QStringLiteral("Mi tiro es: "));
        game.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form()));

        QTest::keyClick(&game.form(), Qt::Key_F4);

        QVERIFY(IsEnding());
        QVERIFY(!game.form().isVisible());
        QVERIFY(!game.form().ComputerTimer().IsRunning());
        QVERIFY(!game.form().PlacementTimer().IsRunning());
        game.form().ComputerTimer().Tick();
        QCOMPARE(game.form().Session().State().computerTick, 1);
        QCOMPARE(game.Message(), QStringLiteral("Mi tiro es: "));
    }

    void closeButtonBeforeFirstTick() {
        FormHarness game;
        game.TriggerAction("mnuFama");
        QWidget* fame = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmFame*>(widget) && widget->isVisible()) fame = widget;
        }
        QVERIFY(fame);
        QVERIFY(game.form().PlacementTimer().IsRunning());

        QVERIFY(game.form().close());

        QVERIFY(IsEnding());
        QVERIFY(!game.form().PlacementTimer().IsRunning());
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
        }
        game.form().PlacementTimer().Tick();
        QVERIFY(game.Status().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

ONDAMAR_WINDOW_TEST_MAIN(Form1EndingTest)
#include "form1_ending_test.moc"
