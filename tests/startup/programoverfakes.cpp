#include "programoverfakes.h"

#include <gtest/gtest.h>

#include "programinfo.h"

void ProgramOverFakes::Start() {
    services.whileModal = [this](FakeWindow& window) {
        if (window.Design().name == "frmSplash") services.Timers().front()->Elapse();
    };
    program_.emplace(runtime, system);
    program_->Run();
    ASSERT_TRUE(program_->MainWindowOpen());
}

std::pair<std::vector<std::string>, std::vector<std::string>> ProgramOverFakes::HallOfFame() {
    EXPECT_TRUE(MainWindow().UserMenu("mnuFama"));
    FakeWindow& fame = services.Get("frmFame");
    auto lists = std::pair(fame.ListRows("List1"), fame.ListRows("List2"));
    fame.UserClose();
    return lists;
}

void ProgramOverFakes::WinAsAna() {
    FakeWindow& main = MainWindow();
    const std::vector<FakeTimer*> timers = services.Timers();
    ASSERT_GE(timers.size(), 2u);
    FakeTimer& placement = *timers[timers.size() - 2];
    FakeTimer& computer = *timers.back();
    for (int size = 1; size <= 5; ++size) ASSERT_TRUE(main.UserClick("Label2", 20 * (size - 1)));
    placement.Elapse();
    ASSERT_TRUE(main.UserClick("Label4"));
    ASSERT_TRUE(main.UserMenu("mnuCheats"));
    ASSERT_TRUE(main.UserType("Text1", RevealCode()));
    ASSERT_TRUE(main.UserClick("Command1"));
    std::vector<int> ships;
    for (int i = 0; i < 100; ++i) {
        const std::string caption = main.Caption({"Label1", i});
        if (!caption.empty() && caption != "0") ships.push_back(i);
    }
    ASSERT_EQ(ships.size(), 15u);
    services.inputs.emplace_back("Ana");
    for (int cell : ships) {
        ASSERT_TRUE(main.UserClick("Label1", cell));
        for (int tick = 0; tick < 10 && computer.IsRunning(); ++tick) computer.Elapse();
    }
    ASSERT_EQ(services.prompts.size(), 1u) << "the game was not won";
}

std::vector<std::string> ProgramOverFakes::Notices() const {
    std::vector<std::string> texts;
    for (const auto& shown : services.messages) texts.push_back(shown.request.text);
    return texts;
}
