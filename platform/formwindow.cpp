#include "formwindow.h"

#include <algorithm>
#include <utility>

#include "fontstandins.h"
#include "formgeometry.h"
#include "formservices.h"

namespace {

bool IsOption(const ControlDesign& design) { return design.kind == ControlKind::optionButton; }

bool HasCheck(ControlKind kind) {
    return kind == ControlKind::checkBox || kind == ControlKind::optionButton;
}

// Whether the control shows a caption whose face a stand-in may have to condense.
bool ShowsCaptionLine(const ControlDesign& design) {
    switch (design.kind) {
        case ControlKind::label:
            return !design.fitText;  // a fitted label grows instead
        case ControlKind::commandButton:
        case ControlKind::checkBox:
        case ControlKind::optionButton:
            return true;
        default:
            return false;
    }
}

// The letters of every line of a wrapped text within the height, the last line's descenders
// allowed to touch its edge, as the designs' two-line captions have them.
int LineBudget(const TextExtent& line, int height) {
    if (line.lineHeight <= 0 || height < line.ascent) return 1;
    return 1 + (height - line.ascent) / line.lineHeight;
}

}  // namespace

std::string_view ListRowText(std::string_view item) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < item.size(); ++at) {
        // A byte that starts a character; the continuation bytes of UTF-8 are 10xxxxxx.
        if ((static_cast<unsigned char>(item[at]) & 0xC0) == 0x80) continue;
        if (characters++ == kListRowCharacters) return item.substr(0, at);
    }
    return item;
}

FormWindow::FormWindow(FormServices& services, const WindowDesign& design, WindowEvents& events,
                       FormWindow* owner)
    : services_(services), model_(design), events_(events), owner_(owner) {
    stretch_.assign(model_.Count(), 0);
    backend_ = services_.MakeBackend(*this, owner);
    services_.Add(this);
    Build();
}

FormWindow::~FormWindow() {
    alive_.reset();
    services_.Remove(this);
    // The backend goes with its window and takes its controls off the screen.
    backend_.reset();
}

void FormWindow::Build() {
    for (std::size_t i = 0; i < model_.Count(); ++i) backend_->MakeControl(i);
    backend_->MakeMenus();
    Layout();
    backend_->Built();
}

void FormWindow::Layout() {
    const Dpi dpi = backend_->ScreenDpi();
    const WindowDesign& design = model_.Design();
    backend_->SetClientSize(TwipsToPixels(design.clientWidth, dpi.x),
                            TwipsToPixels(design.clientHeight, dpi.y));
    std::fill(stretch_.begin(), stretch_.end(), 0);
    for (std::size_t i = 0; i < model_.Count(); ++i) PlaceControl(i);
}

// --- What the window shows

ControlColours FormWindow::ColoursOf(std::optional<std::size_t> control) const {
    const WindowDesign& window = model_.Design();
    if (!control) {
        return {window.back.value_or(Colour::System(SystemColour::btnFace)),
                window.text.value_or(Colour::System(SystemColour::btnText))};
    }
    const ControlState& state = model_.At(*control);
    const ControlDesign& design = *state.design;
    const Colour text = design.text.value_or(KindText(design.kind));
    // A line is a strip of its colour.
    if (design.kind == ControlKind::line) return {text, text};
    if (state.back) return {*state.back, text};
    // An image has no ground of its own: what stands behind it shows through.
    if (design.kind == ControlKind::image) {
        return {ColoursOf(model_.ContainerOf(*control)).back, text};
    }
    return {KindBack(design.kind), text};
}

FontDesign FormWindow::FontOf(std::size_t control) const {
    return EffectiveFont(model_.At(control).design->font, model_.Design().font);
}

// A label wraps where its design asks; a check box's caption always may take more lines, as
// its design's two-line captions do; any other caption stands on one line.
bool FormWindow::Wraps(std::size_t control) const {
    const ControlDesign& design = *model_.At(control).design;
    if (design.kind == ControlKind::label) return design.wordWrap;
    return design.kind == ControlKind::checkBox;
}

Box FormWindow::PlaceOf(std::size_t control) const {
    const Dpi dpi = backend_->ScreenDpi();
    const ControlState& state = model_.At(control);
    const ControlDesign& design = *state.design;
    const Box designed = PixelBox(DesignedBox(design), dpi);
    if (design.kind == ControlKind::line) {
        // Its width is in pixels at 96 DPI, and grows with the screen as every size in twips
        // does.
        constexpr int kTwipsPerPixelAt96 = kTwipsPerInch / 96;
        const int across = std::max(design.lineWidth, 1) * kTwipsPerPixelAt96;
        const Box wide = PixelBox({design.left, design.top, across, across}, dpi);
        return LineStrip(designed.left, designed.top, designed.left + designed.width,
                         designed.top + designed.height,
                         design.height == 0 ? wide.height : wide.width);
    }
    if (design.kind == ControlKind::image && !design.stretch) {
        // An image that is not stretched takes its picture's natural size.
        if (const std::optional<Box> picture = backend_->PictureSize(control)) {
            return {designed.left, designed.top, picture->width, picture->height};
        }
        return designed;
    }
    if (!design.fitText) return designed;
    // Measured afresh in its own font; the places were drawn with fonts the system may lack.
    const Box area = backend_->TextArea(control, designed);
    const bool wraps = Wraps(control);
    const TextExtent text =
        backend_->MeasureText(FontOf(control), 100, state.caption, wraps ? area.width : 0);
    return FitToText(designed, design.alignment, text.width + designed.width - area.width,
                     text.lines * text.lineHeight + designed.height - area.height);
}

// A caption in a face drawn by a stand-in is condensed just as far as its place needs, and no
// further: one that fits keeps the face's own width.
int FormWindow::StretchFor(std::size_t control, const Box& place) const {
    const ControlState& state = model_.At(control);
    if (!ShowsCaptionLine(*state.design) || state.caption.empty()) return 100;
    const FontDesign font = FontOf(control);
    if (backend_->FaceInstalled(font.face)) return 100;
    const Box area = backend_->TextArea(control, place);
    const TextExtent line = backend_->MeasureText(font, 100, state.caption, 0);
    const bool wraps = Wraps(control);
    const int lines = wraps ? LineBudget(line, area.height) : 1;
    const auto fitsAt = [&](int stretch) {
        if (!wraps)
            return backend_->MeasureText(font, stretch, state.caption, 0).width <= area.width;
        const TextExtent wrapped = backend_->MeasureText(font, stretch, state.caption, area.width);
        return wrapped.width <= area.width && wrapped.lines <= lines;
    };
    if (fitsAt(100)) return 100;
    return CondensedStretch(line.width, lines * area.width, fitsAt);
}

void FormWindow::PlaceControl(std::size_t control) {
    const Box place = PlaceOf(control);
    FitFont(control, place);
    backend_->SetPlace(control, place);
}

void FormWindow::FitFont(std::size_t control, const Box& place) {
    const int stretch = StretchFor(control, place);
    if (stretch == stretch_[control]) return;
    stretch_[control] = stretch;
    backend_->SetFont(control, FontOf(control), stretch);
}

// --- Showing, loading and closing

bool FormWindow::TakesInput() const { return services_.InputReaches(*this); }

bool FormWindow::Raise(const std::function<void(WindowEvents&)>& event) {
    if (services_.IsEnding()) return true;
    const std::weak_ptr<void> alive = alive_;
    event(events_);
    return !alive.expired();
}

void FormWindow::LoadOnce() {
    if (model_.TakeLoad()) Raise([](WindowEvents& e) { e.Load(); });
}

void FormWindow::Show() { ShowAs(false); }

void FormWindow::ShowAs(bool modal) {
    if (services_.IsEnding() || closed_) return;
    if (shown_) {
        backend_->BringToFront();
        return;
    }
    const std::weak_ptr<void> alive = alive_;
    LoadOnce();
    // Load may have closed the window, deleted it, or ended the program.
    if (alive.expired() || services_.IsEnding() || closed_) return;
    shown_ = true;
    backend_->Show(modal);
    // The first stop as the window stands after its Load, whatever the toolkit chose.
    backend_->Focus(model_.FirstFocus());
}

void FormWindow::ShowModal() {
    if (services_.IsEnding() || closed_) return;
    if (shown_) {
        backend_->BringToFront();
        return;
    }
    const std::weak_ptr<void> alive = alive_;
    services_.PushModal(this);
    ShowAs(true);
    if (!alive.expired() && IsOpen()) backend_->RunModal();
    if (alive.expired()) return;
    services_.PopModal(this);
    // The keyboard goes back to the owner, as it does on Windows.
    if (owner_ && owner_->IsOpen() && !services_.IsEnding()) owner_->backend_->BringToFront();
}

void FormWindow::Close() {
    if (closed_) return;
    closed_ = true;
    // The others are let go first, so that the keyboard can pass to them.
    services_.PopModal(this);
    backend_->Close();
}

void FormWindow::Hold(bool on) {
    const bool was = holds_ > 0;
    holds_ += on ? 1 : -1;
    if ((holds_ > 0) != was) backend_->Hold(holds_ > 0);
}

// --- What the window's code sets and reads

void FormWindow::SetTitle(std::string_view title) {
    model_.SetTitle(title);
    backend_->SetTitle(title);
}

void FormWindow::SetCaption(ControlRef ref, std::string_view caption) {
    const std::size_t control = model_.IndexOf(ref);
    ControlState& state = model_.At(control);
    if (state.caption == caption) return;
    state.caption = caption;
    backend_->SetCaption(control, caption);
    if (state.design->fitText) {
        backend_->SetPlace(control, PlaceOf(control));
    } else {
        FitFont(control, PlaceOf(control));
    }
}

std::string FormWindow::Caption(ControlRef ref) const { return model_.Find(ref).caption; }

void FormWindow::SetBackColour(ControlRef ref, const Colour& colour) {
    const std::size_t control = model_.IndexOf(ref);
    model_.At(control).back = colour;
    backend_->SetColours(control, ColoursOf(control));
    // Images that stand in it show its new ground.
    for (std::size_t i = 0; i < model_.Count(); ++i) {
        if (model_.ContainerOf(i) == control && model_.At(i).design->kind == ControlKind::image) {
            backend_->SetColours(i, ColoursOf(i));
        }
    }
}

void FormWindow::KeepFocusReachable(std::size_t changed) {
    const std::optional<std::size_t> focused = backend_->Focused();
    if (!focused) return;
    bool inside = false;
    for (std::optional<std::size_t> at = *focused; at; at = model_.ContainerOf(*at)) {
        inside = inside || *at == changed;
    }
    if (!inside || model_.Usable(*focused)) return;
    backend_->Focus(model_.NextTabStop(*focused, true));
}

// A frame's state reaches every control that stands in it, however deep.
void FormWindow::ShowState(std::size_t changed) {
    for (std::size_t i = changed; i < model_.Count(); ++i) {
        bool inside = false;
        for (std::optional<std::size_t> at = i; at; at = model_.ContainerOf(*at)) {
            inside = inside || *at == changed;
        }
        if (!inside) continue;
        backend_->SetShown(i, model_.ShownOnScreen(i));
        backend_->SetEnabled(i, model_.EnabledOnScreen(i));
    }
}

void FormWindow::SetState(ControlRef ref, bool ControlState::*state, bool on) {
    const std::size_t control = model_.IndexOf(ref);
    if (model_.At(control).*state == on) return;
    model_.At(control).*state = on;
    if (!on) KeepFocusReachable(control);
    ShowState(control);
}

void FormWindow::SetEnabled(ControlRef ref, bool on) { SetState(ref, &ControlState::enabled, on); }

bool FormWindow::IsEnabled(ControlRef ref) const { return model_.Find(ref).enabled; }

void FormWindow::SetVisible(ControlRef ref, bool on) { SetState(ref, &ControlState::visible, on); }

bool FormWindow::IsVisible(ControlRef ref) const { return model_.Find(ref).visible; }

void FormWindow::ShowOptionValues() {
    for (std::size_t i = 0; i < model_.Count(); ++i) {
        if (IsOption(*model_.At(i).design)) backend_->SetChecked(i, model_.At(i).value != 0);
    }
}

void FormWindow::SetValue(ControlRef ref, int value) {
    const std::size_t control = model_.IndexOf(ref);
    ControlState& state = model_.At(control);
    switch (state.design->kind) {
        case ControlKind::optionButton:
            if (value == 0) {
                state.value = 0;
                backend_->SetChecked(control, false);
                return;
            }
            // Turned on by the program as by the user: its Click comes when it was off.
            if (model_.TurnOptionOn(control)) {
                ShowOptionValues();
                RaiseClick(control);
            }
            return;
        case ControlKind::checkBox:
            model_.SetCheckValue(control, value);
            backend_->SetChecked(control, state.value != 0);
            return;
        default:
            state.value = value;
            return;
    }
}

int FormWindow::Value(ControlRef ref) const { return model_.Find(ref).value; }

void FormWindow::SetListItems(ControlRef ref, std::vector<std::string> items) {
    backend_->SetListItems(model_.IndexOf(ref), std::move(items));
}

// Readers hear of it only when what they would hear has changed.
void FormWindow::SetAccessibleDescription(ControlRef ref, std::string_view text) {
    const std::size_t control = model_.IndexOf(ref);
    const std::string before = model_.At(control).accessibleDescription;
    model_.SetAccessibleDescription(control, text);
    const std::string& after = model_.At(control).accessibleDescription;
    if (after != before) backend_->SetDescription(control, after);
}

void FormWindow::SetMenuVisible(std::string_view menu, bool on) {
    const std::size_t item = model_.MenuIndex(menu);
    if (model_.SetMenuShown(item, on)) backend_->SetMenuShown(item, on);
}

bool FormWindow::IsMenuVisible(std::string_view menu) const {
    return model_.IsMenuShown(model_.MenuIndex(menu));
}

// --- The user's input

void FormWindow::RaiseClick(std::size_t control) {
    const ControlDesign& design = *model_.At(control).design;
    Raise([&design](WindowEvents& e) { e.Click(design.name, design.index); });
}

void FormWindow::Clicked(std::size_t control) {
    if (!TakesInput() || !model_.Usable(control)) return;
    const ControlKind kind = model_.At(control).design->kind;
    if (HasCheck(kind)) {
        Checked(control, kind == ControlKind::optionButton || model_.At(control).value == 0);
        return;
    }
    if (kind == ControlKind::label || kind == ControlKind::commandButton) RaiseClick(control);
}

void FormWindow::Checked(std::size_t control, bool on) {
    ControlState& state = model_.At(control);
    if (!TakesInput() || !model_.Usable(control)) {
        // The toolkit turned it; the model did not.
        if (state.design->kind == ControlKind::optionButton) {
            ShowOptionValues();
        } else {
            backend_->SetChecked(control, state.value != 0);
        }
        return;
    }
    if (state.design->kind == ControlKind::checkBox) {
        model_.SetCheckValue(control, on ? 1 : 0);
        backend_->SetChecked(control, state.value != 0);
        return;
    }
    // An option the user presses is on, whatever it was: clicking the one that is on keeps it.
    const bool wasOff = model_.TurnOptionOn(control);
    ShowOptionValues();
    if (wasOff) RaiseClick(control);
}

void FormWindow::Typed(std::size_t control, std::string_view text) {
    ControlState& state = model_.At(control);
    if (text == state.caption) return;
    if (!TakesInput() || !model_.Usable(control)) {
        backend_->SetCaption(control, state.caption);
        return;
    }
    state.caption = text;
}

void FormWindow::MenuChosen(std::size_t menu) {
    // A function key reaches a hidden item too; the user could not have chosen it.
    if (!TakesInput() || !model_.MenuReachable(menu)) return;
    const std::string name = model_.Design().menus[menu].name;
    Raise([&name](WindowEvents& e) { e.MenuClick(name); });
}

bool FormWindow::CloseAsked() {
    if (services_.IsEnding() || closed_) return true;
    if (!TakesInput()) return false;
    if (!Raise([](WindowEvents& e) { e.Unload(); })) return true;
    Close();
    return true;
}

// The characters a key types that the preview hears: the printable ones, and Backspace, Tab
// (with Shift too), Enter and Escape; not those of Ctrl with a letter.
bool FormWindow::KeyTyped(int character) {
    if (!TakesInput()) return true;
    if (!model_.Design().keyPreview) return false;
    const bool heard = character == 8 || character == 9 || character == 13 || character == 27 ||
                       (character >= 32 && character != 127);
    if (!heard) return false;
    if (!Raise([character](WindowEvents& e) { e.KeyPress(character); })) return true;
    return !IsOpen() || services_.IsEnding();
}

bool FormWindow::DialogKey(bool enter) {
    if (!TakesInput()) return true;
    const std::optional<std::size_t> button =
        enter ? model_.EnterTarget(backend_->Focused()) : model_.EscapeTarget();
    if (!button) return false;
    RaiseClick(*button);
    return true;
}

namespace {

// The character after a single ampersand, lower-cased; "&&" writes an ampersand itself.
bool MarksKey(std::string_view caption, int character) {
    const auto lower = [](int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    for (std::size_t at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != '&') continue;
        if (caption[at + 1] == '&') {
            ++at;
            continue;
        }
        return lower(static_cast<unsigned char>(caption[at + 1])) == lower(character);
    }
    return false;
}

}  // namespace

bool FormWindow::AccessKey(int character) {
    if (!TakesInput()) return false;
    for (std::size_t i = 0; i < model_.Count(); ++i) {
        const ControlState& state = model_.At(i);
        const ControlKind kind = state.design->kind;
        const bool pressable = kind == ControlKind::commandButton || HasCheck(kind);
        if (!pressable || !model_.Usable(i) || !MarksKey(state.caption, character)) continue;
        Clicked(i);
        return true;
    }
    return false;
}

void FormWindow::TabKey(bool forward) {
    if (!TakesInput()) return;
    if (const auto next = model_.NextTabStop(backend_->Focused(), forward)) backend_->Focus(next);
}

bool FormWindow::ArrowKey(std::size_t option, bool forward) {
    if (!TakesInput() || !IsOption(*model_.At(option).design)) return false;
    const std::optional<std::size_t> next = model_.NextOption(option, forward);
    if (!next) return false;
    backend_->Focus(next);
    Checked(*next, true);
    return true;
}

bool FormWindow::ReaderMayPress(std::size_t control) const {
    return model_.At(control).design->pressable && TakesInput() && model_.Usable(control);
}

void FormWindow::ReaderPressed(std::size_t control) {
    if (ReaderMayPress(control)) RaiseClick(control);
}

std::optional<std::size_t> FormWindow::FocusOnReturn(std::optional<std::size_t> last) const {
    if (last && model_.Usable(*last)) return last;
    return model_.FirstFocus();
}
