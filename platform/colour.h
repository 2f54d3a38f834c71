#pragma once
// Colours as the window designs give them: an RGB triplet, or a Windows system colour by its
// index, which each toolkit takes from the user's desktop scheme.

#include <cstdint>
#include <optional>

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

enum class SystemColour {
    menu = 4,            // COLOR_MENU
    window = 5,          // COLOR_WINDOW
    windowText = 8,      // COLOR_WINDOWTEXT
    highlightText = 14,  // COLOR_HIGHLIGHTTEXT
    btnFace = 15,        // COLOR_BTNFACE
    btnText = 18,        // COLOR_BTNTEXT
};

struct Colour {
    std::optional<SystemColour> system;  // when set, the RGB value is not used
    Rgb rgb;

    static constexpr Colour Of(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return {std::nullopt, {red, green, blue}};
    }
    static constexpr Colour System(SystemColour colour) { return {colour, {}}; }
    bool operator==(const Colour&) const = default;
};
