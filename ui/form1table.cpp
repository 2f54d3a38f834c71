/*
 * Builds the description of the main window as plain data; no window is made here. Form1Table sets
 * the window's own properties, then passes its control list through the Add functions, which
 * append finished designs to it, and takes the menus as a separate list. The order of those calls
 * becomes the order of the controls, which the grid's edge line relies on. Controls and menus
 * refer to one another by name, and Form1View reaches controls by the same names, so a name
 * changed here must change there too.
 */
#include "form1table.h"

#include <string>
#include <utility>
#include <vector>

#include "programinfo.h"

namespace {

constexpr int kCells = 100;
constexpr int kCellPitch = 360;  // a cell is 375 wide: neighbours overlap by one pixel
constexpr int kCellSize = 375;
// The tenth row starts at 3480 + 9 * 360 = 6720 and ends at 7095, clear of the picture strip at
// 7440.
constexpr int kGridTop = 3480;
constexpr int kComputerGridLeft = 360;
// The left grid ends at 360 + 9 * 360 + 375 = 3975, which leaves room for the right grid's row
// digits at 4440. The right grid ends at 8295, just short of the column of boxes and options at
// 8400.
constexpr int kPlayerGridLeft = 4680;

constexpr Colour kWindowBlue = Colour::Of(0, 0, 255);
constexpr Colour kHighlightText = Colour::System(SystemColour::highlightText);
constexpr Colour kBtnFace = Colour::System(SystemColour::btnFace);
constexpr Colour kBtnText = Colour::System(SystemColour::btnText);
constexpr Colour kWindowText = Colour::System(SystemColour::windowText);
constexpr Colour kCaptionYellow = Colour::Of(255, 255, 128);

// Takes the design by value so that a fresh Placed result can be wrapped in one expression. It
// overwrites both colours, so a control that needs another background must set it afterwards.
ControlDesign OnBlue(ControlDesign control, const Colour& text) {
    control.back = kWindowBlue;
    control.text = text;
    return control;
}

// The boxes share the left edge 8400, which lines them up with the size options. The value is not
// set here, so a box that starts checked must set it itself, as Check1 does.
ControlDesign CheckBox(std::string name, int top, int width, int height, std::string caption,
                       int tabIndex) {
    ControlDesign box = OnBlue(
        Placed(std::move(name), ControlKind::checkBox, 8400, top, width, height), kHighlightText);
    box.caption = std::move(caption);
    box.tabIndex = tabIndex;
    return box;
}

void AddPictures(std::vector<ControlDesign>& controls) {
    ControlDesign picture1 = Placed("Picture1", ControlKind::pictureBox, 240, 240, 3615, 2055);
    picture1.back = kBtnFace;
    picture1.text = kBtnText;
    picture1.border = true;
    picture1.picture = "title.gif";
    picture1.tabIndex = 11;
    picture1.accessibleName = "Título de Ondamar";
    picture1.accessibleDescription = "El nombre del programa y un velero";
    controls.push_back(std::move(picture1));

    ControlDesign lblVersion =
        OnBlue(Placed("lblVersion", ControlKind::label, 1560, 1440, 1335, 375), kHighlightText);
    // The container is given by name, so this text must stay equal to the name of the picture box
    // above.
    lblVersion.container = "Picture1";
    lblVersion.caption = "version";
    lblVersion.font = {"Tahoma", 9.75};
    controls.push_back(std::move(lblVersion));
}

// The reveal panel and the reset. The panel's button says "enter"; readers get what the two
// are for, in Spanish.
void AddButtons(std::vector<ControlDesign>& controls) {
    ControlDesign command1 = Placed("Command1", ControlKind::commandButton, 7080, 1920, 1335, 255);
    command1.caption = "enter";
    // This button and Text1 both start hidden, yet they hold places 8 and 7 in the tab order, so
    // once shown the text box comes before its button.
    command1.visible = false;
    command1.isDefault = false;  // Enter in Text1 must not press it
    command1.tabIndex = 8;
    command1.accessibleName = "Comprobar código";
    command1.accessibleDescription = "Con el código correcto muestra los barcos de la computadora";
    controls.push_back(std::move(command1));
    ControlDesign text1 = Placed("Text1", ControlKind::textBox, 7080, 1440, 1335, 375);
    text1.visible = false;
    text1.tabIndex = 7;
    text1.accessibleName = "Código de trucos";
    controls.push_back(std::move(text1));

    ControlDesign cmdReset = Placed("cmdReset", ControlKind::commandButton, 8400, 4680, 1215, 615);
    cmdReset.caption = "Reiniciar";
    cmdReset.tabIndex = 6;
    cmdReset.accessibleDescription = "Empieza una partida nueva";
    controls.push_back(std::move(cmdReset));
}

// Goes from size 5 down to 1, while each place and tab index is worked out from the size, so the
// order of appending affects neither. Size 1 stands at top 5400 and size 5 at 5400 + 360 * 4 =
// 6840.
void AddSizeOptions(std::vector<ControlDesign>& controls) {
    for (int size = 5; size >= 1; --size) {
        const std::string digits = std::to_string(size);
        ControlDesign option = OnBlue(Placed("Option" + digits, ControlKind::optionButton, 8400,
                                             5400 + 360 * (size - 1), 855, 255),
                                      Colour::Of(255, 255, 255));
        option.caption = "Barco " + digits;
        // Just one option of the group starts chosen, the one for size 1.
        option.value = size == 1 ? 1 : 0;
        // Sizes 1 to 5 take tab places 1 to 5, between Check1 at 0 and the reset button at 6.
        option.tabIndex = size;
        option.accessibleDescription =
            size == 1 ? "Barco de 1 casilla" : "Barco de " + digits + " casillas";
        controls.push_back(std::move(option));
    }
}

void AddButtonsAndBoxes(std::vector<ControlDesign>& controls) {
    controls.push_back(CheckBox("chkDificultad", 4320, 1935, 195, "Nivel de dificultad alto", 10));
    ControlDesign check2 =
        CheckBox("Check2", 3840, 2175, 375, "Ver tamaño de los barcos tocados", 9);
    check2.wordWrap = true;
    controls.push_back(std::move(check2));
    AddButtons(controls);
    AddSizeOptions(controls);
    ControlDesign check1 = CheckBox("Check1", 3480, 1095, 255, "Horizontal", 0);
    // The first ship goes horizontally unless the player clears this box.
    check1.value = 1;
    check1.accessibleDescription =
        "Marcado, el próximo barco va en horizontal; sin marcar, en vertical";
    controls.push_back(std::move(check1));
}

void AddStripAndCaptions(std::vector<ControlDesign>& controls) {
    ControlDesign image1 = Placed("Image1", ControlKind::image, 0, 7440, 9555, 1545);
    image1.picture = "strip.jpg";
    image1.accessibleName = "Barcos de guerra en el mar";
    controls.push_back(std::move(image1));

    // 45 twips wider than the window, as drawn.
    ControlDesign label6 = Placed("Label6", ControlKind::label, 0, 9240, 10695, 255);
    label6.caption = "Para conocer los trucos, visite " + MakerWebAddress();
    label6.back = kBtnFace;
    label6.text = Colour::Of(192, 0, 0);
    label6.font = {"Tahoma", 9.75};
    label6.alignment = TextAlignment::centre;
    controls.push_back(std::move(label6));

    const FontDesign captionFont{"Technical", 27.75, false, true};
    ControlDesign label5 =
        OnBlue(Placed("Label5", ControlKind::label, 5160, 2400, 2655, 615), kCaptionYellow);
    label5.caption = "Tus barcos";
    label5.font = captionFont;
    label5.accessibleDescription = "Tus barcos, a la derecha";
    controls.push_back(std::move(label5));
    ControlDesign label4 =
        OnBlue(Placed("Label4", ControlKind::label, 840, 2400, 2775, 615), kCaptionYellow);
    // The computer is the one speaking: "Mis barcos" are its own ships, in the left grid, and "Tus
    // barcos" are the player's.
    label4.caption = "Mis barcos";
    label4.font = captionFont;
    label4.accessibleDescription = "Los barcos de la computadora, a la izquierda";
    controls.push_back(std::move(label4));
}

// The message line and the status line, which the game writes.
void AddTextLines(std::vector<ControlDesign>& controls) {
    ControlDesign lblMensajes =
        OnBlue(Placed("lblMensajes", ControlKind::label, 3960, 1200, 2295, 375),
               Colour::Of(224, 224, 224));
    lblMensajes.font = {"Tahoma", 9};
    lblMensajes.accessibleName = "Mensajes";
    lblMensajes.accessibleDescription = "Los últimos disparos";
    ControlDesign lblEstado = OnBlue(Placed("lblEstado", ControlKind::label, 3960, 480, 4815, 375),
                                     Colour::Of(255, 192, 128));
    lblEstado.font = {"Comic Sans MS", 9};
    lblEstado.accessibleName = "Estado";
    lblEstado.accessibleDescription = "De quién es el turno";
    // Goes through pointers because a braced list of the designs themselves would copy them and
    // leave nothing to move from. Both locals are spent after the loop.
    for (ControlDesign* line : {&lblMensajes, &lblEstado}) {
        line->wordWrap = true;
        line->captionIsValue = true;
        line->liveRegion = true;
        controls.push_back(std::move(*line));
    }
}

// The 40 labels share the name Label3 and differ by index: 0 to 9 are the left grid's columns, 10
// to 19 the right grid's columns, 20 to 29 the left grid's rows and 30 to 39 the right grid's
// rows.
void AddCoordinateLabels(std::vector<ControlDesign>& controls) {
    for (int k = 0; k < 40; ++k) {
        const int digit = k % 10;
        const bool column = k < 20;  // over a grid; the others stand left of one
        // For k = 13 the digit is 3 and the label stands at left 4800 + 360 * 3 = 5880, top 3000.
        // For k = 27 the digit is 7, at left 120, top 3480 + 360 * 7 = 6000. Using the cells'
        // pitch keeps each digit in line with its row or column.
        const int left =
            column ? (k < 10 ? 480 : 4800) + kCellPitch * digit : (k < 30 ? 120 : 4440);
        const int top = column ? 3000 : kGridTop + kCellPitch * digit;
        ControlDesign label = OnBlue(Placed("Label3", ControlKind::label, left, top, 255, 375),
                                     Colour::Of(255, 0, 0));
        label.index = k;
        label.caption = std::to_string(digit);
        label.font = {"Tahoma", 18};
        label.accessibleName = (column ? "Columna " : "Fila ") + std::to_string(digit);
        controls.push_back(std::move(label));
    }
}

// A reader names a cell by its grid, row and column and hears its caption as its value.
void AddGrid(std::vector<ControlDesign>& controls, const std::string& name, int gridLeft,
             const std::string& gridTitle, const std::string& description) {
    // Cells run row by row, so the index is row * 10 + column. Cell 37 of the left grid is row 3,
    // column 7, at left 360 + 360 * 7 = 2880 and top 3480 + 360 * 3 = 4560.
    for (int i = 0; i < kCells; ++i) {
        ControlDesign cell = Placed(name, ControlKind::label, gridLeft + kCellPitch * (i % 10),
                                    kGridTop + kCellPitch * (i / 10), kCellSize, kCellSize);
        // All cells of a grid share one name, so the index is what tells them apart; Form1View
        // uses the same pair to reach a cell.
        cell.index = i;
        cell.back = kBtnFace;
        cell.text = kBtnText;
        cell.border = true;
        cell.captionIsValue = true;
        cell.pressable = true;
        cell.accessibleName =
            gridTitle + ", fila " + std::to_string(i / 10) + ", columna " + std::to_string(i % 10);
        cell.accessibleDescription = description;
        controls.push_back(std::move(cell));
    }
}

void AddGrids(std::vector<ControlDesign>& controls) {
    AddGrid(controls, "Label1", kComputerGridLeft, "Mis barcos",
            "Disparo a los barcos de la computadora");
    AddGrid(controls, "Label2", kPlayerGridLeft, "Tus barcos", "Lugar para tus barcos");

    // Last, so it lies over the left grid's edge rather than under the cells.
    ControlDesign line2 = Placed("Line2", ControlKind::line, kComputerGridLeft, kGridTop, 0, 3600);
    line2.back = kWindowText;
    line2.text = kWindowText;
    line2.accessibleName = "Borde de Mis barcos";
    controls.push_back(std::move(line2));
}

// An empty parent puts the menu on the bar itself; otherwise parent is the name of the menu it
// hangs under. A functionKey of 0 stands for no shortcut key.
MenuDesign Menu(std::string name, std::string caption, std::string parent, int functionKey = 0) {
    MenuDesign menu;
    menu.name = std::move(name);
    menu.caption = std::move(caption);
    menu.parent = std::move(parent);
    menu.functionKey = functionKey;
    return menu;
}

// A separator has no caption but still carries a name of its own, so the two under "mnuOp" stay
// distinct.
MenuDesign Separator(std::string name, std::string parent) {
    MenuDesign separator = Menu(std::move(name), "", std::move(parent));
    separator.separator = true;
    return separator;
}

std::vector<MenuDesign> Menus() {
    // A command on the menu bar itself, with no menu under it, shown by a click on "Mis barcos".
    MenuDesign mnuCheats = Menu("mnuCheats", "Trucos", "");
    mnuCheats.visible = false;
    // Each parent comes before its children, and entries under one parent are listed in the order
    // they are meant to appear.
    return {
        Menu("mnuar", "Archivo", ""),
        Menu("mnuReiniciar", "Reiniciar", "mnuar"),
        Menu("mnuSalir", "Salir", "mnuar", 4),
        Menu("mnuOp", "Opciones", ""),
        Menu("mnuFama", "Salón de la fama", "mnuOp"),
        Separator("nl", "mnuOp"),
        Separator("bbv", "mnuOp"),
        Menu("help", "Ayuda", ""),
        Menu("mnuAyuda", "Ayuda", "help", 1),
        Menu("mnuEvolucion", "Evolución", "help", 8),
        Menu("mnuAcerca", "Acerca del Autor", "help", 12),
        std::move(mnuCheats),
    };
}

}  // namespace

WindowDesign Form1Table() {
    WindowDesign window;
    window.name = "Form1";
    window.caption = "Ondamar";
    window.clientWidth = 10650;
    window.clientHeight = 9555;
    window.frame = WindowFrame::fixedSingle;
    window.minButton = true;
    window.maxButton = true;
    window.placement = WindowPlacement::centreScreen;
    window.icon = "ondamar.ico";
    window.font = {"MS Sans Serif", 8.25};
    window.back = kWindowBlue;
    window.text = kHighlightText;
    window.accessibleName = "Área de juego";
    window.menuBarAccessibleName = "Menú";

    // AddGrids stays last so that its closing line ends up after every other control in the list.
    AddPictures(window.controls);
    AddButtonsAndBoxes(window.controls);
    AddStripAndCaptions(window.controls);
    AddTextLines(window.controls);
    AddCoordinateLabels(window.controls);
    AddGrids(window.controls);
    window.menus = Menus();
    return window;
}
