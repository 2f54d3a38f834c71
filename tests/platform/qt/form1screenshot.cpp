// Saves a picture of the main window a few moves into a game: five ships placed, the
// computer's fleet laid, a few shots each way, the notices answered as they come.
// Usage: form1_screenshot OUTPUT.png

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "form1onqt.h"
#include "testenvironment.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    PrepareOffscreenEnvironment();
    QApplication app(argc, argv);
    Form1OnQt game;
    QTest::mouseClick(game.Box("Check2"), Qt::LeftButton);
    game.StartBattle();
    const std::vector<int> ships = game.ComputerShipCells();
    for (int shot : {ships.at(0), ships.at(1), game.ComputerWaterCell(), 55}) {
        game.ClickCell(Grid::computerGrid, shot);
        game.FinishComputerTurn();
    }
    // The last shot is left with the computer's turn begun, so the lines show it.
    game.ClickCell(Grid::computerGrid, 77);
    game.TickComputer();
    const QPixmap picture = game.Widget()->grab();
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
