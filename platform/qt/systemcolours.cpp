#include "systemcolours.h"

#include <QApplication>
#include <QPalette>

QColor SystemColourValue(SystemColour colour) {
    const QPalette palette = QApplication::palette();
    switch (colour) {
        case SystemColour::menu:
            // Styles may give menus a palette of their own, apart from the window's.
            return QApplication::palette("QMenu").color(QPalette::Window);
        case SystemColour::window:
            return palette.color(QPalette::Base);
        case SystemColour::windowText:
            return palette.color(QPalette::Text);
        case SystemColour::highlightText:
            return palette.color(QPalette::HighlightedText);
        case SystemColour::btnFace:
            return palette.color(QPalette::Button);
        case SystemColour::btnText:
            return palette.color(QPalette::ButtonText);
    }
    return palette.color(QPalette::Button);
}

QColor ToQColor(const Colour& colour) {
    if (colour.system) return SystemColourValue(*colour.system);
    return {colour.rgb.red, colour.rgb.green, colour.rgb.blue};
}
