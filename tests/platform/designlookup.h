#pragma once
// A control of a window's design by its name and index, as the tests look one up to read or
// change its design; an error names a control the design lacks.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "formmodel.h"
#include "windowdesign.h"

template <typename Design>
auto& DesignedControl(Design& design, std::string_view name, int index = -1) {
    const auto found = std::find_if(
        design.controls.begin(), design.controls.end(),
        [&](const auto& control) { return control.name == name && control.index == index; });
    if (found == design.controls.end()) {
        throw std::out_of_range(design.name + " has no control " + ControlName(name, index));
    }
    return *found;
}
