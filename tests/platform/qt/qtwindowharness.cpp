#include "qtwindowharness.h"

#include <QCoreApplication>
#include <QTimer>

QtTestServices::QtTestServices() : TestServices(qt) {
    std::filesystem::create_directory(ProgramFolder());
}

QtTestServices::~QtTestServices() {
    // After the end of the program Qt leaves every event loop at once, new ones included,
    // until the application's own loop runs again: run it for a moment, so the next test's
    // modal windows and message boxes stay open.
    if (qt.IsEnding()) {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

FormWidget* QtTestServices::Form(std::string_view windowName) const {
    FormWindow* window = Made(windowName);
    return window ? QtWindow::Of(*window).Widget() : nullptr;
}

namespace {

WindowDesign OwnerDesign() {
    WindowDesign design;
    design.name = "owner";
    design.caption = "owner";
    design.clientWidth = 3000;
    design.clientHeight = 2000;
    return design;
}

}  // namespace

// The window gets events_ by reference; declared before window_, it is built first and destroyed
// last.
OwnerWindow::OwnerWindow(WindowServices& services)
    : window_(services.CreateWindow(OwnerDesign(), events_, nullptr)) {}
