#pragma once
// The hall-of-fame window: the names and counts of fame.txt in two lists, read when the window
// loads. It has no commands; it is read and closed. Its own window, with its own task-bar
// button and no owner, so it can lie behind the main window.

#include <filesystem>
#include <memory>

#include "runtime.h"
#include "windowservices.h"

class frmFame final : private WindowEvents {
public:
    frmFame(Runtime& runtime, std::filesystem::path fameFolder);
    ~frmFame() override;
    frmFame(const frmFame&) = delete;
    frmFame& operator=(const frmFame&) = delete;

    // Loads it on the first call; an open window only comes to the front, its lists unread.
    void Show();
    bool IsOpen() const;

private:
    void Load() override;
    void Unload() override;

    std::filesystem::path fameFolder_;
    std::unique_ptr<Window> window_;
};

// The hall-of-fame window as designed, with both lists empty.
WindowDesign frmFameDesign();
