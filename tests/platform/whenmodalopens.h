#pragma once
// Acting on a real modal dialog from inside its own event loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

// Runs `act` on the modal dialog once it is open; gives up quietly if none ever opens, so the
// test's own checks report the failure instead of a hang.
inline void WhenModalOpens(std::function<void(QWidget*)> act, int triesLeft = 1000) {
    QTimer::singleShot(0, [act = std::move(act), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (triesLeft > 0) {
            WhenModalOpens(std::move(act), triesLeft - 1);
        }
    });
}
