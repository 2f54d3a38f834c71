// How long a large hall of fame takes to read and to show, and the memory it costs: the time
// of ReadFameRecords alone, and of frmFame from its construction to the first paint of both
// lists (the main window answers nothing meanwhile), with the process's peak resident memory.
// Each size runs in a process of its own, so each peak is that size's own.
// Usage: bench_fame [records | big-name]...   (default: 100000 1000000 big-name)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "famebenchfiles.h"
#include "famefile.h"
#include "frmfame.h"
#include "qtservices.h"
#include "runtime.h"

namespace {

long ResidentKib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakResidentKib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Counts the first paint of each list's viewport.
class PaintWatcher final : public QObject {
public:
    int painted = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_.contains(watched)) {
            seen_.append(watched);
            ++painted;
        }
        return false;
    }

private:
    QList<QObject*> seen_;
};

int RunOne(int argc, char** argv, const std::string& what) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    const long baseKib = ResidentKib();

    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    const std::filesystem::path path = folder.path().toStdString();
    if (what == "big-name") {
        WriteBigName(path);
    } else {
        WriteRecords(path, std::atol(what.c_str()));
    }

    QElapsedTimer timer;
    timer.start();
    const std::size_t read = ReadFameRecords(path).size();
    const double readMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    QtServices services;
    Runtime runtime(services);
    PaintWatcher watcher;
    timer.restart();
    frmFame window(runtime, path);
    window.Show();
    // The lists are painted once the loop runs; watching them from here misses nothing.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (auto* list : top->findChildren<QAbstractItemView*>()) {
            list->viewport()->installEventFilter(&watcher);
        }
    }
    while (watcher.painted < 2 && timer.elapsed() < 120000) QCoreApplication::processEvents();
    const double windowMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    std::printf(
        "case=%s records=%zu read_ms=%.1f window_ms=%.1f base_rss_kib=%ld "
        "peak_rss_kib=%ld\n",
        what.c_str(), read, readMs, windowMs, baseKib, PeakResidentKib());
    std::fflush(stdout);
    return watcher.painted >= 2 ? 0 : 1;
}

int RunInOwnProcess(const char* self, const std::string& what) {
    const pid_t child = fork();
    if (child == 0) {
        execl(self, self, what.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) return RunOne(argc, argv, argv[1]);
    std::vector<std::string> cases(argv + 1, argv + argc);
    if (cases.empty()) cases = {"100000", "1000000", "big-name"};
    int failures = 0;
    for (const std::string& what : cases) failures += RunInOwnProcess("/proc/self/exe", what) != 0;
    return failures == 0 ? 0 : 1;
}
