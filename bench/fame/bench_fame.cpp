// How long a large hall of fame takes to read and to show, and the memory it costs: the time
// of ReadFameTable alone (what the window reads), and of frmFame from its construction to the
// first paint of both lists (the main window answers nothing meanwhile); the process's resident
// memory before the window, its peak while the window opens, and what stays once the player
// has closed it. Each size runs in a process of its own, so each peak is that size's own.
// Usage: bench_fame [records | big-name]...   (default: 100000 1000000 10000000 big-name)

#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>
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

// A figure of /proc/self/status, in KiB.
long StatusKib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = 0;
    while (status >> name) {
        if (name == field + ":") {
            status >> value;
            return value;
        }
        status.ignore(1 << 20, '\n');
    }
    return -1;
}

// The peak from here on: the writing of the file does not count.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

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

void Settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

int RunOne(int argc, char** argv, const std::string& what) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);

    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    const std::filesystem::path path = folder.path().toStdString();
    if (what == "big-name") {
        WriteBigName(path);
    } else {
        WriteRecords(path, std::atol(what.c_str()));
    }
    const auto fileKib = static_cast<long>(std::filesystem::file_size(path / "fame.txt") / 1024);

    QElapsedTimer timer;
    QtServices services;
    Runtime runtime(services);
    Settle();
    ResetPeak();
    const long baseKib = StatusKib("VmRSS");
    PaintWatcher watcher;
    timer.restart();
    frmFame window(runtime, path);
    window.Show();
    // The lists are painted once the loop runs; watching them from here misses nothing.
    QWidget* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (auto* list : top->findChildren<QAbstractItemView*>()) {
            list->viewport()->installEventFilter(&watcher);
            shown = top;
        }
    }
    while (watcher.painted < 2 && timer.elapsed() < 120000) QCoreApplication::processEvents();
    const double windowMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const long peakKib = StatusKib("VmHWM");

    // Closed as the player closes it.
    if (shown) shown->close();
    Settle();
    const long closedKib = StatusKib("VmRSS");

    timer.restart();
    const std::size_t read = ReadFameTable(path).size();
    const double readMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    std::printf(
        "case=%s records=%zu file_kib=%ld read_ms=%.1f window_ms=%.1f base_rss_kib=%ld "
        "peak_rss_kib=%ld (+%ld, %s the file) closed_rss_kib=%ld (+%ld)\n",
        what.c_str(), read, fileKib, readMs, windowMs, baseKib, peakKib, peakKib - baseKib,
        TimesTheFile(peakKib - baseKib, fileKib).c_str(), closedKib, closedKib - baseKib);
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
    if (cases.empty()) cases = {"100000", "1000000", "10000000", "big-name"};
    int failures = 0;
    for (const std::string& what : cases) failures += RunInOwnProcess("/proc/self/exe", what) != 0;
    return failures == 0 ? 0 : 1;
}
