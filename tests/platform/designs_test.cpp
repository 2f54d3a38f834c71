// Every window of the program has a sound design: the form model takes each without a fault.

#include <gtest/gtest.h>

#include "form1table.h"
#include "formmodel.h"
#include "frmabout.h"
#include "frmfame.h"
#include "frmsplash.h"

TEST(ProgramDesigns, EveryWindowOfTheProgramPassesTheDesignCheck) {
    for (const WindowDesign& design :
         {Form1Table(), frmSplashDesign(), frmAboutDesign(), frmFameDesign()}) {
        EXPECT_NO_THROW(CheckDesign(design)) << design.name;
        EXPECT_FALSE(design.name.empty());
    }
}
