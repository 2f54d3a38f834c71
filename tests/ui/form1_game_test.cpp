// A game played through the window's own controls: ships placed by clicks and options, a
// double click taken as one click, the refusals, the player's shots and the computer's four-tick turn on the status and message
// lines, a win that reaches fame.txt, a defeat, the reset, and timer ticks that never nest.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "clicklabel.h"
#include "formharness.h"
#include "gametimer.h"
#include "systemcolours.h"
#include "uitestmain.h"
#include "uitestpalette.h"

namespace {

// A shot into water leaves this mark on either grid, on a blue background; a hit gets a red one.
const QString kMiss = QStringLiteral(".");
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Returns the raw bytes, so quotes, spaces and line ends are compared exactly as written. A file
// that cannot be opened gives "missing" and an empty one gives empty bytes, so a comparison with
// QByteArray() also proves that the file exists.
QByteArray FameBytes(const QString& folder) {
    QFile fame(QDir(folder).filePath(QStringLiteral("fame.txt")));
    if (!fame.open(QIODevice::ReadOnly)) return "missing";
    return fame.readAll();
}

// The options as the player sees them: "1" on, "-" disabled, "." enabled and off.
QString OptionsSeen(const FormHarness& game) {
    QString seen;
    for (int size = 1; size <= 5; ++size) {
        const QRadioButton* option = game.Option(size);
        // Checked is tested before enabled, so a selected option reads "1" even if it were
        // disabled. Once the ship of size 1 is placed the result is "-1...": size 1 used up, 2
        // selected, 3 to 5 free to choose.
        seen += option->isChecked()
                    ? QStringLiteral("1")
                    : (option->isEnabled() ? QStringLiteral(".") : QStringLiteral("-"));
    }
    return seen;
}

}  // namespace

// Each test function builds its own FormHarness and so plays its own game. Cells are numbered row
// * 10 + column, so 81 is row 8, column 1.
class Form1GameTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test function. The reset test later compares cell
    // backgrounds with the menu system colour.
    void initTestCase() { GiveMenusAColourOfTheirOwn(); }

    // The clicks fall on cells 0, 20, 40, 60 and 80. Ships lie along a row by default, and the
    // empty row between two of them keeps them from touching, which would be refused.
    void fiveClicksPlaceTheFleetAndOfferEachNextSize() {
        FormHarness game;
        // The selected size moves up by itself after each ship, so the loop clicks no option.
        // Entry size - 1 is what must be seen just before the ship of that size is placed.
        const QStringList offered{"1....", "-1...", "--1..", "---1.", "----1"};
        for (int size = 1; size <= 5; ++size) {
            QCOMPARE(OptionsSeen(game), offered[size - 1]);
            game.ClickCell(Grid::playerGrid, 20 * (size - 1));
        }
        QCOMPARE(OptionsSeen(game), QStringLiteral("-----"));
        for (int cell : FormHarness::kPlayerShipCells) {
            // The ship of size s lies in row 2(s-1), so integer division gives the size back: cell
            // 62 gives 62 / 20 + 1 = 4, and cell 84 gives 5.
            const int size = cell == 0 ? 1 : cell / 20 + 1;
            QCOMPARE(game.CellText(Grid::playerGrid, cell), QStringLiteral(" %1").arg(size));
        }
        // Counting the cells with text shows that nothing was marked outside the ships: 1 + 2 + 3
        // + 4 + 5 = 15.
        int marked = 0;
        for (const QString& text : game.GridTexts(Grid::playerGrid)) marked += !text.isEmpty();
        QCOMPARE(marked, 15);
        QCOMPARE(game.Status(), QStringLiteral("Tu turno"));
        QCOMPARE(game.form().Session().State().turnState, 7);
        QVERIFY(game.dialogs.notices.isEmpty());

        // From now on the player's grid takes no more clicks.
        game.ClickCell(Grid::playerGrid, 99);
        QVERIFY(game.CellText(Grid::playerGrid, 99).isEmpty());
        QVERIFY(game.dialogs.notices.isEmpty());
    }

    // The second press of a double click reaches the cell as a double-click event: one click.
    void aDoubleClickOnTheRightGridPlacesOneShip() {
        FormHarness game;
        ClickLabel* cell = game.form().Cell(Grid::playerGrid, 44);
        // The spy has to be connected before the double click, as it records just the signals
        // emitted after its construction.
        QSignalSpy clicks(cell, &ClickLabel::clicked);

        // This proves that the second press really arrived as a double-click event. Without it, a
        // single click from the harness would pass the checks below as well.
        QCOMPARE(game.DoubleClick(cell), FormHarness::kDoubleClickEvents);

        // The notices are joined into one string so that a failure prints their text, not just a
        // differing list size.
        QCOMPARE(game.dialogs.NoticeTexts().join(QLatin1Char('|')), QString());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(game.form().Session().State().shipsPlaced, 1);
        // The whole grid is compared, so a second ship placed by the second press would show
        // wherever it landed.
        QStringList expected(100, QString());
        expected[44] = QStringLiteral(" 1");
        QCOMPARE(game.GridTexts(Grid::playerGrid), expected);
        QCOMPARE(OptionsSeen(game), QStringLiteral("-1..."));
    }

    void aDoubleClickOnTheLeftGridFiresOneShot() {
        FormHarness game;
        // The computer's fleet has to be scripted before the battle starts, because it is laid by
        // the placement tick. The script makes cell 81 a known hit.
        game.ScriptComputerFleet();
        game.StartBattle();
        ClickLabel* cell = game.form().Cell(Grid::computerGrid, 81);  // the ship of size 5
        QSignalSpy clicks(cell, &ClickLabel::clicked);

        QCOMPARE(game.DoubleClick(cell), FormHarness::kDoubleClickEvents);

        QCOMPARE(clicks.count(), 1);
        QCOMPARE(game.dialogs.NoticeTexts(), QStringList{QStringLiteral("Le diste a mi barco")});
        QCOMPARE(game.Message(), QStringLiteral("Tu tiro fue: 8,1"));
        QCOMPARE(game.CellText(Grid::computerGrid, 81), QStringLiteral("X"));
        QCOMPARE(game.form().Session().State().playerHits, 1);
        // The one shot has handed over the turn, so the computer's timer must be running.
        QVERIFY(game.form().ComputerTimer().IsRunning());
    }

    // Check1 starts checked, which lays ships along the row. Unchecked, the ship runs down the
    // column in steps of 10, so size 3 from cell 7 covers 7, 17 and 27.
    void optionAndDirectionChosenByThePlayerShapeTheNextShip() {
        FormHarness game;
        game.ClickOption(3);
        QCOMPARE(game.form().Session().State().selectedSize, 3);
        QTest::mouseClick(game.Box("Check1"), Qt::LeftButton);
        QVERIFY(!game.Box("Check1")->isChecked());

        game.ClickCell(Grid::playerGrid, 7);
        for (int cell : {7, 17, 27})
            QCOMPARE(game.CellText(Grid::playerGrid, cell), QStringLiteral(" 3"));
        // Cell 8 would be marked if the ship had still been laid along the row.
        QVERIFY(game.CellText(Grid::playerGrid, 8).isEmpty());
        // After size 3 the offer is 2, then 1.
        QCOMPARE(OptionsSeen(game), QStringLiteral(".1-.."));
        QCOMPARE(game.form().Session().State().selectedSize, 2);
    }

    // Each row places the ship of size 1 at firstShip and then tries a second ship that must be
    // refused. An optionFirst of 0 leaves the size offered next, which is 2.
    void refusedShipShowsACriticalNoticeAndChangesNothing_data() {
        QTest::addColumn<int>("firstShip");    // where the ship of size 1 goes first
        QTest::addColumn<int>("optionFirst");  // 0: keep the size offered, 2
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("notice");
        const QString offBoard = QStringLiteral("El barco no entra");
        const QString touching =
            QStringLiteral("Barco mal ubicado: se toca con otros o están muy cerca");
        // Size 5 from column 6 would need columns 6 to 10, and the last one is 9. The next row is
        // the same case downwards, with rows 6 to 10.
        QTest::newRow("size 5 from column 6") << 0 << 5 << true << 6 << offBoard;
        QTest::newRow("size 5 down from row 6") << 0 << 5 << false << 60 << offBoard;
        QTest::newRow("size 2 at the corner 9,9") << 0 << 0 << true << 99 << offBoard;
        // The ship would cover 11 and 12, and cell 11 meets the placed ship at 0 only by a corner.
        // Diagonal contact is refused like contact along a side.
        QTest::newRow("corner to corner") << 0 << 0 << true << 11 << touching;
        QTest::newRow("beside, in the next row") << 0 << 0 << false << 10 << touching;
        QTest::newRow("on the placed ship") << 0 << 0 << false << 0 << touching;
        // From cell 9 the ship breaks both rules: it leaves the board on the right and lies beside
        // the ship at 8. The expected notice fixes which check comes first.
        QTest::newRow("off the board beats touching") << 8 << 0 << true << 9 << offBoard;
    }

    void refusedShipShowsACriticalNoticeAndChangesNothing() {
        QFETCH(int, firstShip);
        QFETCH(int, optionFirst);
        QFETCH(bool, horizontal);
        QFETCH(int, cell);
        QFETCH(QString, notice);
        FormHarness game;
        game.ClickCell(Grid::playerGrid, firstShip);
        // The option is clicked after the first ship, since that ship must have size 1 and placing
        // it moves the selection to 2.
        if (optionFirst != 0) game.ClickOption(optionFirst);
        game.Box("Check1")->setChecked(horizontal);
        // The state is taken after the whole setup, so any later difference comes from the refused
        // click alone.
        const QStringList gridBefore = game.GridTexts(Grid::playerGrid);
        const QString optionsBefore = OptionsSeen(game);
        const auto sizeBefore = game.form().Session().State().selectedSize;
        // Clears what the setup may have recorded, so that notice 0 below is the refusal.
        game.dialogs.Forget();

        game.ClickCell(Grid::playerGrid, cell);

        QCOMPARE(game.dialogs.notices.size(), 1);
        QCOMPARE(game.dialogs.notices[0].text, notice);
        QCOMPARE(game.dialogs.notices[0].title, QStringLiteral("Ondamar"));
        QCOMPARE(game.dialogs.notices[0].style, NoticeStyle::critical);
        QCOMPARE(game.GridTexts(Grid::playerGrid), gridBefore);
        QCOMPARE(OptionsSeen(game), optionsBefore);
        QCOMPARE(game.form().Session().State().selectedSize, sizeBefore);
        QCOMPARE(game.form().Session().State().shipsPlaced, 1);
    }

    // The first tick shows the prompt. Placing the fifth ship changes the status at once, but the
    // computer's fleet is laid only by the next tick, which also stops the placement timer.
    void placementTicksPromptThenLayTheComputersFleet() {
        FormHarness game;
        QVERIFY(game.TickPlacement());
        QCOMPARE(game.Status(),
                 QStringLiteral("Ubique los cinco barcos en el tablero de la derecha"));
        game.PlacePlayerFleet();
        QCOMPARE(game.Status(), QStringLiteral("Tu turno"));
        QVERIFY(game.ComputerShipCells().empty());

        QVERIFY(game.TickPlacement());
        QCOMPARE(game.ComputerShipCells().size(), std::size_t{15});
        QVERIFY(!game.form().PlacementTimer().IsRunning());
        QCOMPARE(game.Status(), QStringLiteral("Tu turno"));
        // The direction and show-sizes boxes are locked once the battle begins, while the
        // difficulty box stays usable. A test that needs Check2 on must therefore click it before
        // StartBattle.
        QVERIFY(!game.Box("Check1")->isEnabled());
        QVERIFY(!game.Box("Check2")->isEnabled());
        QVERIFY(game.Box("chkDificultad")->isEnabled());
        QVERIFY(game.Box("Check1")->isChecked());
        // The computer's ships exist by now, but its grid must give none of them away.
        for (const QString& text : game.GridTexts(Grid::computerGrid)) QVERIFY(text.isEmpty());
    }

    void shotAndComputerTurnShowOnTheLines() {
        FormHarness game;
        game.ScriptComputerFleet();
        game.StartBattle();
        // The computer's shot is queued before the player fires. Both fleets here lie in even
        // rows, so cells 37 and 55 are water.
        game.random().PushCell(5, 5);

        game.ClickCell(Grid::computerGrid, 37);
        QCOMPARE(game.Message(), QStringLiteral("Tu tiro fue: 3,7"));
        QCOMPARE(game.CellText(Grid::computerGrid, 37), kMiss);
        QCOMPARE(game.CellBack(Grid::computerGrid, 37), kBlue);
        QVERIFY(game.form().ComputerTimer().IsRunning());

        // The computer's turn takes no shot of the player.
        game.ClickCell(Grid::computerGrid, 38);
        QVERIFY(game.CellText(Grid::computerGrid, 38).isEmpty());
        QCOMPARE(game.Message(), QStringLiteral("Tu tiro fue: 3,7"));

        // The turn takes four ticks: the first announces it, the second fires, the third changes
        // neither line, and the fourth clears the message, gives the turn back and stops the
        // timer.
        QVERIFY(game.TickComputer());
        QCOMPARE(game.Status(), QStringLiteral("Mi turno"));
        QCOMPARE(game.Message(), QStringLiteral("Mi tiro es: "));
        QVERIFY(game.TickComputer());
        QCOMPARE(game.Message(), QStringLiteral("Mi tiro es: 5,5. Le erré"));
        QCOMPARE(game.CellText(Grid::playerGrid, 55), kMiss);
        QCOMPARE(game.CellBack(Grid::playerGrid, 55), kBlue);
        QVERIFY(game.TickComputer());
        QCOMPARE(game.Status(), QStringLiteral("Mi turno"));
        QCOMPARE(game.Message(), QStringLiteral("Mi tiro es: 5,5. Le erré"));
        QVERIFY(game.TickComputer());
        QCOMPARE(game.Status(), QStringLiteral("Tu turno"));
        QVERIFY(game.Message().isEmpty());
        QVERIFY(!game.form().ComputerTimer().IsRunning());
        QVERIFY(game.dialogs.notices.isEmpty());
    }

    // Check2 decides whether a hit on the computer's grid shows "X" or the ship's size. The
    // player's grid shows "H 4" in both rows.
    void hitsAreAnnouncedAndMarked_data() {
        QTest::addColumn<bool>("showSizes");
        QTest::addColumn<QString>("mark");
        QTest::newRow("sizes hidden") << false << "X";
        QTest::newRow("sizes shown") << true << "4";
    }

    void hitsAreAnnouncedAndMarked() {
        QFETCH(bool, showSizes);
        QFETCH(QString, mark);
        FormHarness game;
        // The click comes before StartBattle because the box is disabled once the battle begins.
        if (showSizes) QTest::mouseClick(game.Box("Check2"), Qt::LeftButton);
        QCOMPARE(game.Box("Check2")->isChecked(), showSizes);
        game.ScriptComputerFleet();
        game.StartBattle();
        game.random().PushCell(6, 2);  // the player's ship of size 4

        game.ClickCell(Grid::computerGrid, 61);  // the computer's ship of size 4
        QCOMPARE(game.CellText(Grid::computerGrid, 61), mark);
        QCOMPARE(game.CellBack(Grid::computerGrid, 61), kRed);
        // FinishComputerTurn gives the number of ticks it ran, and a turn that does not end the
        // game takes four.
        QCOMPARE(game.FinishComputerTurn(), 4);
        QCOMPARE(game.CellText(Grid::playerGrid, 62), QStringLiteral("H 4"));
        QCOMPARE(game.CellBack(Grid::playerGrid, 62), kRed);

        QCOMPARE(game.dialogs.notices.size(), 2);
        QCOMPARE(game.dialogs.notices[0].text, QStringLiteral("Le diste a mi barco"));
        QCOMPARE(game.dialogs.notices[0].title, QStringLiteral("La maquina te habla"));
        QCOMPARE(game.dialogs.notices[0].style, NoticeStyle::plain);
        QCOMPARE(game.dialogs.notices[1].text, QStringLiteral("Te dí"));
        QCOMPARE(game.dialogs.notices[1].title, QStringLiteral("La máquina dice:"));
        QCOMPARE(game.dialogs.notices[1].style, NoticeStyle::exclamation);
    }

    // The computer's fleet is not scripted here, so the targets are read from the game. The
    // computer gets just 14 shots before the winning one, too few for the player's 15 ship cells,
    // so it cannot win first.
    void winningShotRecordsTheNameInFame() {
        FormHarness game;
        game.StartBattle();
        game.dialogs.AnswerName(QStringLiteral("Marinero"));
        const std::vector<int> ships = game.ComputerShipCells();
        QCOMPARE(ships.size(), std::size_t{15});
        // The loop stops one cell short and leaves the last ship cell for the winning shot, whose
        // notices are checked on their own.
        for (std::size_t shot = 0; shot + 1 < ships.size(); ++shot) {
            game.ClickCell(Grid::computerGrid, ships[shot]);
            QCOMPARE(game.FinishComputerTurn(), 4);
        }
        // The file is already there and empty before the win, so the record below is written by
        // the winning shot.
        QCOMPARE(FameBytes(game.FameFolder()), QByteArray());
        game.dialogs.Forget();

        game.ClickCell(Grid::computerGrid, ships.back());

        QCOMPARE(game.dialogs.NoticeTexts(),
                 (QStringList{"Le diste a mi barco", "y encima lo hundiste",
                              QStringLiteral("He perdido. Pero la próxima me esforzaré más.")}));
        QCOMPARE(game.dialogs.notices[2].title, QStringLiteral("HAS GANADO!!!!!!"));
        QCOMPARE(game.dialogs.notices[2].style, NoticeStyle::information);
        QCOMPARE(
            game.dialogs.prompts,
            QStringList{QStringLiteral("Ingrese su nombre para ingresar en el salón de la fama")});
        QCOMPARE(FameBytes(game.FameFolder()), QByteArray("\"Marinero\",\" 13\"\r\n"));
        QVERIFY(!game.form().ComputerTimer().IsRunning());
        QVERIFY(game.form().Session().State().gameOver);

        // The game is over: more clicks show nothing, ask nothing and record nothing.
        game.dialogs.Forget();
        const QString hitMark = game.CellText(Grid::computerGrid, ships[0]);
        game.ClickCell(Grid::computerGrid, ships[0]);
        QCOMPARE(game.CellText(Grid::computerGrid, ships[0]), hitMark);
        QVERIFY(game.dialogs.notices.isEmpty());
        QVERIFY(game.dialogs.prompts.isEmpty());
        QCOMPARE(FameBytes(game.FameFolder()), QByteArray("\"Marinero\",\" 13\"\r\n"));
    }

    // The script sends the computer to each of the player's 15 ship cells in turn. The player
    // keeps firing at 99, water in the scripted layout, and a repeated shot there still hands over
    // the turn.
    void computersFifteenthHitEndsTheGame() {
        FormHarness game;
        game.ScriptComputerFleet();
        game.StartBattle();
        for (std::size_t k = 0; k < FormHarness::kPlayerShipCells.size(); ++k) {
            const int target = FormHarness::kPlayerShipCells[k];
            game.random().PushCell(target / 10, target % 10);
            // Clearing the notices every round leaves only those of the fifteenth hit to compare
            // after the loop.
            game.dialogs.Forget();
            game.ClickCell(Grid::computerGrid, 99);  // water, again and again
            const int ticks = game.FinishComputerTurn();
            // The shot falls on the second tick, so the last turn ends there with the game. Its
            // third and fourth ticks do not run, which is why the status below is still "Mi
            // turno".
            QCOMPARE(ticks, k + 1 < FormHarness::kPlayerShipCells.size() ? 4 : 2);
        }
        QCOMPARE(game.dialogs.NoticeTexts(),
                 (QStringList{QStringLiteral("Te dí"), QStringLiteral("y encima te lo hundí"),
                              QStringLiteral("Te gané, perdedor.")}));
        QCOMPARE(game.dialogs.notices[2].title, QStringLiteral("La máquina te dice: LOSER"));
        QCOMPARE(game.dialogs.notices[2].style, NoticeStyle::information);
        QCOMPARE(game.CellText(Grid::playerGrid, 84), QStringLiteral("H 5"));
        QCOMPARE(game.Status(), QStringLiteral("Mi turno"));
        QCOMPARE(game.Message(), QStringLiteral("Mi tiro es: 8,4"));
        QVERIFY(game.form().Session().State().gameOver);

        game.dialogs.Forget();
        game.ClickCell(Grid::computerGrid, 98);
        QVERIFY(game.CellText(Grid::computerGrid, 98).isEmpty());
        QVERIFY(!game.form().ComputerTimer().IsRunning());
        QCOMPARE(FameBytes(game.FameFolder()), QByteArray());
    }

    void resetAnsweredNoChangesNothing() {
        FormHarness game;
        game.ScriptComputerFleet();
        game.StartBattle();
        game.ClickCell(Grid::computerGrid, 0);
        // One tick puts the reset in the middle of the computer's turn, so three of the four ticks
        // must be left afterwards.
        game.TickComputer();
        const QStringList left = game.GridTexts(Grid::computerGrid);
        const QStringList right = game.GridTexts(Grid::playerGrid);
        const QString status = game.Status();
        const QString message = game.Message();
        game.dialogs.Forget();

        QTest::mouseClick(game.Child<QPushButton>("cmdReset"), Qt::LeftButton);

        QCOMPARE(game.dialogs.notices.size(), 1);
        QCOMPARE(game.dialogs.notices[0].text, QStringLiteral("¿Está seguro?"));
        QCOMPARE(game.dialogs.notices[0].title, QStringLiteral("Reiniciar partida"));
        QCOMPARE(game.dialogs.notices[0].style, NoticeStyle::yesNo);
        QCOMPARE(game.GridTexts(Grid::computerGrid), left);
        QCOMPARE(game.GridTexts(Grid::playerGrid), right);
        QCOMPARE(game.CellBack(Grid::computerGrid, 0), kRed);
        QCOMPARE(game.Status(), status);
        QCOMPARE(game.Message(), message);
        QCOMPARE(OptionsSeen(game), QStringLiteral("-----"));
        QVERIFY(game.form().ComputerTimer().IsRunning());
        QCOMPARE(game.form().Session().State().computerTick, 1);
        // The turn goes on from where it stood.
        QCOMPARE(game.FinishComputerTurn(), 3);
    }

    // The closing words depend on whether the game was already won. The two rows also cover both
    // ways to ask for a reset, the button and the menu.
    void resetAnsweredYesStartsPlacementAgain_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("winFirst");
        QTest::addColumn<QString>("closing");
        QTest::newRow("button, game undecided")
            << "cmdReset" << false
            << QStringLiteral(
                   "¿Qué pasa? ¿Le tenés miedo a una inerte computadora que ni "
                   "siquiera sabe que está diciendo?");
        QTest::newRow("menu, after a win")
            << "mnuReiniciar" << true << QStringLiteral("De acuerdo. Habrá revancha");
    }

    void resetAnsweredYesStartsPlacementAgain() {
        QFETCH(QString, trigger);
        QFETCH(bool, winFirst);
        QFETCH(QString, closing);
        FormHarness game;
        QTest::mouseClick(game.Box("Check2"), Qt::LeftButton);
        QTest::mouseClick(game.Box("chkDificultad"), Qt::LeftButton);
        game.ScriptComputerFleet();
        game.StartBattle();
        const std::vector<int> ships = game.ComputerShipCells();
        // A win takes all 15 ship cells; two hits leave the game undecided.
        const std::size_t shots = winFirst ? ships.size() : 2;
        for (std::size_t shot = 0; shot < shots; ++shot) {
            game.ClickCell(Grid::computerGrid, ships[shot]);
            // The tick count is not checked here, because after the winning shot the computer has
            // no turn to finish.
            game.FinishComputerTurn();
        }
        game.ClickCell(Grid::computerGrid, 99);  // leaves a computer turn under way if undecided
        QCOMPARE(game.form().Session().State().gameOver, winFirst);
        // These start with values that fail the checks below, so the test cannot pass if the
        // closing notice does not open.
        QStringList gridAtClosing;
        QString optionsAtClosing;
        bool computerTurnAtClosing = true;
        bool boxesEnabledAtClosing = false;
        // The state is only recorded here and compared after the reset, since a failing QVERIFY
        // inside the lambda would return from the lambda and not from the test. The question opens
        // a notice too, hence the filter on the text.
        game.dialogs.whileOpen = [&](const NoticeRecord& notice) {
            if (notice.text != closing) return;
            gridAtClosing = game.GridTexts(Grid::computerGrid);
            optionsAtClosing = OptionsSeen(game);
            computerTurnAtClosing = game.form().ComputerTimer().IsRunning();
            boxesEnabledAtClosing =
                game.Box("Check1")->isEnabled() && game.Box("Check2")->isEnabled();
        };
        game.dialogs.Forget();
        game.dialogs.AnswerQuestion(NoticeAnswer::yes);

        if (trigger == QStringLiteral("cmdReset")) {
            QTest::mouseClick(game.Child<QPushButton>("cmdReset"), Qt::LeftButton);
        } else {
            game.TriggerAction("mnuReiniciar");
        }

        QCOMPARE(game.dialogs.NoticeTexts(),
                 (QStringList{QStringLiteral("¿Está seguro?"), closing}));
        QCOMPARE(game.dialogs.notices[1].title, QStringLiteral("La computadora dice:"));
        QCOMPARE(game.dialogs.notices[1].style, NoticeStyle::plain);
        // The closing words are read over the old grids and options, with the computer's turn
        // already stopped and the two boxes enabled again.
        QCOMPARE(gridAtClosing.value(ships[0]), QStringLiteral("1"));
        QCOMPARE(optionsAtClosing, QStringLiteral("-----"));
        QVERIFY(!computerTurnAtClosing);
        QVERIFY(boxesEnabledAtClosing);
        // A reset must give the cells back this background, replacing the red and blue that the
        // shots left.
        const QColor menu = SystemColourValue(SystemColour::menu);
        for (Grid grid : {Grid::computerGrid, Grid::playerGrid}) {
            for (int i = 0; i < 100; ++i) {
                QVERIFY(game.CellText(grid, i).isEmpty());
                QCOMPARE(game.CellBack(grid, i), menu);
            }
        }
        QCOMPARE(OptionsSeen(game), QStringLiteral("1...."));
        QVERIFY(game.Box("Check1")->isEnabled());
        QVERIFY(game.Box("Check2")->isEnabled());
        // The reset keeps the player's settings: Check2 and chkDificultad were clicked on at the
        // start and are still on.
        QVERIFY(game.Box("Check1")->isChecked());
        QVERIFY(game.Box("Check2")->isChecked());
        QVERIFY(game.Box("chkDificultad")->isChecked());
        QVERIFY(game.Status().isEmpty());
        QVERIFY(game.Message().isEmpty());
        QVERIFY(game.form().PlacementTimer().IsRunning());
        QVERIFY(!game.form().ComputerTimer().IsRunning());
        QCOMPARE(game.form().Session().State().shipsPlaced, 0);

        // A new placement begins with the ship of size 1.
        game.ClickCell(Grid::playerGrid, 55);
        QCOMPARE(game.CellText(Grid::playerGrid, 55), QStringLiteral(" 1"));
    }

    void computerTickDueUnderANoticeIsDroppedAndTheTurnGoesOn() {
        FormHarness game;
        game.ScriptComputerFleet();
        game.StartBattle();
        game.random().PushCell(0, 0);  // the player's ship of size 1: "Te dí"
        // The value -1 would remain if the notice did not open, and the comparison with 2 would
        // then fail.
        int tickUnderNotice = -1;
        game.dialogs.whileOpen = [&](const NoticeRecord& notice) {
            if (notice.text != QStringLiteral("Te dí")) return;
            // This tick comes while the handler of the second tick is still waiting in its notice.
            // If it were let through, the turn would advance inside itself and the counter would
            // read 3.
            game.form().ComputerTimer().Tick();
            tickUnderNotice = game.form().Session().State().computerTick;
        };

        game.ClickCell(Grid::computerGrid, 99);
        QVERIFY(game.TickComputer());
        QVERIFY(game.TickComputer());

        QCOMPARE(tickUnderNotice, 2);
        QCOMPARE(game.form().Session().State().computerTick, 2);
        QCOMPARE(game.CellText(Grid::playerGrid, 0), QStringLiteral("H 1"));
        QVERIFY(game.form().ComputerTimer().IsRunning());
        // The dropped tick is not made up for: ticks three and four are still to come, and they
        // end the turn as usual.
        QCOMPARE(game.FinishComputerTurn(), 2);
        QCOMPARE(game.Status(), QStringLiteral("Tu turno"));
    }
};

ONDAMAR_WINDOW_TEST_MAIN(Form1GameTest)
#include "form1_game_test.moc"
