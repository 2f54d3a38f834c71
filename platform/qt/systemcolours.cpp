#include "systemcolours.h"

#include <QApplication>

std::optional<QPalette::ColorRole> SystemColourRole(SystemColour colour) {
    switch (colour) {
        case SystemColour::menu:
            return std::nullopt;
        case SystemColour::window:
            return QPalette::Base;
        case SystemColour::windowText:
            return QPalette::Text;
        case SystemColour::highlightText:
            return QPalette::HighlightedText;
        case SystemColour::btnFace:
            return QPalette::Button;
        case SystemColour::btnText:
            return QPalette::ButtonText;
    }
    return QPalette::Button;
}

QColor SystemColourValue(SystemColour colour) {
    if (const auto role = SystemColourRole(colour)) return QApplication::palette().color(*role);
    // Styles may give menus a palette of their own, apart from the window's.
    return QApplication::palette("QMenu").color(QPalette::Window);
}

QColor ToQColor(const Colour& colour) {
    if (colour.system) return SystemColourValue(*colour.system);
    return {colour.rgb.red, colour.rgb.green, colour.rgb.blue};
}

SchemeColours CurrentScheme() {
    const auto rgb = [](const QColor& colour) {
        return Rgb{static_cast<std::uint8_t>(colour.red()),
                   static_cast<std::uint8_t>(colour.green()),
                   static_cast<std::uint8_t>(colour.blue())};
    };
    const auto system = [&](SystemColour colour) { return rgb(SystemColourValue(colour)); };
    const QPalette palette = QApplication::palette();
    return {system(SystemColour::menu),          system(SystemColour::window),
            system(SystemColour::windowText),    system(SystemColour::highlightText),
            system(SystemColour::btnFace),       system(SystemColour::btnText),
            rgb(palette.color(QPalette::Dark)),  rgb(palette.color(QPalette::Shadow)),
            rgb(palette.color(QPalette::Light)), rgb(palette.color(QPalette::Midlight))};
}
