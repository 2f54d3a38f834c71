#pragma once
// The game's splash: its logo, name, version and notices in an etched frame, on a raised
// window without a title, in the middle of the screen. It stays 1.5 s, or until a key is
// pressed or it is closed, and then hands over to the main window.

#include <QFrame>
#include <QTimer>
#include <functional>

class Splash final : public QFrame {
public:
    // firstPainted runs once the splash is on screen, handOver once it has gone.
    Splash(std::function<void()> firstPainted, std::function<void()> handOver);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void HandOver();

    std::function<void()> firstPainted_;
    std::function<void()> handOver_;
    QTimer timer_;
    bool handedOver_ = false;
};
