#include "qtprogram.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <functional>
#include <utility>

#include "hostsystem.h"
#include "program.h"
#include "programinfo.h"
#include "qtservices.h"
#include "runtime.h"

namespace {

// Runs once, just after the first window of the program has been painted.
class AfterFirstPaint final : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> then) : then_(std::move(then)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (then_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, std::exchange(then_, nullptr));
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

int RunProgram() {
    QtServices services;
    const HostSystem system(ApplicationTitle());
    return RunProgram(services, system);
}

int RunProgram(WindowServices& services, const SystemServices& system) {
    QApplication::setApplicationName(QString::fromStdString(ApplicationTitle()));
    // Lets Wayland match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.ondamar.Ondamar"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ondamar.ico")));

    Runtime runtime(services);
    Program program(runtime, system);
    // The main window is built, hidden, once the splash is on screen: the splash comes first,
    // and the hand-over between the two has no empty moment.
    const AfterFirstPaint prepare([&program] { program.PrepareMainWindow(); });
    program.Run();
    if (!program.MainWindowOpen()) return 0;
    return QApplication::exec();
}
