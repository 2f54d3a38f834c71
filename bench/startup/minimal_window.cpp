// The yardstick for the program's start: the smallest Qt Widgets program with one window of
// the splash's size, given as its width and height in pixels (scripts/bench-startup.sh reads
// them from the splash's design). Prints when its first pixels came after the process started and
// its resident and proportional memory 3 s after it was shown.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "benchclock.h"

namespace {

class Watcher final : public QObject {
public:
    double painted = -1;
    long residentKib = -1;
    long proportionalKib = -1;
    int sharers = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && painted < 0) {
            painted = MsSinceProcessStart();
            QTimer::singleShot(3000, [this] {
                residentKib = ResidentKib();
                proportionalKib = ProportionalKib();
                sharers = OtherQtProcesses();
                QApplication::quit();
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const int width = argc == 3 ? std::atoi(argv[1]) : 0;
    const int height = argc == 3 ? std::atoi(argv[2]) : 0;
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argc > 0 ? argv[0] : "minimal_window");
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    Watcher watcher;
    app.installEventFilter(&watcher);
    QWidget window;
    window.setFixedSize(width, height);
    window.show();
    QApplication::exec();
    std::printf("minimal first_pixels_ms=%.1f rss_kib=%ld pss_kib=%ld sharers=%d\n",
                watcher.painted, watcher.residentKib, watcher.proportionalKib, watcher.sharers);
    return watcher.residentKib > 0 ? 0 : 1;
}
