// Runs the real program as ondamar does and watches its windows from outside their code
// (startupwatcher.h).

#include <QApplication>

#include "qtprogram.h"
#include "startupwatcher.h"

int main(int argc, char* argv[]) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    StartupWatcher watcher;
    app.installEventFilter(&watcher);
    RunProgram();
    watcher.Print("program");
    return watcher.Measured() ? 0 : 1;
}
