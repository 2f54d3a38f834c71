#include "fakeservices.h"

#include <algorithm>
#include <stdexcept>

#include "fontstandins.h"

namespace {

constexpr int kCharacterWidth = 7;
constexpr int kLineHeight = 13;
constexpr int kAscent = 10;

template <typename T>
void Forget(std::vector<T>& list, T item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

int WidthOf(std::size_t characters, int stretch) {
    return static_cast<int>(characters) * kCharacterWidth * stretch / 100;
}

}  // namespace

FakeScreen::FakeScreen(FormWindow& window, FakeServices& services)
    : window(window), model(window.Model()), services_(services) {
    controls.resize(model.Count());
}

void FakeScreen::MakeControl(std::size_t control) {
    const ControlState& state = model.At(control);
    Shown& shown = controls[control];
    shown.caption = state.caption;
    shown.shown = model.ShownOnScreen(control);
    shown.enabled = model.EnabledOnScreen(control);
    shown.checked = state.value != 0;
    shown.colours = window.ColoursOf(control);
    shown.description = state.accessibleDescription;
}

void FakeScreen::MakeMenus() {
    for (std::size_t i = 0; i < model.Design().menus.size(); ++i) {
        menus.push_back(model.IsMenuShown(i));
    }
}

bool FakeSystemHoldsFace(std::string_view face) {
    if (face == "Arial") return true;
    for (const std::string_view standIn : FindFontStandIns("Comic Sans MS")->standIns) {
        if (face == standIn) return true;
    }
    return false;
}

TextExtent FakeScreen::MeasureText(const FontDesign&, int stretch, std::string_view text,
                                   int wrapWidth) const {
    TextExtent extent{0, text.empty() ? 0 : 1, kLineHeight, kAscent};
    if (wrapWidth <= 0 || text.empty()) {
        extent.width = WidthOf(Characters(text), stretch);
        return extent;
    }
    // Word by word onto lines no wider than the wrap, as a toolkit wraps.
    int line = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t space = text.find(' ', at);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        const int word = WidthOf(Characters(text.substr(at, end - at)), stretch);
        const int joined = line == 0 ? word : line + WidthOf(1, stretch) + word;
        if (line > 0 && joined > wrapWidth) {
            ++extent.lines;
            line = word;
        } else {
            line = joined;
        }
        extent.width = std::max(extent.width, line);
        at = end + 1;
    }
    return extent;
}

Box FakeScreen::TextArea(std::size_t control, const Box& place) const {
    const int border = model.At(control).design->border ? 2 : 0;
    return {border, border, place.width - 2 * border, place.height - 2 * border};
}

void FakeScreen::SetPlace(std::size_t control, const Box& place) {
    controls[control].place = place;
}

void FakeScreen::SetFont(std::size_t control, const FontDesign& font, int stretch) {
    controls[control].font = font;
    controls[control].stretch = stretch;
}

void FakeScreen::SetColours(std::size_t control, const ControlColours& colours) {
    controls[control].colours = colours;
}

void FakeScreen::SetCaption(std::size_t control, std::string_view caption) {
    controls[control].caption = caption;
}

void FakeScreen::SetListItems(std::size_t control, ListItems items) {
    controls[control].items = std::move(items);
}

void FakeScreen::SetDescription(std::size_t control, std::string_view text) {
    controls[control].description = text;
}

void FakeScreen::Show(bool modal) {
    open = true;
    shownModal = shownModal || modal;
}

void FakeScreen::RunModal() {
    if (services_.whileModal) services_.whileModal(static_cast<FakeWindow&>(window));
}

bool FakeScreen::Reaches(std::size_t control) const {
    return open && !held && controls[control].shown && controls[control].enabled;
}

bool FakeScreen::MenuShown(std::size_t menu) const {
    const std::vector<MenuDesign>& designs = model.Design().menus;
    for (std::size_t at = menu;;) {
        if (!menus[at]) return false;
        if (designs[at].parent.empty()) return true;
        at = model.MenuIndex(designs[at].parent);
    }
}

FakeWindow::FakeWindow(FakeServices& services, const WindowDesign& design, WindowEvents& events,
                       Window* owner)
    : FakeWindowEvents(events),
      FormWindow(services, design, counting, dynamic_cast<FormWindow*>(owner)),
      screen_(static_cast<FakeScreen&>(Backend())) {}

std::size_t FakeWindow::IndexOf(std::string_view name, int index) const {
    return Model().IndexOf({name, index});
}

const FakeControl& FakeWindow::Control(std::string_view name, int index) const {
    return Model().Find({name, index});
}

const FakeScreen::Shown& FakeWindow::OnScreen(std::string_view name, int index) const {
    return screen_.controls[IndexOf(name, index)];
}

std::vector<std::string> FakeWindow::ListRows(std::string_view name) const {
    const ListItems& entries = ListEntries(name);
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < entries.size(); ++row) rows.push_back(ListRow(entries, row));
    return rows;
}

const ListItems& FakeWindow::ListEntries(std::string_view name) const {
    return OnScreen(name).items;
}

bool FakeWindow::UserClick(std::string_view name, int index) {
    const std::size_t control = IndexOf(name, index);
    if (!screen_.Reaches(control)) return false;
    // A click focuses what takes the focus.
    if (Model().At(control).design->tabIndex >= 0) screen_.focus = control;
    Clicked(control);
    return true;
}

bool FakeWindow::UserCheck(std::string_view name, bool on) {
    const std::size_t control = IndexOf(name, -1);
    if (!screen_.Reaches(control) || Model().At(control).design->kind != ControlKind::checkBox) {
        return false;
    }
    if (screen_.controls[control].checked != on) Clicked(control);
    return true;
}

bool FakeWindow::UserType(std::string_view name, std::string_view text) {
    const std::size_t control = IndexOf(name, -1);
    if (!screen_.Reaches(control) || Model().At(control).design->kind != ControlKind::textBox) {
        return false;
    }
    screen_.controls[control].caption = text;
    Typed(control, text);
    return true;
}

bool FakeWindow::UserMenu(std::string_view menu) { return Reachable() && MenuCommand(menu); }

bool FakeWindow::MenuCommand(std::string_view menu) {
    const std::size_t item = Model().MenuIndex(menu);
    if (!screen_.open || !screen_.MenuShown(item) || Model().Design().menus[item].separator) {
        return false;
    }
    MenuChosen(item);
    return true;
}

bool FakeWindow::UserKey(int key) {
    if (!Reachable()) return false;
    const std::weak_ptr<void> alive = Alive();
    if (KeyTyped(key) || alive.expired()) return true;
    if (key == 9) {
        TabKey(true);
    } else if (key == 13 || key == 27) {
        DialogKey(key == 13);
    } else if (key >= 32 && key < 127 && screen_.focus && screen_.Reaches(*screen_.focus) &&
               Model().At(*screen_.focus).design->kind == ControlKind::textBox) {
        // A character goes into the text box that has the focus.
        std::string& text = screen_.controls[*screen_.focus].caption;
        text += static_cast<char>(key);
        Typed(*screen_.focus, text);
    }
    return true;
}

bool FakeWindow::UserFocus(std::string_view name, int index) {
    const std::size_t control = IndexOf(name, index);
    if (!screen_.Reaches(control) || Model().At(control).design->tabIndex < 0) return false;
    screen_.focus = control;
    return true;
}

ControlRef FakeWindow::Focused() const {
    if (!screen_.focus) return {};
    const ControlDesign& design = *Model().At(*screen_.focus).design;
    return {design.name, design.index};
}

void FakeWindow::UserClose() {
    if (Reachable()) CloseAsked();
}

bool FakeWindow::ReaderPress(std::string_view name, int index) {
    const std::size_t control = IndexOf(name, index);
    if (!ReaderMayPress(control)) return false;
    ReaderPressed(control);
    return true;
}

FakeTimer::FakeTimer(FakeServices& services, int intervalMs, std::function<void()> onTimer)
    : services_(services), intervalMs_(intervalMs), onTimer_(std::move(onTimer)) {
    services_.timers_.push_back(this);
}

FakeTimer::~FakeTimer() { Forget(services_.timers_, this); }

std::unique_ptr<Window> FakeServices::CreateWindow(const WindowDesign& design, WindowEvents& events,
                                                   Window* owner) {
    return std::make_unique<FakeWindow>(*this, design, events, owner);
}

std::unique_ptr<FormBackend> FakeServices::MakeBackend(FormWindow& window, FormWindow*) {
    return std::make_unique<FakeScreen>(window, *this);
}

std::unique_ptr<TimerDevice> FakeServices::CreateTimer(int intervalMs,
                                                       std::function<void()> onTimer) {
    return std::make_unique<FakeTimer>(*this, intervalMs, std::move(onTimer));
}

MessageBoxResult FakeServices::RunMessageBox(FormWindow* owner, const MessageBoxRequest& request) {
    messages.push_back({owner, request});
    if (whileMessageOpen) whileMessageOpen(messages.back());
    const MessageBoxResult fallback = request.kind == MessageBoxKind::yesNoDefaultNo
                                          ? MessageBoxResult::no
                                          : MessageBoxResult::ok;
    if (answers.empty()) {
        if (request.kind != MessageBoxKind::yesNoDefaultNo) return fallback;
        ADD_FAILURE() << "no answer scripted for the box \"" << request.text << "\"";
        return fallback;
    }
    const MessageBoxResult answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> FakeServices::RunInputBox(FormWindow* owner,
                                                     const InputBoxRequest& request) {
    prompts.push_back({owner, request});
    if (whileInputOpen) whileInputOpen(prompts.back());
    if (inputs.empty()) {
        ADD_FAILURE() << "no answer scripted for the prompt \"" << request.prompt << "\"";
        return std::nullopt;
    }
    std::optional<std::string> answer = inputs.front();
    inputs.pop_front();
    return answer;
}

void FakeServices::PumpEvents() {
    ++pumps;
    if (onPump) onPump();
}

FakeWindow* FakeServices::Find(std::string_view windowName) const {
    return static_cast<FakeWindow*>(FormServices::Find(windowName));
}

FakeWindow& FakeServices::Get(std::string_view windowName) const {
    FakeWindow* window = Find(windowName);
    if (!window) throw std::out_of_range("no open window " + std::string(windowName));
    return *window;
}
