// The yardstick for the program's start: the smallest Qt Widgets program with one window of
// the splash's size, given as its width and height in pixels (scripts/bench-startup.sh reads
// them from the splash's design). Prints when its first pixels came after the process started and
// its memory 3 s after it was shown.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "benchclock.h"

namespace {

class Watcher final : public QObject {
public:
    double painted = -1;
    std::optional<MemoryNow> memory;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && painted < 0) {
            painted = MsSinceProcessStart();
            QTimer::singleShot(3000, [this] {
                memory.emplace();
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
    if (!watcher.memory) return 1;
    std::printf("minimal first_pixels_ms=%.1f %s\n", watcher.painted,
                watcher.memory->Fields().c_str());
    std::fflush(stdout);  // before the sanitizers' leak check, which does not flush
    return 0;
}
