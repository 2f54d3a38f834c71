/*
 * Carries out the game's requests on the main window, so that the game needs no knowledge of
 * controls or message boxes. The helpers turn a grid, ship size, notice style or cell colour into
 * the window's terms, and the members pass the result to the window, the runtime or one of the two
 * timers. The view keeps only references to these, so they must outlive it. Cell and message texts
 * live in the captions themselves: what the getters return is what the window holds.
 */
#include "form1view.h"

#include <array>
#include <cstddef>
#include <string>

namespace {

// The index passes through unchecked as row * 10 + column, the numbering Form1Table gives the
// cells; index 37 of the computer's grid becomes Label1 with index 37.
ControlRef Cell(Grid grid, int index) {
    return {grid == Grid::computerGrid ? "Label1" : "Label2", index};
}

// The option buttons are named Option1 to Option5 after the size they choose.
const std::string& OptionName(int size) {
    static const std::array<std::string, 5> names = {"Option1", "Option2", "Option3", "Option4",
                                                     "Option5"};
    // Size 3 reads names[2], "Option3". A size of 0 wraps to a huge index when cast, so it makes
    // at() throw std::out_of_range just as 6 does. The array is static, so the returned reference
    // stays valid.
    return names.at(static_cast<std::size_t>(size - 1));
}

// There is no default case, so a compiler can warn when a new style is left out. The plain style
// leaves the switch and gets the box with only OK.
MessageBoxKind BoxKind(NoticeStyle style) {
    switch (style) {
        case NoticeStyle::plain:
            break;
        case NoticeStyle::information:
            return MessageBoxKind::okInformation;
        case NoticeStyle::exclamation:
            return MessageBoxKind::okExclamation;
        case NoticeStyle::critical:
            return MessageBoxKind::okCritical;
        case NoticeStyle::yesNo:
            return MessageBoxKind::yesNoDefaultNo;
    }
    return MessageBoxKind::ok;
}

NoticeAnswer Answer(MessageBoxResult result) {
    switch (result) {
        case MessageBoxResult::ok:
            break;
        case MessageBoxResult::yes:
            return NoticeAnswer::yes;
        case MessageBoxResult::no:
            return NoticeAnswer::no;
    }
    return NoticeAnswer::ok;
}

Colour BackColour(CellColour colour) {
    switch (colour) {
        case CellColour::red:
            return Colour::Of(255, 0, 0);
        case CellColour::blue:
            return Colour::Of(0, 0, 255);
        case CellColour::menuBackground:
            break;
    }
    // An unmarked cell takes the system's menu colour, not the button face that Form1Table starts
    // it with.
    return Colour::System(SystemColour::menu);
}

// What a cell's colour tells a sighted player, for a reader; an unmarked cell keeps its own
// description.
std::string ColourInWords(CellColour colour) {
    switch (colour) {
        case CellColour::red:
            return "Tocado";
        case CellColour::blue:
            return "Agua";
        case CellColour::menuBackground:
            break;
    }
    return {};
}

}  // namespace

NoticeAnswer Form1View::ShowNotice(const std::string& text, const std::string& title,
                                   NoticeStyle style) {
    // The style is translated on the way out and the result on the way back, so a yesNo notice
    // yields yes or no in the game's own terms.
    return Answer(runtime_.Notice(&window_, text, title, BoxKind(style)));
}

std::string Form1View::AskName(const std::string& prompt) {
    return runtime_.AskText(&window_, prompt);
}

void Form1View::SetCellText(Grid grid, int index, const std::string& text) {
    window_.SetCaption(Cell(grid, index), text);
}

std::string Form1View::GetCellText(Grid grid, int index) const {
    return window_.Caption(Cell(grid, index));
}

// Colour and description change together, so a screen reader follows what is seen: a red cell is
// also described as "Tocado", a blue one as "Agua".
void Form1View::SetCellColour(Grid grid, int index, CellColour colour) {
    window_.SetBackColour(Cell(grid, index), BackColour(colour));
    window_.SetAccessibleDescription(Cell(grid, index), ColourInWords(colour));
}

void Form1View::SetStatusText(const std::string& text) { window_.SetCaption({"lblEstado"}, text); }

void Form1View::SetMessageText(const std::string& text) {
    window_.SetCaption({"lblMensajes"}, text);
}

std::string Form1View::GetMessageText() const { return window_.Caption({"lblMensajes"}); }

void Form1View::SetSizeOptionEnabled(int size, bool on) {
    window_.SetEnabled({OptionName(size)}, on);
}

bool Form1View::IsSizeOptionEnabled(int size) const {
    return window_.IsEnabled({OptionName(size)});
}

// Turning an option on turns the others off and, when it was off, raises its Click, which
// Form1 binds to SelectSize.
void Form1View::SetSizeOptionValue(int size, bool on) {
    window_.SetValue({OptionName(size)}, on ? 1 : 0);
}

bool Form1View::IsHorizontalChecked() const { return window_.Value({"Check1"}) == 1; }

// Any value but 0 counts as checked here, while the other two boxes count only 1.
bool Form1View::IsShowSizesChecked() const { return window_.Value({"Check2"}) != 0; }

bool Form1View::IsHighDifficultyChecked() const { return window_.Value({"chkDificultad"}) == 1; }

void Form1View::SetHorizontalEnabled(bool on) { window_.SetEnabled({"Check1"}, on); }

void Form1View::SetShowSizesEnabled(bool on) { window_.SetEnabled({"Check2"}, on); }

// Each timer is switched on its own; starting one does not stop the other, so the caller must do
// that where it matters.
void Form1View::SetPlacementTimer(bool on) { placementTimer_.SetRunning(on); }

void Form1View::SetComputerTimer(bool on) { computerTimer_.SetRunning(on); }

void Form1View::PumpEvents() { runtime_.PumpEvents(); }
