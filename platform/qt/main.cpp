// ondamar: the Linux program. Qt runs the window services; the windows, their order and their
// rules are the program's own, the same on every system.

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <memory>

#include "famelocation.h"
#include "form1.h"
#include "frmabout.h"
#include "modeless.h"
#include "module1.h"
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

int main(int argc, char* argv[]) {
    // The program takes no command line; Qt sees only the program's own name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QString::fromStdString(ApplicationTitle()));
    // Lets Wayland match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.ondamar.Ondamar"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ondamar.ico")));

    QtServices services;
    Runtime runtime(services);
    std::unique_ptr<frmAbout> about;
    std::unique_ptr<Form1> mainWindow;
    const auto buildMainWindow = [&] {
        if (mainWindow) return;
        mainWindow = std::make_unique<Form1>(
            runtime, ResolveFameFolder(services.ApplicationFolder(), services.UserDataFolder()),
            [&] {
                ShowModeless(about, [&] {
                    return std::make_unique<frmAbout>(runtime, &mainWindow->GetWindow());
                });
            });
    };
    // The main window is built, hidden, while the splash is on screen, so the splash comes
    // first and the hand-over between the two shows no empty moment.
    const AfterFirstPaint build(buildMainWindow);
    RunStartup(runtime, [&] {
        buildMainWindow();
        mainWindow->Show();
    });

    if (runtime.IsEnding() || !mainWindow || !mainWindow->GetWindow().IsOpen()) return 0;
    return QApplication::exec();
}
