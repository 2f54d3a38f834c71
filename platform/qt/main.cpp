// ondamar: the Linux program. Qt runs the window services; the windows, their order and their
// rules are the program's own, the same on every system.

#include <QApplication>

#include "qtprogram.h"

int main(int argc, char* argv[]) {
    // The program takes no command line; Qt sees only the program's own name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    return RunProgram();
}
