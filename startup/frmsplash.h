#pragma once
// The splash: the program's name, maker, platforms and version for a second and a half, then
// it hands over to the main window. It knows the main window only as a callback.

#include <functional>
#include <memory>

#include "runtime.h"
#include "windowservices.h"

class frmSplash final : private WindowEvents {
public:
    // showMainWindow runs once the splash has closed, unless the program is ending.
    frmSplash(Runtime& runtime, std::function<void()> showMainWindow);
    ~frmSplash() override;
    frmSplash(const frmSplash&) = delete;
    frmSplash& operator=(const frmSplash&) = delete;

    // Returns once the splash has closed.
    void ShowModal();

private:
    void Load() override;
    void Unload() override;
    void KeyPress(int key) override;
    void Timer1Timer();

    Runtime& runtime_;
    std::function<void()> showMainWindow_;
    bool handedOver_ = false;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GameTimer> Timer1;
};

// The splash as designed; its version label reads "Version " until Load.
WindowDesign frmSplashDesign();
