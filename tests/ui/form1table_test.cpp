// The main window's table as the toolkits build it: the grids at their pitch with overlapping
// neighbours, each cell named for readers by grid, row and column, the coordinate labels, the
// first state of the controls, the menus with their keys and the hidden "Trucos", and the
// tab order.

#include "form1table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "designlookup.h"

namespace {

class Form1TableTest : public testing::Test {
protected:
    const WindowDesign table = Form1Table();

    const ControlDesign& Control(const std::string& name, int index = -1) const {
        return DesignedControl(table, name, index);
    }
    const MenuDesign& Menu(const std::string& name) const {
        const auto found = std::find_if(table.menus.begin(), table.menus.end(),
                                        [&](const MenuDesign& m) { return m.name == name; });
        if (found == table.menus.end()) throw std::out_of_range("no menu " + name);
        return *found;
    }
    std::vector<std::string> Children(const std::string& parent) const {
        std::vector<std::string> names;
        for (const MenuDesign& menu : table.menus) {
            if (menu.parent == parent) names.push_back(menu.name);
        }
        return names;
    }
};

TEST_F(Form1TableTest, TheWindowIsBlueFixedCentredAndOfTheDesignedSize) {
    EXPECT_EQ(table.name, "Form1");
    EXPECT_EQ(table.caption, "Ondamar");
    EXPECT_EQ(table.clientWidth, 10650);
    EXPECT_EQ(table.clientHeight, 9555);
    EXPECT_EQ(table.frame, WindowFrame::fixedSingle);
    EXPECT_TRUE(table.minButton);
    EXPECT_TRUE(table.maxButton);
    EXPECT_EQ(table.placement, WindowPlacement::centreScreen);
    EXPECT_EQ(table.icon, "ondamar.ico");
    EXPECT_EQ(table.font.face, "MS Sans Serif");
    EXPECT_EQ(table.font.points, 8.25);
    EXPECT_EQ(table.back, Colour::Of(0, 0, 255));
}

TEST_F(Form1TableTest, EachGridHasAHundredCellsAndTheCoordinatesForty) {
    std::map<std::string, int> members;
    for (const ControlDesign& control : table.controls) {
        if (control.index >= 0) ++members[control.name];
    }
    EXPECT_EQ(members,
              (std::map<std::string, int>{{"Label1", 100}, {"Label2", 100}, {"Label3", 40}}));
}

struct CellCase {
    const char* grid;
    int index;
    int left;
    int top;
    const char* accessibleName;
};

TEST_F(Form1TableTest, CellsStandAtTheirPitchAndAreNamedByGridRowAndColumn) {
    const CellCase cases[] = {
        {"Label1", 0, 360, 3480, "Mis barcos, fila 0, columna 0"},
        {"Label1", 10, 360, 3840, "Mis barcos, fila 1, columna 0"},
        {"Label1", 37, 2880, 4560, "Mis barcos, fila 3, columna 7"},
        {"Label1", 99, 3600, 6720, "Mis barcos, fila 9, columna 9"},
        {"Label2", 0, 4680, 3480, "Tus barcos, fila 0, columna 0"},
        {"Label2", 37, 7200, 4560, "Tus barcos, fila 3, columna 7"},
        {"Label2", 90, 4680, 6720, "Tus barcos, fila 9, columna 0"},
        {"Label2", 99, 7920, 6720, "Tus barcos, fila 9, columna 9"},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + "(" + std::to_string(c.index) + ")");
        const ControlDesign& cell = Control(c.grid, c.index);
        EXPECT_EQ(cell.left, c.left);
        EXPECT_EQ(cell.top, c.top);
        EXPECT_EQ(cell.accessibleName, c.accessibleName);
    }
}

TEST_F(Form1TableTest, EveryCellIsAnEmptyBorderedButtonFacedLabelReadAsItsValue) {
    for (const char* grid : {"Label1", "Label2"}) {
        const std::string description = std::string(grid) == "Label1"
                                            ? "Disparo a los barcos de la computadora"
                                            : "Lugar para tus barcos";
        for (int i = 0; i < 100; ++i) {
            SCOPED_TRACE(std::string(grid) + "(" + std::to_string(i) + ")");
            const ControlDesign& cell = Control(grid, i);
            EXPECT_EQ(cell.kind, ControlKind::label);
            EXPECT_EQ(cell.width, 375);
            EXPECT_EQ(cell.height, 375);
            EXPECT_TRUE(cell.caption.empty());
            EXPECT_TRUE(cell.border);
            EXPECT_TRUE(cell.captionIsValue);
            EXPECT_EQ(cell.back, Colour::System(SystemColour::btnFace));
            EXPECT_EQ(cell.text, Colour::System(SystemColour::btnText));
            EXPECT_EQ(cell.accessibleDescription, description);
        }
    }
}

TEST_F(Form1TableTest, NeighbouringCellsOverlapByFifteenTwips) {
    for (const char* grid : {"Label1", "Label2"}) {
        const ControlDesign& cell = Control(grid, 44);
        EXPECT_EQ(cell.left + cell.width - Control(grid, 45).left, 15) << grid;
        EXPECT_EQ(cell.top + cell.height - Control(grid, 54).top, 15) << grid;
    }
}

TEST_F(Form1TableTest, CoordinateLabelsNumberTheGrids) {
    const struct {
        int k;
        int left;
        int top;
        const char* accessibleName;
    } cases[] = {
        {0, 480, 3000, "Columna 0"},   {9, 3720, 3000, "Columna 9"}, {10, 4800, 3000, "Columna 0"},
        {19, 8040, 3000, "Columna 9"}, {20, 120, 3480, "Fila 0"},    {29, 120, 6720, "Fila 9"},
        {30, 4440, 3480, "Fila 0"},    {37, 4440, 6000, "Fila 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("Label3(" + std::to_string(c.k) + ")");
        const ControlDesign& label = Control("Label3", c.k);
        EXPECT_EQ(label.left, c.left);
        EXPECT_EQ(label.top, c.top);
        EXPECT_EQ(label.caption, std::to_string(c.k % 10));
        EXPECT_EQ(label.accessibleName, c.accessibleName);
        EXPECT_EQ(label.font.face, "Tahoma");
        EXPECT_EQ(label.font.points, 18);
        EXPECT_EQ(label.text, Colour::Of(255, 0, 0));
    }
}

TEST_F(Form1TableTest, ControlsStartInTheirFirstState) {
    EXPECT_EQ(Control("Option1").value, 1);
    for (int size = 2; size <= 5; ++size)
        EXPECT_EQ(Control("Option" + std::to_string(size)).value, 0);
    EXPECT_EQ(Control("Check1").value, 1);
    EXPECT_EQ(Control("Check2").value, 0);
    EXPECT_EQ(Control("chkDificultad").value, 0);
    EXPECT_FALSE(Control("Text1").visible);
    EXPECT_FALSE(Control("Command1").visible);
    EXPECT_FALSE(Control("Command1").isDefault);
    EXPECT_TRUE(Control("Text1").caption.empty());
    EXPECT_EQ(Control("lblVersion").container, "Picture1");
    EXPECT_EQ(Control("lblVersion").caption, "version");
    for (const char* line : {"lblEstado", "lblMensajes"}) {
        EXPECT_TRUE(Control(line).caption.empty()) << line;
        EXPECT_TRUE(Control(line).captionIsValue) << line;
        EXPECT_TRUE(Control(line).wordWrap) << line;
    }
}

TEST_F(Form1TableTest, MenuBarShowsThreeMenusAndHidesTrucosAtItsEnd) {
    std::vector<std::string> shown;
    for (const MenuDesign& menu : table.menus) {
        if (menu.parent.empty() && menu.visible) shown.push_back(menu.caption);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Archivo", "Opciones", "Ayuda"}));
    const std::vector<std::string> bar = Children("");
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.back(), "mnuCheats");
    EXPECT_EQ(Menu("mnuCheats").caption, "Trucos");
    EXPECT_FALSE(Menu("mnuCheats").visible);
    EXPECT_TRUE(Children("mnuCheats").empty());
}

TEST_F(Form1TableTest, MenusHoldTheirCommandsWithBareFunctionKeys) {
    EXPECT_EQ(Children("mnuar"), (std::vector<std::string>{"mnuReiniciar", "mnuSalir"}));
    EXPECT_EQ(Children("mnuOp"), (std::vector<std::string>{"mnuFama", "nl", "bbv"}));
    EXPECT_EQ(Children("help"),
              (std::vector<std::string>{"mnuAyuda", "mnuEvolucion", "mnuAcerca"}));
    const struct {
        const char* name;
        const char* caption;
        int key;
    } items[] = {
        {"mnuReiniciar", "Reiniciar", 0},   {"mnuSalir", "Salir", 4},
        {"mnuFama", "Salón de la fama", 0}, {"mnuAyuda", "Ayuda", 1},
        {"mnuEvolucion", "Evolución", 8},   {"mnuAcerca", "Acerca del Autor", 12},
    };
    for (const auto& item : items) {
        EXPECT_EQ(Menu(item.name).caption, item.caption);
        EXPECT_EQ(Menu(item.name).functionKey, item.key) << item.name;
        EXPECT_FALSE(Menu(item.name).separator) << item.name;
    }
    EXPECT_TRUE(Menu("nl").separator);
    EXPECT_TRUE(Menu("bbv").separator);
}

TEST_F(Form1TableTest, TabOrderRunsFromHorizontalToThePicture) {
    std::vector<std::pair<int, std::string>> focusable;
    for (const ControlDesign& control : table.controls) {
        if (control.tabIndex >= 0) focusable.emplace_back(control.tabIndex, control.name);
    }
    std::sort(focusable.begin(), focusable.end());
    std::vector<std::string> order;
    for (const auto& [tabIndex, name] : focusable) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"Check1", "Option1", "Option2", "Option3", "Option4",
                                               "Option5", "cmdReset", "Text1", "Command1", "Check2",
                                               "chkDificultad", "Picture1"}));
    // No two share a place, or the order between them would be the toolkit's.
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        EXPECT_NE(focusable[i - 1].first, focusable[i].first);
    }
}

}  // namespace
