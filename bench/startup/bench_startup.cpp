// Runs the real program as ondamar does and watches its windows from outside their code: the
// splash's first pixels after the process started, how long the splash stays, the gap from
// the splash's going to the main window's first pixels, and the resident and proportional
// memory 3 s after the main window is shown. Then it closes the main window, which ends the
// program.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "benchclock.h"
#include "qtprogram.h"

namespace {

class Watcher final : public QObject {
public:
    double splashShown = -1, splashPainted = -1, splashHidden = -1, mainPainted = -1;
    long residentKib = -1;
    long proportionalKib = -1;
    int sharers = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        const QString window = widget->window()->objectName();
        const double now = MsSinceProcessStart();
        if (window == QStringLiteral("frmSplash")) {
            if (event->type() == QEvent::Show && widget->isWindow() && splashShown < 0)
                splashShown = now;
            if (event->type() == QEvent::Paint && splashPainted < 0) splashPainted = now;
            if (event->type() == QEvent::Hide && widget->isWindow() && splashHidden < 0)
                splashHidden = now;
        } else if (window == QStringLiteral("Form1") && event->type() == QEvent::Paint &&
                   mainPainted < 0) {
            mainPainted = now;
            QWidget* mainWindow = widget->window();
            QTimer::singleShot(3000, mainWindow, [this, mainWindow] {
                residentKib = ResidentKib();
                proportionalKib = ProportionalKib();
                sharers = OtherQtProcesses();
                mainWindow->close();
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    Watcher watcher;
    app.installEventFilter(&watcher);
    RunProgram();
    std::printf(
        "program first_pixels_ms=%.1f splash_ms=%.1f gap_ms=%.1f rss_kib=%ld pss_kib=%ld "
        "sharers=%d\n",
        watcher.splashPainted, watcher.splashHidden - watcher.splashShown,
        watcher.mainPainted - watcher.splashHidden, watcher.residentKib, watcher.proportionalKib,
        watcher.sharers);
    return watcher.residentKib > 0 ? 0 : 1;
}
