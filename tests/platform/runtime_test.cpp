// The rules every window shares over any toolkit: notices and the prompt in Spanish with the
// program's name as their default title, game ticks that never nest, and an end of the program
// that stops every timer before the windows close and leaves nothing to show or tick after it.

#include "runtime.h"

#include <gtest/gtest.h>

#include "fakeservices.h"

namespace {

class RuntimeTest : public testing::Test {
protected:
    FakeServices services;
    Runtime runtime{services};
};

TEST_F(RuntimeTest, AnUntitledNoticeIsTitledWithTheProgramsNameAndSpeaksSpanish) {
    services.answers = {MessageBoxResult::yes};
    EXPECT_EQ(runtime.Notice(nullptr, "¿Seguro?", "", MessageBoxKind::yesNoDefaultNo),
              MessageBoxResult::yes);
    ASSERT_EQ(services.messages.size(), 1u);
    const MessageBoxRequest& shown = services.messages[0].request;
    EXPECT_EQ(shown.title, "Ondamar");
    EXPECT_EQ(shown.text, "¿Seguro?");
    EXPECT_EQ(shown.okText, "Aceptar");
    EXPECT_EQ(shown.yesText, "Sí");
    EXPECT_EQ(shown.noText, "No");
}

TEST_F(RuntimeTest, ANoticeKeepsItsOwnTitleAndOwner) {
    WindowEvents events;
    const std::unique_ptr<Window> owner = services.CreateWindow(WindowDesign{}, events, nullptr);
    runtime.Notice(owner.get(), "Texto", "Ayuda 1/6", MessageBoxKind::okInformation);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].owner, owner.get());
    EXPECT_EQ(services.messages[0].request.title, "Ayuda 1/6");
    EXPECT_EQ(services.messages[0].request.kind, MessageBoxKind::okInformation);
}

TEST_F(RuntimeTest, ThePromptIsTitledOndamarAndACancelGivesAnEmptyText) {
    services.inputs = {std::string("Ana"), std::nullopt};
    EXPECT_EQ(runtime.AskText(nullptr, "Tu nombre"), "Ana");
    EXPECT_EQ(runtime.AskText(nullptr, "Tu nombre"), "");
    ASSERT_EQ(services.prompts.size(), 2u);
    EXPECT_EQ(services.prompts[0].request.title, "Ondamar");
    EXPECT_EQ(services.prompts[0].request.prompt, "Tu nombre");
    EXPECT_EQ(services.prompts[0].request.okText, "Aceptar");
    EXPECT_EQ(services.prompts[0].request.cancelText, "Cancelar");
}

TEST_F(RuntimeTest, ATimerSwitchedOnTwiceKeepsRunningAndTicksOncePerInterval) {
    int ticks = 0;
    auto timer = runtime.MakeTimer(1000, [&] { ++ticks; });
    EXPECT_EQ(timer->Interval(), 1000);
    ASSERT_EQ(services.Timers().size(), 1u);
    EXPECT_EQ(services.Timers()[0]->Interval(), 1000);
    EXPECT_FALSE(timer->IsRunning());
    services.Timers()[0]->Elapse();
    EXPECT_EQ(ticks, 0) << "a stopped timer must not tick";
    timer->SetRunning(true);
    timer->SetRunning(true);
    services.Timers()[0]->Elapse();
    services.Timers()[0]->Elapse();
    EXPECT_EQ(ticks, 2);
    timer->SetRunning(false);
    EXPECT_FALSE(timer->IsRunning());
}

// A tick that falls due inside another tick (the game pumps events in its searches) is dropped;
// the depth count fails the test rather than overflowing the stack if it is not.
TEST_F(RuntimeTest, ATickThatFallsDueInsideAnotherTickIsDropped) {
    int depth = 0;
    int deepest = 0;
    int computerTicks = 0;
    std::unique_ptr<GameTimer> placement;
    std::unique_ptr<GameTimer> computer = runtime.MakeTimer(1000, [&] { ++computerTicks; });
    placement = runtime.MakeTimer(1000, [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        if (depth == 1) {
            placement->Tick();
            computer->Tick();
        }
        --depth;
    });
    placement->SetRunning(true);
    computer->SetRunning(true);
    placement->Tick();
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(computerTicks, 0);
    EXPECT_TRUE(placement->IsRunning()) << "a dropped tick keeps the timer's interval going";
    computer->Tick();
    EXPECT_EQ(computerTicks, 1) << "once the other tick has ended, ticks come again";
}

TEST_F(RuntimeTest, ATickThatFallsDueWhileANoticeOrThePromptIsOpenIsDropped) {
    int ticks = 0;
    auto timer = runtime.MakeTimer(1000, [&] { ++ticks; });
    timer->SetRunning(true);
    services.whileMessageOpen = [&](const FakeServices::ShownMessage&) {
        EXPECT_TRUE(runtime.IsDialogOpen());
        services.Timers()[0]->Elapse();
    };
    runtime.Notice(nullptr, "¡Tocado!", "", MessageBoxKind::ok);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(runtime.IsDialogOpen());
    services.Timers()[0]->Elapse();
    EXPECT_EQ(ticks, 1);
}

TEST_F(RuntimeTest, EndingStopsEveryTimerBeforeTheWindowsCloseAndNothingFollows) {
    int ticks = 0;
    auto first = runtime.MakeTimer(1000, [&] { ++ticks; });
    auto second = runtime.MakeTimer(1500, [&] { ++ticks; });
    first->SetRunning(true);
    second->SetRunning(true);

    runtime.EndProgram();
    EXPECT_TRUE(runtime.IsEnding());
    EXPECT_TRUE(services.IsEnding());
    EXPECT_FALSE(first->IsRunning());
    EXPECT_FALSE(second->IsRunning());

    first->SetRunning(true);
    EXPECT_FALSE(first->IsRunning()) << "no timer starts again after the end";
    first->Tick();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(runtime.Notice(nullptr, "¿Reiniciar?", "", MessageBoxKind::yesNoDefaultNo),
              MessageBoxResult::no);
    EXPECT_EQ(runtime.AskText(nullptr, "Tu nombre"), "");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(services.prompts.empty());
    runtime.EndProgram();
}

}  // namespace
