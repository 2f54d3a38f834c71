#include "frmsplash.h"

#include <string>
#include <utility>

#include "programinfo.h"

namespace {

constexpr int kSplashMs = 1500;

// Every label of the splash stands in Frame1, in Arial. The places were measured with Arial;
// a wider stand-in font grows a label away from its aligned edge instead of cutting its text.
ControlDesign SplashLabel(std::string name, int left, int top, int width, int height, double points,
                          bool bold, TextAlignment alignment, std::string text) {
    ControlDesign label;
    label.name = std::move(name);
    label.kind = ControlKind::label;
    label.container = "Frame1";
    label.left = left;
    label.top = top;
    label.width = width;
    label.height = height;
    label.caption = std::move(text);
    label.font = {"Arial", points, bold, false};
    label.alignment = alignment;
    label.fitText = true;
    return label;
}

ControlDesign Frame1() {
    ControlDesign frame;
    frame.name = "Frame1";
    frame.kind = ControlKind::frame;
    frame.left = 150;
    frame.top = 60;
    frame.width = 7080;
    frame.height = 4050;
    frame.accessibleName = "Presentación de Ondamar";
    return frame;
}

ControlDesign imgLogo() {
    ControlDesign logo;
    logo.name = "imgLogo";
    logo.kind = ControlKind::image;
    logo.container = "Frame1";
    logo.left = 360;
    logo.top = 795;
    logo.width = 1815;
    logo.height = 2385;
    logo.picture = "logo.png";
    logo.stretch = true;
    logo.accessibleName = "Logotipo";
    return logo;
}

}  // namespace

WindowDesign frmSplashDesign() {
    constexpr TextAlignment left = TextAlignment::left;
    constexpr TextAlignment right = TextAlignment::right;
    WindowDesign design;
    design.name = "frmSplash";
    design.clientWidth = 7380;
    design.clientHeight = 4245;
    design.frame = WindowFrame::noTitle;
    design.taskBar = false;
    design.placement = WindowPlacement::centreScreen;
    design.keyPreview = true;
    // Without a title, readers would announce a window with no name.
    design.accessibleName = "Ondamar";

    ControlDesign warning = SplashLabel("lblWarning", 150, 3660, 6855, 195, 8.25, false, left, "");
    warning.accessibleName = "Advertencia";
    design.controls = {
        Frame1(),
        imgLogo(),
        SplashLabel("lblLicenseTo", 120, 240, 6855, 255, 8.25, false, right,
                    "Licencia para uso personal y familiar"),
        SplashLabel("lblCompanyProduct", 2355, 705, 1995, 435, 18, true, left, "Kelvarn™"),
        SplashLabel("lblProductName", 2400, 1140, 3420, 660, 27.75, true, left, "Ondamar"),
        SplashLabel("lblPlatform", 3165, 2340, 3690, 285, 12, true, right,
                    "Para Windows 95/98/NT/2000/XP"),
        SplashLabel("lblVersion", 5910, 2700, 945, 285, 12, true, right, "Version "),
        SplashLabel("lblCopyright", 4560, 3060, 2415, 255, 8.25, false, left, "Copyright © 2026"),
        SplashLabel("lblCompany", 4560, 3270, 2415, 255, 8.25, false, left, "Kelvarn Company"),
        warning,
    };
    return design;
}

frmSplash::frmSplash(Runtime& runtime, std::function<void()> showMainWindow)
    : runtime_(runtime), showMainWindow_(std::move(showMainWindow)) {
    window_ = runtime_.Services().CreateWindow(frmSplashDesign(), *this, nullptr);
    Timer1 = runtime_.MakeTimer(kSplashMs, [this] { Timer1Timer(); });
}

frmSplash::~frmSplash() = default;

void frmSplash::ShowModal() { window_->ShowModal(); }

void frmSplash::Load() {
    // "Version" without an accent and with the revision: the splash's own wording.
    window_->SetCaption({"lblVersion"}, "Version " + std::to_string(kVersionMajor) + "." +
                                            std::to_string(kVersionMinor) + "." +
                                            std::to_string(kVersionRevision));
    Timer1->SetRunning(true);
}

void frmSplash::Timer1Timer() {
    if (handedOver_) return;
    handedOver_ = true;
    Timer1->SetRunning(false);
    // Closed first, the main window shown second: the two are never on screen together.
    window_->Close();
    if (showMainWindow_ && !runtime_.IsEnding()) showMainWindow_();
}

// Closing the splash any other way also leads on to the game, rather than leaving the
// program with no window.
void frmSplash::Unload() { Timer1Timer(); }

// Any key skips the wait and leads on to the game.
void frmSplash::KeyPress(int /*key*/) { Timer1Timer(); }
