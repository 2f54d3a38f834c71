#include "frmfame.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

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

// One column of the records as a list's entries, read from the table as the list shows them:
// both lists share the one table, which goes when the window closes.
class FameColumn final : public ListSource {
public:
    using Field = std::string (FameTable::*)(std::size_t, std::size_t) const;

    FameColumn(std::shared_ptr<const FameTable> table, Field field)
        : table_(std::move(table)), field_(field) {}

    std::size_t Count() const override { return table_->size(); }
    std::string Entry(std::size_t index, std::size_t limit) const override {
        return Shown(((*table_).*field_)(index, limit));
    }

private:
    std::shared_ptr<const FameTable> table_;
    Field field_;
};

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
    const auto table = std::make_shared<const FameTable>(ReadFameTable(fameFolder_));
    window_->SetListItems({"List1"},
                          ListItems(std::make_shared<FameColumn>(table, &FameTable::Name)));
    window_->SetListItems({"List2"},
                          ListItems(std::make_shared<FameColumn>(table, &FameTable::CountText)));
}

// The lists go with the window, and the records with them: a large hall of fame gives its
// memory back as soon as it is closed.
void frmFame::Unload() {
    window_->SetListItems({"List1"}, {});
    window_->SetListItems({"List2"}, {});
}
