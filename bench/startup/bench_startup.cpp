// Starts as ondamar does, up to the splash on screen, then ends. Prints the time from the
// process's start (and from main) to the splash's first show and first paint, and the peak
// resident memory by then. The measuring lives here so that ondamar itself stays free of hooks.

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "application.h"
#include "frmsplash.h"
#include "module1.h"

namespace {

const auto mainEntry = std::chrono::steady_clock::now();

double BootClockMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The process's start from /proc, in the same clock; field 22 of stat, in clock ticks.
double ProcessStartMs() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto afterName = stat.rfind(')');
    if (afterName == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(afterName + 2));
    std::string field;
    // Fields after the name start at 3 (state); starttime is 22.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index == 22) {
            const double ticks = std::stod(field);
            return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
    }
    return -1.0;
}

double MsSinceMain() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainEntry)
        .count();
}

class SplashWatcher final : public QObject {
public:
    double shownFromStart = -1, shownFromMain = -1, paintedFromStart = -1, paintedFromMain = -1;
    double processStart = ProcessStartMs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!qobject_cast<frmSplash*>(watched)) return false;
        if (event->type() == QEvent::Show && shownFromMain < 0) {
            shownFromMain = MsSinceMain();
            shownFromStart = BootClockMs() - processStart;
        } else if (event->type() == QEvent::Paint && paintedFromMain < 0) {
            paintedFromMain = MsSinceMain();
            paintedFromStart = BootClockMs() - processStart;
            // Ends once the first paint is done; the splash then never hands over.
            QTimer::singleShot(0, [] { EndProgram(); });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    SplashWatcher watcher;
    app.installEventFilter(&watcher);
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ondamar.ico")));

    // Should the splash never paint (no screen at all), its own timer still ends the wait.
    RunStartup([] { EndProgram(); });

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "splash_shown_ms=%.1f splash_painted_ms=%.1f shown_from_main_ms=%.1f "
        "painted_from_main_ms=%.1f peak_rss_kib=%ld\n",
        watcher.shownFromStart, watcher.paintedFromStart, watcher.shownFromMain,
        watcher.paintedFromMain, usage.ru_maxrss);
    return watcher.paintedFromMain >= 0 ? 0 : 1;
}
