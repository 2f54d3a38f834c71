// Saves a picture of the hall of fame with more winners than its lists show at once, the first
// chosen, as the window opens from the main window's menu.
// Usage: frmfame_screenshot OUTPUT.png

#include <QTest>
#include <cstdio>
#include <fstream>

#include "frmfame.h"
#include "qtfonts.h"
#include "qtwindowharness.h"
#include "screenshottool.h"

namespace {

// fame.txt as the game writes it: Windows-1252, CR LF.
constexpr char kWinners[] =
    "\"Marina\",\" 23\"\r\n"
    "\"\xCD\xF1igo P\xE9rez\",\" 31\"\r\n"
    "\"Capit\xE1n Nemo\",\" 18\"\r\n"
    "\"Ana\",\" 42\"\r\n"
    "\"Luc\355a\",\" 27\"\r\n"
    "\"Pedro, el Grande\",\" 35\"\r\n"
    "\"Sol\",\" 20\"\r\n"
    "\"Mart\xEDn\",\" 29\"\r\n"
    "\"Juana\",\" 33\"\r\n"
    "\"Tom\xE1s\",\" 35\"\r\n"
    "\"Elena\",\" 40\"\r\n"
    "\"Rub\xE9n\",\" 26\"\r\n";

}  // namespace

int main(int argc, char** argv) {
    const ScreenshotTool tool(argc, argv);
    if (!tool.Usable()) return 2;
    SetProgramFonts();
    QtWindowHarness harness;
    const std::filesystem::path folder = harness.services.ProgramFolder();
    std::ofstream(folder / "fame.txt", std::ios::binary) << kWinners;
    frmFame fame(harness.runtime, folder);
    fame.Show();
    FormWidget* window = harness.services.Form("frmFame");
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the hall of fame did not open\n");
        return 1;
    }
    return tool.Save(window);
}
