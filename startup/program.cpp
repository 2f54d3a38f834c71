#include "program.h"

#include "famelocation.h"
#include "form1table.h"
#include "frmfame.h"
#include "frmsplash.h"
#include "modeless.h"
#include "module1.h"

std::vector<WindowDesign> ProgramDesigns() {
    return {Form1Table(), frmSplashDesign(), frmAboutDesign(), frmFameDesign()};
}

Program::Program(Runtime& runtime, const SystemServices& system)
    : runtime_(runtime), system_(system) {}

Program::~Program() = default;

void Program::PrepareMainWindow() {
    if (mainWindow_) return;
    mainWindow_ = std::make_unique<Form1>(
        runtime_, system_, ResolveFameFolder(system_.ApplicationFolder(), system_.UserDataFolder()),
        [this] {
            ShowModeless(about_, [this] {
                return std::make_unique<frmAbout>(runtime_, &mainWindow_->GetWindow());
            });
        });
}

void Program::Run() {
    RunStartup(runtime_, [this] {
        PrepareMainWindow();
        mainWindow_->Show();
    });
}

bool Program::MainWindowOpen() const {
    return !runtime_.IsEnding() && mainWindow_ && mainWindow_->GetWindow().IsOpen();
}

int RunProgram(WindowServices& services, const SystemServices& system,
               const std::function<void(std::function<void()>)>& whenFirstPainted,
               const std::function<int()>& loop) {
    Runtime runtime(services);
    Program program(runtime, system);
    whenFirstPainted([&program] { program.PrepareMainWindow(); });
    program.Run();
    if (!program.MainWindowOpen()) return 0;
    return loop();
}
