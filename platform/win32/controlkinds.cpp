#include "controlkinds.h"

#include <cstdio>
#include <cstdlib>

bool IsSurface(ControlKind kind) {
    return kind == ControlKind::frame || kind == ControlKind::pictureBox ||
           kind == ControlKind::image;
}

bool HasCheck(ControlKind kind) {
    return kind == ControlKind::checkBox || kind == ControlKind::optionButton;
}

// As the designs' toolkit had them.
Colour KindBack(ControlKind kind) {
    if (kind == ControlKind::textBox || kind == ControlKind::listBox) {
        return Colour::System(SystemColour::window);
    }
    return Colour::System(SystemColour::btnFace);
}

Colour KindText(ControlKind kind) {
    if (kind == ControlKind::textBox || kind == ControlKind::listBox || kind == ControlKind::line) {
        return Colour::System(SystemColour::windowText);
    }
    return Colour::System(SystemColour::btnText);
}

void DescriptionFault(const std::string& window, const char* what, std::string_view name,
                      int index) {
    std::fprintf(stderr, "%s has no %s %.*s (index %d)\n", window.c_str(), what,
                 static_cast<int>(name.size()), name.data(), index);
    std::abort();
}
