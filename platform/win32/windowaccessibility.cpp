#include "windowaccessibility.h"

#include <commctrl.h>
#include <oleacc.h>

#include <optional>

#include "accessible.h"
#include "formwindow.h"
#include "readerlibrary.h"
#include "utf16.h"

// The annotation service of the system's accessibility library, by the ids it is published
// with; the cross headers declare no id for it.
__CRT_UUID_DECL(IAccPropServices, 0x6e26e776, 0x04f0, 0x495d, 0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e,
                0x31, 0x69)

namespace {

constexpr CLSID kAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
// The live setting of UI Automation, which its bridge reads from the annotations of a window.
constexpr GUID kLiveSetting = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long kLivePolite = 1;

// Setting and removing a subclass must name the same procedure and id, or the removal finds
// nothing.
constexpr UINT_PTR kSubclassId = 1;
// Posted to a control by a reader's press, so that its Click runs after the call returns.
constexpr UINT kPressMessage = WM_APP + 0x41;

// A window's object ids come sign-extended or not, depending on the sender.
bool IsObject(LPARAM lParam, LONG id) {
    // Only the low 32 bits count. OBJID_CLIENT is 0xFFFFFFFC; in 64 bits it may arrive as
    // 0x00000000FFFFFFFC or 0xFFFFFFFFFFFFFFFC, and both are cut to the same value.
    return static_cast<DWORD>(lParam) == static_cast<DWORD>(id);
}

}  // namespace

// The object handed to readers for one window or part of it, made when first asked for.
class ReaderObject : public ReaderAnswers {
public:
    ~ReaderObject() override { Disconnect(); }

    // The caller must have found the reader library first. The object is made once and kept for
    // later requests; the result is what WM_GETOBJECT has to return. If the standard object cannot
    // be made, a null one is passed on.
    LRESULT Answer(HWND window, LONG id, WPARAM wParam) {
        const ReaderLibrary& library = ReaderLibrary::Loaded();
        if (!object_) {
            IAccessible* standard = nullptr;
            library.createStdAccessibleObject(window, id, __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&standard));
            object_ = new Accessible(this, standard);
            if (standard) standard->Release();
        }
        return library.lresultFromObject(__uuidof(IAccessible), wParam,
                                         static_cast<IAccessible*>(object_));
    }

    // Clearing the pointer makes a second call harmless, which the destructor relies on after
    // ControlGone or WindowGone has already disconnected.
    void Disconnect() {
        if (!object_) return;
        object_->Disconnect();
        object_->Release();
        object_ = nullptr;
    }

private:
    Accessible* object_ = nullptr;
};

class NamedReader final : public ReaderObject {
public:
    NamedReader(std::wstring name, std::optional<long> role)
        : name_(std::move(name)), role_(role) {}
    std::optional<std::wstring> Name() const override { return name_; }
    std::optional<long> Role() const override { return role_; }

private:
    std::wstring name_;
    std::optional<long> role_;
};

class ControlReader final : public ReaderObject {
public:
    ControlReader(FormWindow& form, std::size_t index, HWND control)
        : form_(form),
          index_(index),
          design_(*form.Model().At(index).design),
          control_(control),
          name_(Wide(design_.accessibleName)) {}

    // An empty accessible name counts as none. A label then goes by its text as it stands when
    // asked, so it follows SetCaption.
    std::optional<std::wstring> Name() const override {
        if (!name_.empty()) return name_;
        if (IsLabel()) return WideWindowText(control_);
        return std::nullopt;
    }

    std::optional<std::wstring> Value() const override {
        if (design_.captionIsValue || design_.kind == ControlKind::textBox) {
            return WideWindowText(control_);
        }
        return std::nullopt;
    }

    std::optional<std::wstring> Description() const override {
        const std::string& description = form_.Model().At(index_).accessibleDescription;
        if (!description.empty()) return Wide(description);
        return std::nullopt;
    }

    std::optional<long> Role() const override {
        if (IsLabel()) return design_.pressable ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_STATICTEXT;
        if (design_.kind == ControlKind::image || design_.kind == ControlKind::pictureBox) {
            return ROLE_SYSTEM_GRAPHIC;
        }
        return std::nullopt;
    }

    // Given only for kinds that have a role here. A pressable label that is shown but disabled
    // yields just the unavailable flag; a plain label shown and enabled yields just read-only.
    std::optional<long> State() const override {
        if (Role() == std::nullopt) return std::nullopt;
        long state = 0;
        if (!::IsWindowVisible(control_)) state |= STATE_SYSTEM_INVISIBLE;
        if (!::IsWindowEnabled(control_)) state |= STATE_SYSTEM_UNAVAILABLE;
        if (!design_.pressable) state |= STATE_SYSTEM_READONLY;
        return state;
    }

    std::optional<std::wstring> DefaultAction() const override {
        if (design_.pressable) return L"Pulsar";
        // An empty text says outright that a plain label has no action, where nullopt would give
        // no answer.
        if (IsLabel()) return std::wstring();
        return std::nullopt;
    }

    std::optional<HRESULT> DoDefaultAction() override {
        if (!design_.pressable) {
            return IsLabel() ? std::optional(DISP_E_MEMBERNOTFOUND) : std::nullopt;
        }
        if (!form_.ReaderMayPress(index_)) return E_ACCESSDENIED;
        return ::PostMessageW(control_, kPressMessage, 0, 0) ? S_OK : E_FAIL;
    }

    // The press itself, back in the program's own loop; the window may have changed since,
    // and may be gone afterwards.
    void Press() { form_.ReaderPressed(index_); }

    const ControlDesign& Design() const { return design_; }
    // Marked as a live region with the annotation service, which must take the mark off.
    bool Annotated() const { return annotated_; }
    void SetAnnotated(bool on) { annotated_ = on; }

private:
    bool IsLabel() const { return design_.kind == ControlKind::label; }

    FormWindow& form_;
    std::size_t index_;
    const ControlDesign& design_;
    HWND control_;
    std::wstring name_;
    bool annotated_ = false;
};

WindowAccessibility::WindowAccessibility(FormWindow& form)
    : form_(form), design_(form.Model().Design()) {}

// The subclasses hold a pointer to this object, so they come off the controls before any reader is
// freed. ControlGone erases its entry, hence the loop that takes the first one until none is left.
// The annotation service is released last, because ControlGone still uses it.
WindowAccessibility::~WindowAccessibility() {
    for (auto& [control, reader] : controls_) {
        ::RemoveWindowSubclass(control, ControlSubclass, kSubclassId);
    }
    while (!controls_.empty()) ControlGone(controls_.begin()->first);
    if (window_) ::RemoveWindowSubclass(window_, WindowSubclass, kSubclassId);
    WindowGone();
    if (properties_) properties_->Release();
}

// A label too, so that readers hear its caption as it is written: the system's own object
// would leave out an ampersand as if it marked a key.
bool WindowAccessibility::Described(const ControlDesign& design) {
    return !design.accessibleName.empty() || !design.accessibleDescription.empty() ||
           design.captionIsValue || design.pressable || design.kind == ControlKind::label;
}

void WindowAccessibility::WindowMade(HWND window) {
    if (design_.accessibleName.empty() && design_.menuBarAccessibleName.empty()) return;
    window_ = window;
    if (!design_.accessibleName.empty()) {
        client_ = std::make_unique<NamedReader>(Wide(design_.accessibleName), std::nullopt);
        // Only without a caption: otherwise the window's title already names its frame.
        if (design_.caption.empty()) {
            frame_ = std::make_unique<NamedReader>(Wide(design_.accessibleName), std::nullopt);
        }
    }
    if (!design_.menuBarAccessibleName.empty()) {
        menuBar_ =
            std::make_unique<NamedReader>(Wide(design_.menuBarAccessibleName), ROLE_SYSTEM_MENUBAR);
    }
    ::SetWindowSubclass(window, WindowSubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void WindowAccessibility::ControlMade(std::size_t index, HWND control) {
    if (!control || !Described(*form_.Model().At(index).design)) return;
    controls_[control] = std::make_unique<ControlReader>(form_, index, control);
    ::SetWindowSubclass(control, ControlSubclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void WindowAccessibility::CaptionChanged(HWND control) {
    const auto found = controls_.find(control);
    if (found == controls_.end()) return;
    const ControlDesign& design = found->second->Design();
    // A caption that is the value announces a value change. Otherwise it is the name that changes,
    // but only where no fixed accessible name hides the caption. A live region is announced in
    // addition to either.
    if (design.captionIsValue) {
        ::NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    } else if (design.accessibleName.empty()) {
        ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    }
    if (design.liveRegion) {
        ::NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
    }
}

void WindowAccessibility::DescriptionChanged(HWND control) {
    if (controls_.find(control) == controls_.end()) return;
    ::NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CALLBACK WindowAccessibility::WindowSubclass(HWND window, UINT message, WPARAM wParam,
                                                     LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<WindowAccessibility*>(data);
    if (message == WM_GETOBJECT) {
        const LRESULT answer = self->OnWindowObject(window, wParam, lParam);
        // Zero means the request was not for one of our objects, and the default handling answers
        // it.
        if (answer != 0) return answer;
    } else if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(window, WindowSubclass, kSubclassId);
        self->WindowGone();
        // Cleared so that the destructor does not try to unhook a handle that no longer exists.
        self->window_ = nullptr;
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

LRESULT WindowAccessibility::OnWindowObject(HWND window, WPARAM wParam, LPARAM lParam) {
    if (!ReaderLibrary::Get()) return 0;
    MarkLiveRegions();
    if (IsObject(lParam, OBJID_CLIENT) && client_) {
        return client_->Answer(window, OBJID_CLIENT, wParam);
    }
    if (IsObject(lParam, OBJID_WINDOW) && frame_) {
        return frame_->Answer(window, OBJID_WINDOW, wParam);
    }
    // The menu bar is answered for only while the window has one.
    if (IsObject(lParam, OBJID_MENU) && menuBar_ && ::GetMenu(window)) {
        return menuBar_->Answer(window, OBJID_MENU, wParam);
    }
    return 0;
}

LRESULT CALLBACK WindowAccessibility::ControlSubclass(HWND control, UINT message, WPARAM wParam,
                                                      LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<WindowAccessibility*>(data);
    switch (message) {
        case WM_GETOBJECT:
            if (IsObject(lParam, OBJID_CLIENT) && ReaderLibrary::Get()) {
                self->MarkLiveRegions();
                // The entry exists as long as the subclass does: it is stored before the subclass
                // is set and erased after it is removed, so at() does not throw.
                return self->controls_.at(control)->Answer(control, OBJID_CLIENT, wParam);
            }
            break;
        case kPressMessage:
            self->controls_.at(control)->Press();  // may leave this window and self gone
            return 0;
        case WM_NCDESTROY:
            ::RemoveWindowSubclass(control, ControlSubclass, kSubclassId);
            self->ControlGone(control);
            break;
        default:
            break;
    }
    return ::DefSubclassProc(control, message, wParam, lParam);
}

void WindowAccessibility::ControlGone(HWND control) {
    const auto found = controls_.find(control);
    if (found == controls_.end()) return;
    // The mark is tied to the window handle, so it is cleared here while the handle is still
    // valid.
    if (found->second->Annotated() && properties_) {
        MSAAPROPID live = kLiveSetting;
        properties_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &live,
                                    1);
    }
    found->second->Disconnect();
    controls_.erase(found);
}

// The readers are disconnected but not freed; they stay until this object goes, so a second call
// does no harm.
void WindowAccessibility::WindowGone() {
    for (auto* reader : {client_.get(), menuBar_.get(), frame_.get()}) {
        if (reader) reader->Disconnect();
    }
}

// Once, when the first reader looks at the window: the status lines are marked as live
// regions, where the system keeps such marks (the annotation service may not be there at all).
void WindowAccessibility::MarkLiveRegions() {
    if (propertiesTried_) return;
    // Set before the attempt, so that a failure is not tried again at every request.
    propertiesTried_ = true;
    if (FAILED(::CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                  __uuidof(IAccPropServices),
                                  reinterpret_cast<void**>(&properties_)))) {
        properties_ = nullptr;
        return;
    }
    for (auto& [control, reader] : controls_) {
        if (!reader->Design().liveRegion) continue;
        VARIANT polite;
        polite.vt = VT_I4;
        polite.lVal = kLivePolite;
        // Only a mark that was really set is remembered, and ControlGone clears only those.
        reader->SetAnnotated(SUCCEEDED(properties_->SetHwndProp(
            control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSetting, polite)));
    }
}
