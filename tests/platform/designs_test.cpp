// Every window of the program has a sound design: the form model takes each without a fault.

#include <gtest/gtest.h>

#include "formmodel.h"
#include "program.h"

TEST(ProgramDesigns, EveryWindowOfTheProgramPassesTheDesignCheck) {
    for (const WindowDesign& design : ProgramDesigns()) {
        EXPECT_NO_THROW(CheckDesign(design)) << design.name;
        EXPECT_FALSE(design.name.empty());
    }
}
