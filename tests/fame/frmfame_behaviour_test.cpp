// The hall-of-fame window: its own window with the two lists as designed, filled at Load from
// fame.txt one entry per record in file order, counts as stored; an open window is not read
// again, and a file that cannot be read still gives an open window.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "designlookup.h"
#include "fakeservices.h"
#include "famefile.h"
#include "frmfame.h"
#include "modeless.h"
#include "runtime.h"
#include "tempfolder.h"

namespace {

using Items = std::vector<std::string>;

const ControlDesign& Control(const WindowDesign& design, const std::string& name) {
    return DesignedControl(design, name);
}

// Member order matters: the runtime is built on the services and the window on the runtime, and
// destruction runs in reverse, so the window goes first while all it refers to still exists.
class FameWindowTest : public testing::Test {
protected:
    // fame.txt as the game writes it: Windows-1252, CR LF.
    void WriteFameFile(const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a window opens. Binary mode keeps CR LF as written.
        std::ofstream(folder.path() / "fame.txt", std::ios::binary | std::ios::trunc) << bytes;
    }

    // Every call passes the same fame pointer, which is how a second call while the window is open
    // comes back to that window instead of loading another.
    FakeWindow& Open() {
        ShowModeless(fame, [this] { return std::make_unique<frmFame>(runtime, folder.path()); });
        return services.Get("frmFame");
    }

    const TempFolder folder;
    FakeServices services;
    Runtime runtime{services};
    std::unique_ptr<frmFame> fame;
};

TEST(FameTable, AWindowOfItsOwnWithTwoHeadedListsNamesFirst) {
    const WindowDesign design = frmFameDesign();
    EXPECT_EQ(design.caption, "Salón de la fama");
    EXPECT_EQ(design.clientWidth, 4680);
    EXPECT_EQ(design.clientHeight, 3195);
    EXPECT_EQ(design.frame, WindowFrame::fixedSingle);
    EXPECT_FALSE(design.minButton || design.maxButton);
    EXPECT_TRUE(design.taskBar);
    EXPECT_EQ(design.placement, WindowPlacement::systemDefault);

    for (const auto& [label, caption] :
         {std::pair{"Label1", "Nombre"}, std::pair{"Label2", "Intentos"}}) {
        EXPECT_EQ(Control(design, label).caption, caption);
        EXPECT_TRUE(Control(design, label).fitText) << label;
    }
    const ControlDesign& names = Control(design, "List1");
    const ControlDesign& counts = Control(design, "List2");
    EXPECT_EQ(names.kind, ControlKind::listBox);
    EXPECT_EQ(counts.kind, ControlKind::listBox);
    EXPECT_EQ(names.accessibleName, "Nombres");
    EXPECT_EQ(counts.accessibleName, "Intentos");
    // List1 first in the tab order, so it has the focus when the window opens.
    EXPECT_GE(names.tabIndex, 0);
    // With the check above, this puts both lists at zero or higher; every other control must hold
    // -1.
    EXPECT_LT(names.tabIndex, counts.tabIndex);
    for (const ControlDesign& control : design.controls) {
        if (control.name != "List1" && control.name != "List2") {
            EXPECT_EQ(control.tabIndex, -1) << control.name;
        }
    }
}

TEST_F(FameWindowTest, AnEmptyFileGivesAnOpenUnownedWindowWithTwoEmptyLists) {
    WriteFameFile("");
    FakeWindow& window = Open();
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.Owner(), nullptr);
    EXPECT_EQ(window.ListRows("List1"), Items{});
    EXPECT_EQ(window.ListRows("List2"), Items{});
}

TEST_F(FameWindowTest, ListsEveryRecordInFileOrderWithItsCountAsStored) {
    WriteFameFile(
        "\"Zoe\",\" 23\"\r\n"
        "\"\",\" 5\"\r\n"
        "\"P\xE9rez, Juan\",\" 17\"\r\n"
        "\"Ana\",\" 0\"\r\n");
    FakeWindow& window = Open();
    EXPECT_EQ(window.ListRows("List1"), (Items{"Zoe", "", "Pérez, Juan", "Ana"}));
    EXPECT_EQ(window.ListRows("List2"), (Items{" 23", " 5", " 17", " 0"}));
}

TEST_F(FameWindowTest, ANulByteInARecordShowsAsAQuestionMarkWithWhatFollowsIt) {
    std::string bytes = "\"Mari@nero\",\" 2@3\"\r\n\"Ana\",\" 7\"\r\n@\r\n";
    std::replace(bytes.begin(), bytes.end(), '@', '\0');
    WriteFameFile(bytes);
    FakeWindow& window = Open();
    EXPECT_EQ(window.ListRows("List1"), (Items{"Mari?nero", "Ana", "?"}));
    EXPECT_EQ(window.ListRows("List2"), (Items{" 2?3", " 7", ""}));
}

TEST_F(FameWindowTest, AWinWhileOpenShowsOnlyAfterACloseAndReopen) {
    WriteFameFile("\"Zoe\",\" 23\"\r\n");
    FakeWindow& first = Open();
    ASSERT_TRUE(AppendFameRecord(folder.path(), "Luis", 7).saved);

    EXPECT_EQ(&Open(), &first);
    EXPECT_EQ(first.Loads(), 1);
    EXPECT_EQ(first.ListRows("List1"), Items{"Zoe"});

    first.UserClose();
    FakeWindow& reopened = Open();
    EXPECT_EQ(reopened.ListRows("List1"), (Items{"Zoe", "Luis"}));
    EXPECT_EQ(reopened.ListRows("List2"), (Items{" 23", " 7"}));
}

// The lists go with the window, so a large hall of fame is not kept once it is closed.
TEST_F(FameWindowTest, ClosingTheWindowLetsItsListsGo) {
    WriteFameFile("\"Zoe\",\" 23\"\r\n\"Luis\",\" 7\"\r\n");
    FakeWindow& window = Open();
    ASSERT_EQ(window.ListEntries("List1").size(), 2u);
    window.UserClose();
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(window.ListEntries("List1"), Items{});
    EXPECT_EQ(window.ListEntries("List2"), Items{});
}

// A row shows the start of a name of megabytes without all of it being converted: the start
// is the whole name's, NUL bytes shown as in the whole.
TEST_F(FameWindowTest, ARowReadsTheStartOfALongNameAsTheWholeShowsIt) {
    std::string name(100000, '\xF1');
    name[1] = '\0';
    WriteFameFile("\"" + name + "\",\" 12\"\r\n");
    const ListItems& names = Open().ListEntries("List1");
    const std::string whole = names[0];
    const std::string start = names.Shown(0, 9);
    EXPECT_EQ(whole.size(), 2 * 99999u + 1) << "each ñ is two bytes of UTF-8, the NUL one";
    EXPECT_GE(start.size(), 9u);
    EXPECT_LT(start.size(), 100u);
    EXPECT_EQ(whole.compare(0, start.size(), start), 0) << start;
    EXPECT_EQ(start.substr(0, 3), "ñ?");
}

TEST_F(FameWindowTest, AFileThatCannotBeReadGivesAnOpenWindowWithEmptyLists) {
    std::filesystem::create_directory(folder.path() / "fame.txt");
    FakeWindow& window = Open();
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.ListRows("List1"), Items{});
    EXPECT_EQ(window.ListRows("List2"), Items{});
}

}  // namespace
