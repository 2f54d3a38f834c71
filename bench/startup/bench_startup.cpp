// Runs the real program as ondamar does and watches its windows from outside their code
// (startupwatcher.h).

#include <QApplication>
#include <utility>

#include "qtprogram.h"
#include "startupwatcher.h"

int main(int argc, char* argv[]) {
    std::future<void> fontList = PrepareProgram();
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    StartupWatcher watcher;
    app.installEventFilter(&watcher);
    RunProgram(std::move(fontList));
    watcher.Print("program");
    return watcher.Measured() ? 0 : 1;
}
