#pragma once
// A window of the Qt services made from a small description, with its recorded handlers and
// a way to reach its real widgets, for the tests of what the Qt implementation builds.

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qtservices.h"
#include "qtwindow.h"
#include "recordingevents.h"

inline ControlDesign Control(std::string name, ControlKind kind, int left = 1500, int top = 750,
                             int width = 3000, int height = 1200) {
    return Placed(std::move(name), kind, left, top, width, height);
}

// 400 × 300 pixels of client area, small enough for the offscreen screen.
inline WindowDesign TestWindowDesign(std::vector<ControlDesign> controls = {},
                                     std::vector<MenuDesign> menus = {}) {
    WindowDesign design;
    design.name = "frmPrueba";
    design.caption = "Prueba";
    design.clientWidth = 6000;
    design.clientHeight = 4500;
    design.controls = std::move(controls);
    design.menus = std::move(menus);
    return design;
}

class OpenedWindow {
public:
    OpenedWindow(QtServices& services, const WindowDesign& design, Window* owner = nullptr)
        : window(services.CreateWindow(design, events, owner)) {}

    RecordingEvents events;  // before the window, which raises events into it
    std::unique_ptr<Window> window;

    QtWindow& Real() const { return QtWindow::Of(*window); }
    QWidget* Widget() const { return Real().Widget(); }
    QWidget* Get(std::string_view name, int index = -1) const {
        return Real().Control({name, index});
    }
    template <class W>
    W* As(std::string_view name, int index = -1) const {
        return qobject_cast<W*>(Get(name, index));
    }

    // Shown and holding the keyboard, as a window the player just opened.
    [[nodiscard]] bool ShowActive() {
        window->Show();
        return QTest::qWaitForWindowActive(Widget());
    }
};

// The colour at a point of the client area, as the whole window draws it: a widget drawn
// alone would show its background even where it does not fill it.
inline QColor PixelOnScreen(const OpenedWindow& opened, QPoint inClient) {
    const QPoint inWindow = opened.Real().Client()->mapTo(opened.Widget(), inClient);
    return opened.Widget()->grab().toImage().pixelColor(inWindow);
}
