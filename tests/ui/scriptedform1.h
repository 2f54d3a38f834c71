#pragma once
// The main window as the program wires it (its about window opened modeless from its menu),
// over whatever services a test's harness runs, with a scripted-then-seeded random source
// whose seed is printed, so that a failure can be replayed.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "form1.h"
#include "frmabout.h"
#include "runtime.h"
#include "scriptedrandom.h"
#include "systemservices.h"

class ScriptedForm1 {
public:
    ScriptedForm1(Runtime& runtime, const SystemServices& system,
                  const std::filesystem::path& fameFolder, std::uint64_t seed);
    ~ScriptedForm1();
    ScriptedForm1(const ScriptedForm1&) = delete;
    ScriptedForm1& operator=(const ScriptedForm1&) = delete;

    Form1& form() const { return *form_; }
    ScriptedRandom& random() { return *random_; }
    // How often the main window asked for its about window.
    int AboutShown() const { return aboutShown_; }

private:
    Runtime& runtime_;
    ScriptedRandom* random_ = nullptr;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<frmAbout> about_;  // owned by the main window: it goes first
    int aboutShown_ = 0;
};
