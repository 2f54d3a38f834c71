#pragma once
// A window's handlers for the Qt tests: each event it gets becomes a readable line in order,
// and a test may act from inside Load or Unload.

#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>

#include "windowservices.h"

inline QString Line(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class RecordingEvents final : public WindowEvents {
public:
    QStringList log;
    std::function<void()> onLoad;
    std::function<void()> onUnload;

    void Load() override {
        log << QStringLiteral("Load");
        if (onLoad) onLoad();
    }
    void Unload() override {
        log << QStringLiteral("Unload");
        if (onUnload) onUnload();
    }
    void Click(std::string_view control, int index) override {
        log << QStringLiteral("Click %1 %2").arg(Line(control)).arg(index);
    }
    void MenuClick(std::string_view menu) override {
        log << QStringLiteral("MenuClick ") + Line(menu);
    }
    void KeyPress(int key) override { log << QStringLiteral("KeyPress %1").arg(key); }
};
