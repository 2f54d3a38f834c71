#pragma once
// What a test of the windows over Qt stands on: the real Qt services, handed on through the
// tests' services (timers that tick when the test says, the notices kept), with the
// application's folders in a temporary folder of the test's own, and the runtime over them.

#include <filesystem>
#include <string_view>

#include "qtservices.h"
#include "qtwindow.h"
#include "runtime.h"
#include "tempfolder.h"
#include "testservices.h"

struct QtServicesHolder {
    QtServices qt;
};

class QtTestServices final : private QtServicesHolder, public TestServices {
public:
    QtTestServices();
    ~QtTestServices() override;

    // The program's folder: a fresh temporary one, empty at first.
    std::filesystem::path ProgramFolder() const { return folder_.path() / "program"; }
    // The top-level widget of the window made last from the description of that name, or
    // null once that window is gone.
    FormWidget* Form(std::string_view windowName) const;

private:
    TempFolder folder_;
};

using QtTestTimer = TestTimer;

struct QtWindowHarness {
    QtTestServices services;
    Runtime runtime{services};
};

// A window of no content, to own the windows under test as the main window owns them.
class OwnerWindow {
public:
    explicit OwnerWindow(WindowServices& services);
    Window& Get() { return *window_; }
    FormWidget* Widget() const { return QtWindow::Of(*window_).Widget(); }

private:
    WindowEvents events_;
    std::unique_ptr<Window> window_;
};
