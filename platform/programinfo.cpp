/*
 * Returns the title and two built-in constants as fresh strings.
 */
#include "programinfo.h"

#include "builttexts.h"

std::string ApplicationTitle() { return "Ondamar"; }

std::string RevealCode() { return kBuiltRevealCode; }

std::string MakerWebAddress() { return kBuiltMakerWebAddress; }
