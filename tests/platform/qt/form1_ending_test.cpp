// Ending the program from the real main window, by "Salir" under an open notice or by F4 during
// the computer's turn, stops both game timers for
// good and closes every window: no tick of the game runs after it, whatever was under way. The
// ending is process-wide, so each case runs in a process of its own (the test name is the
// argument).

#include <QApplication>
#include <QTest>

#include "form1onqt.h"
#include "qttestmain.h"

namespace {

QStringList OpenWindows() {
    QStringList open;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) open << widget->objectName() + ": " + widget->windowTitle();
    }
    return open;
}

}  // namespace

class Form1EndingTest : public QObject {
    Q_OBJECT

private slots:
    void salirDuringPlayersShot() {
        Form1OnQt game;
        game.ScriptComputerFleet();
        game.StartBattle();
        game.dialogs.whileOpen = [&](const ShownDialog& notice) {
            if (notice.text == QStringLiteral("Le diste a mi barco")) game.TriggerMenu("mnuSalir");
        };

        game.ClickCell(Grid::computerGrid, 0);  // the computer's ship of size 1

        QVERIFY(game.runtime().IsEnding());
        QCOMPARE(OpenWindows(), QStringList());
        // The shot went on to hand over the turn, but the computer's timer stays stopped.
        QCOMPARE(game.form().Session().State().turnState, 0);
        QVERIFY(!game.form().ComputerTimer().IsRunning());
        QCOMPARE(game.dialogs.Texts(), QStringList{QStringLiteral("Le diste a mi barco")});
        game.form().ComputerTimer().Tick();
        QCOMPARE(game.form().Session().State().computerTick, 0);
        QCOMPARE(game.Status(), QStringLiteral("Tu turno"));
    }

    void f4DuringComputerTurn() {
        Form1OnQt game;
        game.StartBattle();
        game.ClickCell(Grid::computerGrid, game.ComputerWaterCell());
        QVERIFY(game.TickComputer());
        QCOMPARE(game.Message(), QStringLiteral("Mi tiro es: "));
        game.Widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game.Widget()));

        QTest::keyClick(game.Widget(), Qt::Key_F4);

        QVERIFY(game.runtime().IsEnding());
        QCOMPARE(OpenWindows(), QStringList());
        QVERIFY(!game.form().ComputerTimer().IsRunning());
        QVERIFY(!game.form().PlacementTimer().IsRunning());
        game.form().ComputerTimer().Tick();
        QCOMPARE(game.form().Session().State().computerTick, 1);
        QCOMPARE(game.Message(), QStringLiteral("Mi tiro es: "));
        QVERIFY(game.dialogs.shown.isEmpty());
    }
};

ONDAMAR_QT_TEST_MAIN(Form1EndingTest)
#include "form1_ending_test.moc"
