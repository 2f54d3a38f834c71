#pragma once
// The hall-of-fame window: the names and counts of fame.txt in two lists, read at its Load.
// It has no commands; it is read and closed. It has no owner, so it has its own task-bar button
// and may lie behind the main window.

#include <filesystem>
#include <memory>

#include "runtime.h"

class frmFame final : public WindowEvents {
public:
    // Made hidden; fameFolder holds fame.txt.
    frmFame(Runtime& runtime, std::filesystem::path fameFolder);

    void Show() { window_->Show(); }
    bool IsOpen() const { return window_->IsOpen(); }

    void Load() override;

private:
    std::filesystem::path fameFolder_;
    std::unique_ptr<Window> window_;
};
