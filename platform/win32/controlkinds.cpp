#include "controlkinds.h"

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
