#include "frmfame.h"

#include <string>
#include <utility>
#include <vector>

#include "famefile.h"

namespace {

ControlSpec Place(std::string name, ControlKind kind, int left, int top, int width, int height) {
    ControlSpec control;
    control.name = std::move(name);
    control.kind = kind;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    return control;
}

// The layout was drawn for a smaller system font: a caption grows rather than lose its end.
ControlSpec Heading(std::string name, int left, int width, std::string caption) {
    ControlSpec label = Place(std::move(name), ControlKind::label, left, 120, width, 255);
    label.caption = std::move(caption);
    label.fitText = true;
    return label;
}

ControlSpec List(std::string name, int left, int width, int tabIndex, std::string accessibleName,
                 std::string description) {
    ControlSpec list = Place(std::move(name), ControlKind::listBox, left, 480, width, 2010);
    list.tabIndex = tabIndex;
    list.accessibleName = std::move(accessibleName);
    list.accessibleDescription = std::move(description);
    return list;
}

WindowSpec FameTable() {
    WindowSpec window;
    window.name = "frmFame";
    window.caption = "Salón de la fama";
    window.clientWidth = 4680;
    window.clientHeight = 3195;
    window.frame = WindowFrame::fixedSingle;
    window.placement = WindowPlacement::systemDefault;
    window.icon = "fame.ico";
    window.controls = {
        Heading("Label1", 720, 1815, "Nombre"),
        Heading("Label2", 2760, 615, "Intentos"),
        List("List1", 600, 1935, 0, "Nombres", "Los ganadores, del primero al último"),
        List("List2", 2760, 615, 1, "Intentos", "Los intentos de cada ganador, en el mismo orden"),
    };
    return window;
}

}  // namespace

frmFame::frmFame(Runtime& runtime, std::filesystem::path fameFolder)
    : fameFolder_(std::move(fameFolder)),
      window_(runtime.Services().CreateWindow(FameTable(), *this, nullptr)) {}

void frmFame::Load() {
    std::vector<std::string> names;
    std::vector<std::string> counts;
    for (FameRecord& record : ReadFameRecords(fameFolder_)) {
        names.push_back(std::move(record.name));
        counts.push_back(std::move(record.countText));
    }
    window_->SetListItems({"List1"}, std::move(names));
    window_->SetListItems({"List2"}, std::move(counts));
}
