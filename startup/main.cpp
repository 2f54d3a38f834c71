// ondamar: the splash, then the main window; the program runs while a window is open.

#include <QApplication>
#include <QIcon>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "application.h"
#include "famelocation.h"
#include "form1.h"
#include "frmabout.h"
#include "module1.h"

int main(int argc, char* argv[]) {
    // The program takes no command line; Qt sees only the program's own name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    // Lets Wayland match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.ondamar.Ondamar"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ondamar.ico")));

    std::unique_ptr<Form1> mainWindow;
    RunStartup([&mainWindow] {
        // The hall of fame's library is plain C++: the folders cross into it as paths.
        const std::filesystem::path fameFolder = ResolveFameFolder(
            ApplicationFolder().toStdU16String(), UserDataFolder().toStdU16String());
        mainWindow = std::make_unique<Form1>(QString::fromStdU16String(fameFolder.u16string()));
        Form1* window = mainWindow.get();
        QObject::connect(window, &Form1::aboutRequested, window,
                         [window] { frmAbout::ShowModeless(window); });
        window->show();
    });

    const auto windows = QApplication::topLevelWidgets();
    const bool windowOpen = std::any_of(windows.begin(), windows.end(),
                                        [](const QWidget* w) { return w->isVisible(); });
    if (IsEnding() || !windowOpen) return 0;
    return QApplication::exec();
}
