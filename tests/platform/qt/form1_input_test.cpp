// What the player does with the real mouse and keyboard reaches the main window's handlers, once
// each: clicks on the size options and the two boxes shape the next ship and mark, a double click
// on a cell or on "Mis barcos" is one click, "Mis barcos" brings "Trucos" onto the real menu
// bar, the code typed into the real box is checked by the "enter" button alone (Enter in the
// box presses nothing), the bare function keys open help, history and about, and the cells
// paint the game's colours.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "form1onqt.h"
#include "menupalette.h"
#include "programinfo.h"
#include "qttestmain.h"
#include "systemcolours.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

bool PanelShown(const Form1OnQt& game) {
    return game.Child<QLineEdit>("Text1")->isVisible() &&
           game.Child<QPushButton>("Command1")->isVisible();
}

bool PanelHidden(const Form1OnQt& game) {
    return !game.Child<QLineEdit>("Text1")->isVisible() &&
           !game.Child<QPushButton>("Command1")->isVisible();
}

// The colour a cell shows on screen, inside its border and clear of its caption.
QColor PaintedColour(QWidget* cell) {
    return cell->grab().toImage().pixelColor(cell->width() - 5, cell->height() - 5);
}

void MakeActive(Form1OnQt& game) {
    game.Widget()->activateWindow();
    if (!QTest::qWaitForWindowActive(game.Widget())) qWarning("the window did not become active");
}

}  // namespace

class Form1InputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GiveMenusAColourOfTheirOwn(); }

    void theOptionAndDirectionClickedShapeTheNextShip() {
        Form1OnQt game;
        game.ClickOption(3);
        QCOMPARE(game.OptionsSeen(), QStringLiteral("..1.."));
        QTest::mouseClick(game.Box("Check1"), Qt::LeftButton);
        QVERIFY(!game.Box("Check1")->isChecked());

        game.ClickCell(Grid::playerGrid, 7);

        for (int cell : {7, 17, 27}) {
            QCOMPARE(game.CellText(Grid::playerGrid, cell), QStringLiteral(" 3"));
        }
        QVERIFY(game.CellText(Grid::playerGrid, 8).isEmpty());
        // After size 3 the offer is 2, and size 3 is taken.
        QCOMPARE(game.OptionsSeen(), QStringLiteral(".1-.."));
        QVERIFY(game.dialogs.shown.isEmpty());
    }

    void theSizesBoxTakesAClickOnItsSecondLine() {
        Form1OnQt game;
        QCheckBox* check2 = game.Box("Check2");
        // Its text wraps onto a second line, which takes the click as the first does.
        QTest::mouseClick(check2, Qt::LeftButton, {},
                          QPoint(check2->width() / 2, check2->height() - 3));
        QVERIFY(check2->isChecked());

        game.ScriptComputerFleet();
        game.StartBattle();
        game.ClickCell(Grid::computerGrid, 61);  // the computer's ship of size 4
        QCOMPARE(game.CellText(Grid::computerGrid, 61), QStringLiteral("4"));
    }

    void aDoubleClickOnAnEmptyCellPlacesOneShip() {
        Form1OnQt game;
        ClickLabel* cell = game.Cell(Grid::playerGrid, 44);
        QSignalSpy clicks(cell, &ClickLabel::clicked);

        QCOMPARE(game.DoubleClick(cell), Form1OnQt::kDoubleClickEvents);

        QCOMPARE(game.dialogs.Texts().join(QLatin1Char('|')), QString());
        QCOMPARE(clicks.count(), 1);
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(game.CellText(Grid::playerGrid, i),
                     i == 44 ? QStringLiteral(" 1") : QString());
        }
        QCOMPARE(game.form().Session().State().shipsPlaced, 1);
        QCOMPARE(game.OptionsSeen(), QStringLiteral("-1..."));
    }

    void aDoubleClickOnTheComputersGridFiresOneShot() {
        Form1OnQt game;
        game.ScriptComputerFleet();
        game.StartBattle();
        ClickLabel* cell = game.Cell(Grid::computerGrid, 81);  // the ship of size 5
        QSignalSpy clicks(cell, &ClickLabel::clicked);

        QCOMPARE(game.DoubleClick(cell), Form1OnQt::kDoubleClickEvents);

        // The game would drop a second shot on its own, the turn having passed: count clicks.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(game.dialogs.Texts(), QStringList{QStringLiteral("Le diste a mi barco")});
        QCOMPARE(game.Message(), QStringLiteral("Tu tiro fue: 8,1"));
        QCOMPARE(game.CellText(Grid::computerGrid, 81), QStringLiteral("X"));
        QCOMPARE(game.form().Session().State().playerHits, 1);
        QVERIFY(game.form().ComputerTimer().IsRunning());
    }

    void aDoubleClickOnMisBarcosActsOnce() {
        Form1OnQt game;
        auto* label4 = game.Child<ClickLabel>("Label4");
        QSignalSpy clicks(label4, &ClickLabel::clicked);

        QCOMPARE(game.DoubleClick(label4), Form1OnQt::kDoubleClickEvents);

        QCOMPARE(clicks.count(), 1);
        QVERIFY(game.window().MenuAction("mnuCheats")->isVisible());
    }

    void misBarcosBringsTrucosOntoTheMenuBar() {
        Form1OnQt game;
        auto* bar = game.Widget()->findChild<QMenuBar*>();
        QAction* trucos = game.window().MenuAction("mnuCheats");
        QVERIFY(bar->actions().contains(trucos));
        QTest::mouseClick(game.Child<QWidget>("Label5"), Qt::LeftButton);
        QVERIFY(!trucos->isVisible());
        QVERIFY(bar->actionGeometry(trucos).isEmpty());

        QTest::mouseClick(game.Child<QWidget>("Label4"), Qt::LeftButton);

        QVERIFY(trucos->isVisible());
        const QRect place = bar->actionGeometry(trucos);
        QVERIFY(!place.isEmpty());
        QVERIFY(PanelHidden(game));
        // A command of the bar itself: a click on it opens the panel, with no menu between.
        QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
        QVERIFY(PanelShown(game));
        QVERIFY(game.Child<QLineEdit>("Text1")->text().isEmpty());
    }

    void enterInTheCodeBoxPressesNothingAndTheButtonReveals() {
        Form1OnQt game;
        game.ScriptComputerFleet();
        game.StartBattle();
        QTest::mouseClick(game.Child<QWidget>("Label4"), Qt::LeftButton);  // shows the item
        game.TriggerMenu("mnuCheats");
        auto* text1 = game.Child<QLineEdit>("Text1");
        QTest::keyClicks(text1, QString::fromStdString(RevealCode()));
        QCOMPARE(text1->text(), QString::fromStdString(RevealCode()));

        QTest::keyClick(text1, Qt::Key_Return);
        QTest::keyClick(text1, Qt::Key_Enter);
        QVERIFY(PanelShown(game));
        QVERIFY(game.CellText(Grid::computerGrid, 84).isEmpty());

        QTest::mouseClick(game.Child<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(PanelHidden(game));
        QCOMPARE(game.CellText(Grid::computerGrid, 84), QStringLiteral("5"));
        QCOMPARE(game.CellText(Grid::computerGrid, 99), QStringLiteral("0"));
    }

    void functionKeysReachTheirCommands_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("firstTitle");
        QTest::addColumn<int>("about");
        QTest::newRow("F1, help") << int(Qt::Key_F1) << 6 << QStringLiteral("Ayuda 1/6") << 0;
        QTest::newRow("F8, history")
            << int(Qt::Key_F8) << 10 << QStringLiteral("Versión Inicial 1.0 Fecha 20/07/03") << 0;
        QTest::newRow("F12, about") << int(Qt::Key_F12) << 0 << QString() << 1;
        QTest::newRow("F2, nothing") << int(Qt::Key_F2) << 0 << QString() << 0;
    }
    void functionKeysReachTheirCommands() {
        QFETCH(int, key);
        QFETCH(int, boxes);
        QFETCH(QString, firstTitle);
        QFETCH(int, about);
        Form1OnQt game;
        MakeActive(game);
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus, game.Child<QWidget>("Check1"));

        QTest::keyClick(focus, Qt::Key(key));

        QCOMPARE(game.dialogs.shown.size(), boxes);
        if (boxes > 0) QCOMPARE(game.dialogs.shown.constFirst().title, firstTitle);
        QCOMPARE(game.AboutShown(), about);
        QVERIFY(game.Widget()->isVisible());
    }

    void theCellsPaintTheGamesColours() {
        Form1OnQt game;
        game.ScriptComputerFleet();
        game.StartBattle();
        game.random().PushCell(6, 2);            // the player's ship of size 4
        game.ClickCell(Grid::computerGrid, 61);  // the computer's ship of size 4
        QCOMPARE(game.FinishComputerTurn(), 4);
        game.ClickCell(Grid::computerGrid, 37);  // water
        game.random().PushCell(5, 5);
        QCOMPARE(game.FinishComputerTurn(), 4);

        const QColor btnFace = SystemColourValue(SystemColour::btnFace);
        const struct {
            Grid grid;
            int cell;
            QColor colour;
        } cells[] = {{Grid::computerGrid, 61, kRed},   {Grid::computerGrid, 37, kBlue},
                     {Grid::playerGrid, 62, kRed},     {Grid::playerGrid, 55, kBlue},
                     {Grid::computerGrid, 0, btnFace}, {Grid::playerGrid, 0, btnFace}};
        for (const auto& expected : cells) {
            QCOMPARE(game.CellBack(expected.grid, expected.cell), expected.colour);
            QCOMPARE(PaintedColour(game.Cell(expected.grid, expected.cell)), expected.colour);
        }

        // A new game greys every cell with the menus' colour, not the buttons'.
        game.dialogs.AnswerQuestion(QStringLiteral("Sí"));
        QTest::mouseClick(game.Child<QPushButton>("cmdReset"), Qt::LeftButton);
        const QColor menu = SystemColourValue(SystemColour::menu);
        QVERIFY(menu != btnFace);
        for (Grid grid : {Grid::computerGrid, Grid::playerGrid}) {
            for (int i = 0; i < 100; ++i) QCOMPARE(game.CellBack(grid, i), menu);
        }
        QCOMPARE(PaintedColour(game.Cell(Grid::computerGrid, 61)), menu);
        QCOMPARE(PaintedColour(game.Cell(Grid::playerGrid, 0)), menu);
    }
};

ONDAMAR_QT_TEST_MAIN(Form1InputTest)
#include "form1_input_test.moc"
