#pragma once
// A screen reader's side of the program's objects, as Windows readers use them: the object of
// a window asked for by its handle, its name, value, description, role, state and default
// action read, its press, and the news of changes taken by an out-of-context event hook, which
// delivers them through the hooking thread's messages. Shared by the tests in the program's
// process and the reader that runs beside the real program.

#include "win32api.h"

#include <oleacc.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "utf16.h"

namespace reader {

struct Release {
    void operator()(IAccessible* object) const { object->Release(); }
};
using Object = std::unique_ptr<IAccessible, Release>;

inline Object ObjectOf(HWND window, LONG id = OBJID_CLIENT) {
    IAccessible* object = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(id), __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return Object(object);
}

inline VARIANT Self() {
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// The text a call gives: nothing when it fails, empty when there is none.
template <typename Call>
std::optional<std::string> TextFrom(Call call) {
    BSTR text = nullptr;
    const HRESULT result = call(&text);
    if (FAILED(result)) return std::nullopt;
    std::string utf8 = text ? Utf8(std::wstring_view(text, ::SysStringLen(text))) : std::string();
    if (text) ::SysFreeString(text);
    return utf8;
}

inline std::optional<std::string> Name(IAccessible* object) {
    return TextFrom([object](BSTR* text) { return object->get_accName(Self(), text); });
}
inline std::optional<std::string> Value(IAccessible* object) {
    return TextFrom([object](BSTR* text) { return object->get_accValue(Self(), text); });
}
inline std::optional<std::string> Description(IAccessible* object) {
    return TextFrom([object](BSTR* text) { return object->get_accDescription(Self(), text); });
}
inline std::optional<std::string> DefaultAction(IAccessible* object) {
    return TextFrom([object](BSTR* text) { return object->get_accDefaultAction(Self(), text); });
}

inline std::optional<long> Role(IAccessible* object) {
    VARIANT role;
    ::VariantInit(&role);
    if (FAILED(object->get_accRole(Self(), &role)) || role.vt != VT_I4) return std::nullopt;
    return role.lVal;
}

inline std::optional<long> State(IAccessible* object) {
    VARIANT state;
    ::VariantInit(&state);
    if (FAILED(object->get_accState(Self(), &state)) || state.vt != VT_I4) return std::nullopt;
    return state.lVal;
}

inline HRESULT Press(IAccessible* object) { return object->accDoDefaultAction(Self()); }

struct Event {
    DWORD event;
    HWND window;
    std::string value;  // for a value's news, read as it came, when asked to
};

// The name, description, value and live-region news of OBJID_CLIENT objects of one process,
// from the hook's making to its end. One at a time.
class EventRecorder {
public:
    explicit EventRecorder(DWORD process, bool readValues = false) : readValues_(readValues) {
        Current() = this;
        hook_ = ::SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                  Heard, process, 0, WINEVENT_OUTOFCONTEXT);
    }
    ~EventRecorder() {
        if (hook_) ::UnhookWinEvent(hook_);
        Current() = nullptr;
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    bool Hooked() const { return hook_ != nullptr; }
    std::vector<Event> heard;

    int Count(DWORD event, HWND window) const { return CountSince(0, event, window); }
    int CountSince(std::size_t since, DWORD event, HWND window) const {
        int count = 0;
        for (std::size_t i = since; i < heard.size(); ++i) {
            count += heard[i].event == event && heard[i].window == window;
        }
        return count;
    }
    std::vector<std::string> ValuesSince(std::size_t since, HWND window) const {
        std::vector<std::string> values;
        for (std::size_t i = since; i < heard.size(); ++i) {
            if (heard[i].event == EVENT_OBJECT_VALUECHANGE && heard[i].window == window) {
                values.push_back(heard[i].value);
            }
        }
        return values;
    }

private:
    static EventRecorder*& Current() {
        static EventRecorder* current = nullptr;
        return current;
    }
    static void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                               DWORD, DWORD) {
        EventRecorder* self = Current();
        if (!self || object != OBJID_CLIENT || child != CHILDID_SELF) return;
        std::string value;
        if (self->readValues_ && event == EVENT_OBJECT_VALUECHANGE) {
            if (const Object source = ObjectOf(window)) value = Value(source.get()).value_or("");
        }
        self->heard.push_back({event, window, std::move(value)});
    }

    HWINEVENTHOOK hook_ = nullptr;
    bool readValues_;
};

}  // namespace reader
