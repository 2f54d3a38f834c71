#include "frmfame.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "famefile.h"

namespace {

// The layout was drawn for a smaller system font; a caption wider than its place grows to
// the right rather than losing its end.
ControlDesign Heading(std::string name, int left, int top, int width, int height,
                      std::string caption) {
    ControlDesign label = Placed(std::move(name), ControlKind::label, left, top, width, height);
    label.caption = std::move(caption);
    label.fitText = true;
    return label;
}

// A plain list box: entries in the order added, its own vertical scroll bar when needed.
ControlDesign List(std::string name, int left, int width, int tabIndex, std::string accessibleName,
                   std::string accessibleDescription) {
    ControlDesign list = Placed(std::move(name), ControlKind::listBox, left, 480, width, 2010);
    list.tabIndex = tabIndex;
    list.accessibleName = std::move(accessibleName);
    list.accessibleDescription = std::move(accessibleDescription);
    return list;
}

// A NUL byte in a file edited by hand would end the text where a toolkit takes it as a C string
// and vanish where it does not: shown as "?", what follows it shows the same on every system.
std::string Shown(std::string text) {
    std::replace(text.begin(), text.end(), '\0', '?');
    return text;
}

}  // namespace

WindowDesign frmFameDesign() {
    WindowDesign design;
    design.name = "frmFame";
    design.caption = "Salón de la fama";
    design.clientWidth = 4680;
    design.clientHeight = 3195;
    design.frame = WindowFrame::fixedSingle;
    design.taskBar = true;
    design.placement = WindowPlacement::systemDefault;
    design.icon = "fame.ico";

    design.controls = {
        Heading("Label1", 720, 120, 1815, 255, "Nombre"),
        Heading("Label2", 2760, 120, 615, 255, "Intentos"),
        // List1 is first in the tab order, so it has the focus when the window opens.
        List("List1", 600, 1935, 0, "Nombres", "Los ganadores, del primero al último"),
        List("List2", 2760, 615, 1, "Intentos", "Los intentos de cada ganador, en el mismo orden"),
    };
    return design;
}

frmFame::frmFame(Runtime& runtime, std::filesystem::path fameFolder)
    : fameFolder_(std::move(fameFolder)) {
    window_ = runtime.Services().CreateWindow(frmFameDesign(), *this, nullptr);
}

frmFame::~frmFame() = default;

void frmFame::Show() { window_->Show(); }

bool frmFame::IsOpen() const { return window_->IsOpen(); }

// Entry k of each list comes from record k: nothing sorted, summed, filtered or cut short.
void frmFame::Load() {
    std::vector<std::string> names;
    std::vector<std::string> counts;
    for (FameRecord& record : ReadFameRecords(fameFolder_)) {
        names.push_back(Shown(std::move(record.name)));
        counts.push_back(Shown(std::move(record.countText)));
    }
    window_->SetListItems({"List1"}, std::move(names));
    window_->SetListItems({"List2"}, std::move(counts));
}
