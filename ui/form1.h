#pragma once
// The main window: the two grids, the size options and check boxes, the menus and the hidden
// reveal panel. Each control event calls one operation of the game; the game answers through
// Form1View. Closing it ends the program.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "form1view.h"
#include "frmfame.h"
#include "gamesession.h"
#include "randomsource.h"
#include "runtime.h"
#include "systemservices.h"

// The main window's title once it has loaded: the program's name and its version.
std::string Form1Title();

class Form1 final : public WindowEvents {
public:
    // Makes the window hidden; Show() loads it. fameFolder holds fame.txt; showAbout opens the
    // about window. Without a random source the window seeds its own from the system's time of
    // day when it loads.
    Form1(Runtime& runtime, const SystemServices& system, std::filesystem::path fameFolder,
          std::function<void()> showAbout, std::unique_ptr<RandomSource> random = nullptr);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    void Show() { window_->Show(); }

    // The game exists from the window's Load on.
    GameSession& Session() { return *session_; }
    GameTimer& PlacementTimer() { return *timer1_; }
    GameTimer& ComputerTimer() { return *timer2_; }
    Window& GetWindow() { return *window_; }

    void Load() override;
    void Unload() override;
    void Click(std::string_view control, int index) override;
    void MenuClick(std::string_view menu) override;

private:
    void ResetClicked();  // the button and the menu item share it
    void ShowFame();
    void ShowRevealPanel();
    void Reveal();

    Runtime& runtime_;
    const SystemServices& system_;
    std::filesystem::path fameFolder_;
    std::function<void()> showAbout_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GameTimer> timer1_;  // placement
    std::unique_ptr<GameTimer> timer2_;  // the computer's turn
    std::unique_ptr<Form1View> view_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<frmFame> fame_;
};
