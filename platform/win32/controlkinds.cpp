#include "controlkinds.h"

bool IsSurface(ControlKind kind) {
    return kind == ControlKind::frame || kind == ControlKind::pictureBox ||
           kind == ControlKind::image;
}

bool HasCheck(ControlKind kind) {
    return kind == ControlKind::checkBox || kind == ControlKind::optionButton;
}
