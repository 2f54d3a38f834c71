#include "form1.h"

#include <bit>
#include <cstdint>
#include <string>
#include <utility>

#include "famefile.h"
#include "form1table.h"
#include "helpmessages.h"
#include "modeless.h"
#include "numbertext.h"
#include "programinfo.h"

namespace {

constexpr int kCells = 100;
constexpr int kTimerIntervalMs = 1000;

std::string MajorMinorVersion() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);
}

// The option buttons Option1 to Option5 choose the sizes 1 to 5; any other name gives 0.
std::int16_t OptionSize(std::string_view control) {
    constexpr std::string_view prefix = "Option";
    if (control.size() != prefix.size() + 1 || !control.starts_with(prefix)) return 0;
    const char digit = control.back();
    return digit >= '1' && digit <= '5' ? static_cast<std::int16_t>(digit - '0') : 0;
}

}  // namespace

std::string Form1Title() { return ApplicationTitle() + " " + MajorMinorVersion(); }

Form1::Form1(Runtime& runtime, const SystemServices& system, std::filesystem::path fameFolder,
             std::function<void()> showAbout, std::unique_ptr<RandomSource> random)
    : runtime_(runtime),
      system_(system),
      fameFolder_(std::move(fameFolder)),
      showAbout_(std::move(showAbout)),
      random_(std::move(random)),
      window_(runtime.Services().CreateWindow(Form1Table(), *this, nullptr)),
      timer1_(runtime.MakeTimer(kTimerIntervalMs, [this] { session_->PlacementTick(); })),
      timer2_(runtime.MakeTimer(kTimerIntervalMs, [this] { session_->ComputerTurnTick(); })),
      view_(std::make_unique<Form1View>(*window_, runtime, *timer1_, *timer2_)) {}

Form1::~Form1() = default;

void Form1::Load() {
    const std::string version = MajorMinorVersion();
    window_->SetTitle(Form1Title());
    window_->SetCaption({"lblVersion"}, "Versión " + version);

    // Seeded once, from the time of day's bits, so each start plays another game.
    if (!random_) {
        random_ = std::make_unique<SeededRandomSource>(
            std::bit_cast<std::uint32_t>(system_.SecondsSinceMidnight()));
    }
    // While another program holds the file, the window goes on answering.
    session_ = std::make_unique<GameSession>(
        *view_, *random_, [this](const std::string& name, std::int16_t count) {
            return AppendFameRecord(fameFolder_, name, count, [this] { runtime_.PumpEvents(); });
        });
    session_->Begin();
    // A folder that cannot take the file shows up at the first win, where the game says the
    // record could not be kept.
    EnsureFameFile(fameFolder_);
}

void Form1::Unload() { runtime_.EndProgram(); }

// The game itself ignores its commands while it pumps events in the middle of an operation.
void Form1::Click(std::string_view control, int index) {
    if (control == "Label2") {
        session_->PlacePlayerShip(index);
    } else if (control == "Label1") {
        session_->FirePlayerShot(index);
    } else if (const std::int16_t size = OptionSize(control); size != 0) {
        session_->SelectSize(size);
    } else if (control == "cmdReset") {
        ResetClicked();
    } else if (control == "Label4") {
        window_->SetMenuVisible("mnuCheats", true);
    } else if (control == "Command1") {
        Reveal();
    }
}

void Form1::MenuClick(std::string_view menu) {
    if (menu == "mnuReiniciar") {
        ResetClicked();
    } else if (menu == "mnuSalir") {
        runtime_.EndProgram();
    } else if (menu == "mnuFama") {
        ShowFame();
    } else if (menu == "mnuAcerca") {
        if (showAbout_) showAbout_();
    } else if (menu == "mnuAyuda") {
        ShowHelpSequence(runtime_, window_.get());
    } else if (menu == "mnuEvolucion") {
        ShowHistorySequence(runtime_, window_.get());
    } else if (menu == "mnuCheats") {
        ShowRevealPanel();
    }
}

void Form1::ResetClicked() { session_->ConfirmReset(); }

void Form1::ShowFame() {
    ShowModeless(fame_, [this] { return std::make_unique<frmFame>(runtime_, fameFolder_); });
}

void Form1::ShowRevealPanel() {
    window_->SetVisible({"Command1"}, true);
    window_->SetVisible({"Text1"}, true);
}

void Form1::Reveal() {
    // Exact: case counts and blanks are not trimmed.
    if (window_->Caption({"Text1"}) != RevealCode()) return;
    for (int i = 0; i < kCells; ++i) {
        const ControlRef cell{"Label1", i};
        // Cells already marked, by a shot or an earlier reveal, keep their marks.
        if (!window_->Caption(cell).empty()) continue;
        window_->SetCaption(cell, PlainNumberText(session_->ComputerCell(i / 10, i % 10)));
    }
    window_->SetVisible({"Text1"}, false);
    window_->SetVisible({"Command1"}, false);
}
