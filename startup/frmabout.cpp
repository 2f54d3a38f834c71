/*
 * Describes the about window as plain data, has the toolkit build it, and answers its events. The
 * window object passes itself as the event receiver, so the first showing comes back as Load,
 * which fills in the version, and button presses come back as Click. One button closes the window;
 * the other starts the system-information tool through the seams and shows any text handed back in
 * a message box.
 */
#include "frmabout.h"

#include <string>
#include <utility>

#include "programinfo.h"
#include "sysinfo.h"

namespace {

constexpr Colour kBlack = Colour::Of(0, 0, 0);

ControlDesign BlackLabel(std::string name, int left, int top, int width, int height,
                         std::string caption, bool wraps) {
    ControlDesign label =
        Placed(std::move(name), ControlKind::label, left, top, width, height, std::move(caption));
    // Set outright because a label without a text colour takes the system's button text colour, as
    // lblVersion does.
    label.text = kBlack;
    label.wordWrap = wraps;
    return label;
}

// One stroke of the etched rule, drawn in its text colour.
ControlDesign Line1(int index, int left, int top, int right, int pixels, Colour colour) {
    // The design holds a width, not an end point: left 90 and right 5654 give 5564. Height 0 keeps
    // the line level.
    ControlDesign line = Placed("Line1", ControlKind::line, left, top, right - left, 0);
    // Both strokes share one name, so only the index tells them apart.
    line.index = index;
    line.lineWidth = pixels;
    line.text = colour;
    line.accessibleName = "Línea divisoria";
    return line;
}

// The captions stay as designed, in English; readers hear what the buttons do in Spanish.
ControlDesign Button(std::string name, int left, int top, int width, int height,
                     std::string caption, int tabIndex, std::string accessibleName,
                     std::string accessibleDescription) {
    ControlDesign button = Placed(std::move(name), ControlKind::commandButton, left, top, width,
                                  height, std::move(caption));
    button.tabIndex = tabIndex;
    button.accessibleName = std::move(accessibleName);
    button.accessibleDescription = std::move(accessibleDescription);
    return button;
}

}  // namespace

// The struct holds references, so a copy of it still reaches the same three objects, which must
// outlive the window using them.
SysInfoSeams SystemSeams() { return {SystemRegistry(), SystemFileSearch(), SystemProgramStart()}; }

WindowDesign frmAboutDesign() {
    WindowDesign design;
    design.name = "frmAbout";
    design.caption = "Acerca del autor";
    design.clientWidth = 5730;
    design.clientHeight = 3555;
    design.frame = WindowFrame::fixedDialog;
    design.taskBar = false;
    // A fixed place on the screen, not centred.
    design.placement = WindowPlacement::fixedOnScreen;
    // Twips, 1440 to the inch: at 96 dpi 2340 is 156 pixels and 1935 is 129.
    design.left = 2340;
    design.top = 1935;
    design.icon = "about.ico";

    // The picture is 540 twips square, so the box is sized to it.
    ControlDesign picIcon = Placed("picIcon", ControlKind::pictureBox, 240, 240, 540, 540);
    picIcon.picture = "aboutpic.png";
    picIcon.accessibleName = "Icono de Ondamar";

    ControlDesign lblDisclaimer = BlackLabel("lblDisclaimer", 255, 2625, 3870, 825, "", true);
    lblDisclaimer.accessibleName = "Aviso";

    // Enter and Escape both press OK, which closes the window.
    ControlDesign cmdOK =
        Button("cmdOK", 4245, 2625, 1260, 345, "OK", 0, "Aceptar", "Cierra esta ventana");
    cmdOK.isDefault = true;
    cmdOK.isCancel = true;

    design.controls = {
        picIcon,
        BlackLabel("lblTitle", 1080, 240, 3885, 480, "Kelvarn Ondamar", false),
        Placed("lblVersion", ControlKind::label, 1050, 780, 3885, 225),
        BlackLabel("lblDescription", 1050, 1125, 3885, 1170,
                   "Muchas gracias por usar este programa. Para más información, ayuda, trucos "
                   "y más visite " +
                       MakerWebAddress() + ".",
                   true),
        // Grey above, white one step lower and to the right and over it: an etched rule.
        Line1(1, 90, 2445, 5654, 1, Colour::Of(128, 128, 128)),
        Line1(0, 105, 2460, 5654, 2, Colour::Of(255, 255, 255)),
        lblDisclaimer,
        cmdOK,
        Button("cmdSysInfo", 4260, 3075, 1245, 345, "&System Info...", 1, "Información del sistema",
               "Abre la herramienta de información del sistema"),
    };
    return design;
}

frmAbout::frmAbout(Runtime& runtime, Window* owner, SysInfoSeams seams)
    : runtime_(runtime), seams_(seams) {
    // Needs runtime_ set first. Handing out *this here relies on Load being raised at the first
    // showing, not during creation.
    window_ = runtime_.Services().CreateWindow(frmAboutDesign(), *this, owner);
}

frmAbout::~frmAbout() = default;

void frmAbout::Show() { window_->Show(); }

bool frmAbout::IsOpen() const { return window_->IsOpen(); }

void frmAbout::Load() {
    window_->SetCaption({"lblVersion"}, "Versión " + std::to_string(kVersionMajor) + "." +
                                            std::to_string(kVersionMinor));
}

void frmAbout::Click(std::string_view control, int /*index*/) {
    if (control == "cmdOK") {
        // Close raises no Unload, and the frmAbout object stays, with IsOpen then telling that the
        // window is gone.
        window_->Close();
    } else if (control == "cmdSysInfo") {
        cmdSysInfo_Click();
    }
}

void frmAbout::cmdSysInfo_Click() {
    // The callback captures this, and passing window_ as owner keeps the message box modal over
    // the about window.
    StartSysInfo(seams_.registry, seams_.files, seams_.programs, [this](const std::string& text) {
        runtime_.Notice(window_.get(), text, "", MessageBoxKind::ok);
    });
}
