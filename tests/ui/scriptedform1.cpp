#include "scriptedform1.h"

#include <iostream>
#include <utility>

#include "modeless.h"

ScriptedForm1::ScriptedForm1(Runtime& runtime, const SystemServices& system,
                             const std::filesystem::path& fameFolder, std::uint64_t seed)
    : runtime_(runtime) {
    std::cout << "random seed " << seed << '\n';
    auto random = std::make_unique<ScriptedRandom>(seed);
    random_ = random.get();
    form_ = std::make_unique<Form1>(
        runtime_, system, fameFolder,
        [this] {
            ++aboutShown_;
            ShowModeless(about_, [this] {
                return std::make_unique<frmAbout>(runtime_, &form_->GetWindow());
            });
        },
        std::move(random));
}

ScriptedForm1::~ScriptedForm1() { about_.reset(); }
