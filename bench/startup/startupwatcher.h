#pragma once
// Watches a program's splash and main window from outside their code, by their object names
// frmSplash and Form1: the splash's first pixels after the process started, how long the
// splash stays, the gap from the splash's going to the main window's first pixels, and the
// memory 3 s after the main window is shown. Then it closes the main window, which ends the
// program. The game and the same-content program are watched alike.

#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <optional>

#include "benchclock.h"

class StartupWatcher final : public QObject {
public:
    // One line of figures, named by kind, for scripts/bench-startup.sh.
    void Print(const char* kind) const {
        std::printf("%s first_pixels_ms=%.1f splash_ms=%.1f gap_ms=%.1f %s\n", kind, splashPainted_,
                    splashHidden_ - splashShown_, mainPainted_ - splashHidden_,
                    memory_ ? memory_->Fields().c_str() : "rss_kib=-1");
        // Out before the sanitizers' leak check, which ends the process without flushing.
        std::fflush(stdout);
    }
    bool Measured() const { return memory_.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        const QString window = widget->window()->objectName();
        const double now = MsSinceProcessStart();
        if (window == QStringLiteral("frmSplash")) {
            if (event->type() == QEvent::Show && widget->isWindow() && splashShown_ < 0)
                splashShown_ = now;
            if (event->type() == QEvent::Paint && splashPainted_ < 0) splashPainted_ = now;
            if (event->type() == QEvent::Hide && widget->isWindow() && splashHidden_ < 0)
                splashHidden_ = now;
        } else if (window == QStringLiteral("Form1") && event->type() == QEvent::Paint &&
                   mainPainted_ < 0) {
            mainPainted_ = now;
            QWidget* mainWindow = widget->window();
            QTimer::singleShot(3000, mainWindow, [this, mainWindow] {
                memory_.emplace();
                mainWindow->close();
            });
        }
        return false;
    }

private:
    double splashShown_ = -1, splashPainted_ = -1, splashHidden_ = -1, mainPainted_ = -1;
    std::optional<MemoryNow> memory_;
};
