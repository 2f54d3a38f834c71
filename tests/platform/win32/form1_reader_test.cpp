// The real main window as a Windows screen reader finds it in the program's process: every
// cell of both grids named by its grid, row and column, the client area and the menu bar
// named, and a ship placed by a reader's press on a cell of the player's grid.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "form1onwin32.h"
#include "readerclient.h"
#include "win32harness.h"

namespace {

using namespace win32test;

std::string NameOf(HWND window, LONG id = OBJID_CLIENT) {
    const reader::Object object = reader::ObjectOf(window, id);
    if (!object) return "(no object)";
    return reader::Name(object.get()).value_or("(no name)");
}

TEST(Win32Form1Reader, EveryCellHasANameOfItsOwn) {
    Form1OnWin32 game;
    std::set<std::string> names;
    for (const Grid grid : {Grid::computerGrid, Grid::playerGrid}) {
        for (int i = 0; i < 100; ++i) names.insert(NameOf(game.Cell(grid, i)));
    }
    EXPECT_EQ(names.size(), 200u);
    EXPECT_EQ(NameOf(game.Cell(Grid::playerGrid, 37)), "Tus barcos, fila 3, columna 7");
    EXPECT_EQ(NameOf(game.Cell(Grid::computerGrid, 90)), "Mis barcos, fila 9, columna 0");
    EXPECT_EQ(NameOf(game.Main()), "Área de juego");
    EXPECT_EQ(NameOf(game.Main(), OBJID_MENU), "Menú");
    EXPECT_EQ(NameOf(game.Handle("lblEstado")), "Estado");
}

TEST(Win32Form1Reader, AReaderPlacesAShipByPressingItsCell) {
    Form1OnWin32 game;
    const reader::Object cell = reader::ObjectOf(game.Cell(Grid::playerGrid, 42));
    ASSERT_TRUE(cell);
    ASSERT_EQ(reader::Press(cell.get()), S_OK);
    Settle(game.services.Real());
    EXPECT_EQ(reader::Value(cell.get()), " 1");
    EXPECT_EQ(game.CellText(Grid::playerGrid, 42), " 1");
    EXPECT_EQ(game.State().shipsPlaced, 1);
}

}  // namespace
