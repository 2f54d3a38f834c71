// bench_same_content: the game's splash and main window written plainly in Qt Widgets, without
// any of the game's code, for scripts/bench-startup.sh to hold the game against: the same
// controls at the same places, in the same faces, colours and pictures, the splash for 1.5 s
// and then the main window, watched as the game is (startupwatcher.h).

#include <QApplication>
#include <QThreadPool>
#include <memory>

#include "faces.h"
#include "mainwindow.h"
#include "pictures.h"
#include "splash.h"
#include "startupwatcher.h"

int main(int argc, char* argv[]) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    // As the game: its pictures are all PNG, which Qt reads itself, so no plugin is looked for
    // from here on; the dialog font but for the menus and notices, which keep the desktop's;
    // the painter's helper threads go once idle.
    QCoreApplication::setLibraryPaths({});
    QApplication::setApplicationName(QStringLiteral("Ondamar"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.ondamar.Ondamar"));
    QApplication::setWindowIcon(ProgramIcon());
    SetProgramFonts();
    QThreadPool::globalInstance()->setExpiryTimeout(0);

    StartupWatcher watcher;
    app.installEventFilter(&watcher);
    std::unique_ptr<MainWindow> mainWindow;
    const auto build = [&mainWindow] {
        if (!mainWindow) mainWindow = std::make_unique<MainWindow>();
    };
    auto* splash = new Splash(build, [&] {
        build();
        mainWindow->show();
        mainWindow->activateWindow();
    });
    splash->show();
    QApplication::exec();
    watcher.Print("same");
    return watcher.Measured() ? 0 : 1;
}
