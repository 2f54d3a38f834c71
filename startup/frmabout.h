#pragma once
// The about window: name, version, a word of thanks with the maker's web address, and a
// button that starts the system's information tool. Shown modeless, owned by the main window.

#include <memory>
#include <string_view>

#include "filesearch.h"
#include "programstart.h"
#include "registry.h"
#include "runtime.h"
#include "windowservices.h"

// Where the system-information command looks for its tool and starts it.
struct SysInfoSeams {
    RegistrySeam& registry;
    FileSearch& files;
    ProgramStart& programs;
};

SysInfoSeams SystemSeams();

class frmAbout final : private WindowEvents {
public:
    frmAbout(Runtime& runtime, Window* owner, SysInfoSeams seams = SystemSeams());
    ~frmAbout() override;
    frmAbout(const frmAbout&) = delete;
    frmAbout& operator=(const frmAbout&) = delete;

    // Loads it on the first call; an open window only comes to the front.
    void Show();
    bool IsOpen() const;

private:
    void Load() override;
    void Click(std::string_view control, int index) override;
    void cmdSysInfo_Click();

    Runtime& runtime_;
    SysInfoSeams seams_;
    std::unique_ptr<Window> window_;
};

// The about window as designed; its version label is empty until Load.
WindowDesign frmAboutDesign();
