#pragma once
// What the program knows of itself: its name, its version and the texts built into it.

#include <string>

#include "version.h"

std::string ApplicationTitle();  // "Ondamar"

// Built-in texts, set when the program is built.
std::string RevealCode();
std::string MakerWebAddress();
