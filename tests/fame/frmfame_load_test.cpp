// The hall-of-fame window lists fame.txt at its Load, one entry per record in file order in
// each of its two lists, counts as stored; it has no owner, and a missing file gives an open
// window with two empty lists.

#include "frmfame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakeservices.h"
#include "famefile.h"
#include "runtime.h"
#include "tempfolder.h"

namespace {

class FrmFameLoadTest : public testing::Test {
protected:
    TempFolder folder;
    FakeServices services;
    Runtime runtime{services};
};

TEST_F(FrmFameLoadTest, ItIsMadeHiddenAndListsTheRecordsInFileOrderWhenShown) {
    AppendFameRecord(folder.path(), "Marinero", 23);
    AppendFameRecord(folder.path(), "", 7);
    AppendFameRecord(folder.path(), "Ana", -1);
    frmFame fame(runtime, folder.path());
    EXPECT_FALSE(fame.IsOpen());
    EXPECT_EQ(services.Find("frmFame"), nullptr);

    fame.Show();

    ASSERT_TRUE(fame.IsOpen());
    const FakeWindow& window = services.Get("frmFame");
    EXPECT_EQ(window.Loads(), 1);
    EXPECT_EQ(window.Title(), "Salón de la fama");
    EXPECT_EQ(window.Owner(), nullptr);
    EXPECT_EQ(window.Control("List1").items, (std::vector<std::string>{"Marinero", "", "Ana"}));
    EXPECT_EQ(window.Control("List2").items, (std::vector<std::string>{" 23", " 7", "-1"}));
    EXPECT_EQ(window.Caption({"Label1"}), "Nombre");
    EXPECT_EQ(window.Caption({"Label2"}), "Intentos");
}

TEST_F(FrmFameLoadTest, AMissingFileGivesTwoEmptyLists) {
    frmFame fame(runtime, folder.path() / "missing");
    fame.Show();
    ASSERT_TRUE(fame.IsOpen());
    const FakeWindow& window = services.Get("frmFame");
    EXPECT_TRUE(window.Control("List1").items.empty());
    EXPECT_TRUE(window.Control("List2").items.empty());
    EXPECT_EQ(window.Loads(), 1);
}

}  // namespace
