#pragma once
// What a screenshot tool stands on: its one argument, the picture to write; the application,
// headless unless told otherwise; and the saving of a window's picture.

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "testenvironment.h"

class ScreenshotTool {
public:
    ScreenshotTool(int& argc, char** argv)
        : output_(argc == 2 ? argv[1] : nullptr),
          prepared_((PrepareOffscreenEnvironment(), true)),
          app_(argc, argv) {
        if (!output_) std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    }

    bool Usable() const { return output_ != nullptr; }

    // The program's exit code.
    int Save(QWidget* window) const {
        if (!window->grab().save(QString::fromLocal8Bit(output_))) {
            std::fprintf(stderr, "cannot write %s\n", output_);
            return 1;
        }
        return 0;
    }

private:
    const char* output_;
    bool prepared_;
    QApplication app_;
};
