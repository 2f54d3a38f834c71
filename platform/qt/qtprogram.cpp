#include "qtprogram.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "hostsystem.h"
#include "program.h"
#include "programinfo.h"
#include "qtfonts.h"
#include "qtpictures.h"
#include "qtservices.h"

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

// Whether the platform has loaded every plugin it needs once the application is made. X11's
// has; Wayland's loads its shell and its window decorations as the first windows are made, and
// finds none if the plugin folders are out of reach by then.
bool LoadsItsPluginsAtStart(const QString& platform) {
    return platform == QLatin1String("xcb") || platform == QLatin1String("offscreen");
}

}  // namespace

std::future<void> PrepareProgram() {
    // The program's few threads (the display's reader, the font list's, the painter's helpers)
    // allocate little; each would otherwise take a heap of its own and keep its pages.
    mallopt(M_ARENA_MAX, 1);
    // Qt's font database then finds fontconfig's list loaded and takes it as it is.
    return std::async(std::launch::async, [] { FcInit(); });
}

int RunProgram(std::future<void> fontList) {
    // The program's pictures are all PNG, which Qt reads itself; with the plugin folders in
    // reach, the first icon that Qt's own style reads (the menu bar's) would load every
    // image-format plugin just to ask each whether it knows the file. Any other platform keeps
    // them in reach, and the image plugins with them.
    if (LoadsItsPluginsAtStart(QGuiApplication::platformName())) {
        QCoreApplication::setLibraryPaths({});
    }
    fontList.wait();
    QtServices services;
    const HostSystem system(ApplicationTitle());
    return RunProgram(services, system);
}

int RunProgram(WindowServices& services, const SystemServices& system) {
    // The application's name is the class of its X11 windows, which the desktop entry names as
    // its StartupWMClass; the desktop file name is the app id of its Wayland windows. Either way
    // the shell finds the entry, and its icons, for the windows.
    QApplication::setApplicationName(QString::fromStdString(ApplicationTitle()));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.ondamar.Ondamar"));
    QApplication::setWindowIcon(IconResource("ondamar.ico"));
    SetProgramFonts();
    // The painter's helper threads for large pictures go as soon as they are idle, rather
    // than stay for half a minute with their stacks.
    QThreadPool::globalInstance()->setExpiryTimeout(0);

    std::unique_ptr<AfterFirstPaint> firstPaint;
    return ::RunProgram(
        services, system,
        [&firstPaint](std::function<void()> then) {
            firstPaint = std::make_unique<AfterFirstPaint>(std::move(then));
        },
        [] { return QApplication::exec(); });
}
