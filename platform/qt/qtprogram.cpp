#include "qtprogram.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "fontstandins.h"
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

}  // namespace

int RunProgram() {
    // Qt has loaded the plugins the program needs by now, and the program's pictures are all
    // PNG, which Qt reads itself; to read a picture of its own, Qt would otherwise load every
    // image-format plugin just to ask each whether it knows the file.
    QCoreApplication::setLibraryPaths({});
    QtServices services;
    const HostSystem system(ApplicationTitle());
    return RunProgram(services, system);
}

int RunProgram(WindowServices& services, const SystemServices& system) {
    QApplication::setApplicationName(QString::fromStdString(ApplicationTitle()));
    // Lets Wayland match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.ondamar.Ondamar"));
    QApplication::setWindowIcon(IconResource("ondamar.ico"));
    // Menus, notices and the name prompt in the dialog font, as on Windows: then no other
    // face is loaded to draw them.
    QApplication::setFont(NamedFont(SystemDialogFont(), QApplication::font()));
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
