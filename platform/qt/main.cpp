// ondamar: the Linux program. Qt runs the window services; the windows, their order and their
// rules are the program's own, the same on every system.

#include <QApplication>
#include <csignal>
#include <utility>

#include "qtprogram.h"

int main(int argc, char* argv[]) {
    // Beyond a file-size limit the system would end the program in the middle of saving a win;
    // ignored, the write fails instead, and the record is taken back and the player told.
    std::signal(SIGXFSZ, SIG_IGN);
    std::future<void> fontList = PrepareProgram();
    // The program takes no command line; Qt sees only the program's own name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    return RunProgram(std::move(fontList));
}
