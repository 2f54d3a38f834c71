#include "application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QTime>
#include <bit>
#include <cstdint>

#include "builttexts.h"
#include "gametimer.h"

namespace {
bool ending = false;
}

QString ApplicationTitle() { return QStringLiteral("Ondamar"); }

QString ApplicationFolder() { return QCoreApplication::applicationDirPath(); }

QString UserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString RevealCode() { return QString::fromUtf8(kBuiltRevealCode); }

QString MakerWebAddress() { return QString::fromUtf8(kBuiltMakerWebAddress); }

// Every waiting event, user input included: holding input back with the glib event loop
// leaves a real click stuck until the next X event.
void PumpEvents() { QCoreApplication::processEvents(); }

float SecondsSinceMidnight() {
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

std::unique_ptr<RandomSource> MakeTimeSeededRandom() {
    return std::make_unique<SeededRandomSource>(
        std::bit_cast<std::uint32_t>(SecondsSinceMidnight()));
}

void EndProgram() {
    // Closing the windows re-enters here through their close handlers; the first call does it all.
    if (ending) return;
    ending = true;
    GameTimer::StopAll();
    QApplication::closeAllWindows();
    // exit() rather than quit(): quit() does nothing before the main loop runs (the splash is
    // shown from its own modal loop), and exit() also leaves every nested loop at once.
    QCoreApplication::exit(0);
}

bool IsEnding() { return ending; }
