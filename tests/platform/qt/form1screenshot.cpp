// Saves a picture of the main window a few moves into a game: five ships placed, the
// computer's fleet laid, a few shots each way, the notices answered as they come.
// Usage: form1_screenshot OUTPUT.png

#include <QTest>

#include "form1onqt.h"
#include "screenshottool.h"

int main(int argc, char** argv) {
    const ScreenshotTool tool(argc, argv);
    if (!tool.Usable()) return 2;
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
    return tool.Save(game.Widget());
}
