#include "accessible.h"

#include "readerlibrary.h"

namespace {

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

void SetLong(VARIANT* variant, long value) {
    variant->vt = VT_I4;
    variant->lVal = value;
}

}  // namespace

Accessible::Accessible(ReaderAnswers* answers, IAccessible* standard)
    : answers_(answers), standard_(standard) {
    if (standard_) standard_->AddRef();
}

Accessible::~Accessible() {
    if (standard_) standard_->Release();
}

void Accessible::Disconnect() {
    if (!connected_) return;
    connected_ = false;
    answers_ = nullptr;
    AddRef();  // the readers' references may all go inside the call
    ::CoDisconnectObject(static_cast<IAccessible*>(this), 0);
    if (standard_) {
        standard_->Release();
        standard_ = nullptr;
    }
    Release();
}

HRESULT Accessible::QueryInterface(REFIID riid, void** object) {
    if (!object) return E_POINTER;
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) ||
        riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG Accessible::AddRef() { return static_cast<ULONG>(::InterlockedIncrement(&references_)); }

ULONG Accessible::Release() {
    const LONG left = ::InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// Readers use the interface's own calls; nothing here is reached by name.
HRESULT Accessible::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}
HRESULT Accessible::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT Accessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT Accessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

ReaderAnswers* Accessible::Own(const VARIANT& child) const {
    return connected_ && IsSelf(child) ? answers_ : nullptr;
}

HRESULT Accessible::Text(const VARIANT& child,
                         std::optional<std::wstring> (ReaderAnswers::*own)() const,
                         HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT, BSTR*),
                         BSTR* text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    if (!connected_) return RPC_E_DISCONNECTED;
    if (ReaderAnswers* answers = Own(child)) {
        if (const std::optional<std::wstring> answer = (answers->*own)()) {
            if (answer->empty()) return S_FALSE;
            *text = ReaderLibrary::Loaded().String(*answer);
            return *text ? S_OK : E_OUTOFMEMORY;
        }
    }
    if (!standard_) return DISP_E_MEMBERNOTFOUND;
    return (standard_->*standard)(child, text);
}

HRESULT Accessible::get_accName(VARIANT child, BSTR* name) {
    return Text(child, &ReaderAnswers::Name, &IAccessible::get_accName, name);
}

HRESULT Accessible::get_accValue(VARIANT child, BSTR* value) {
    return Text(child, &ReaderAnswers::Value, &IAccessible::get_accValue, value);
}

HRESULT Accessible::get_accDescription(VARIANT child, BSTR* description) {
    return Text(child, &ReaderAnswers::Description, &IAccessible::get_accDescription, description);
}

HRESULT Accessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return Text(child, &ReaderAnswers::DefaultAction, &IAccessible::get_accDefaultAction, action);
}

HRESULT Accessible::Number(const VARIANT& child, std::optional<long> (ReaderAnswers::*own)() const,
                           HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT, VARIANT*),
                           VARIANT* number) {
    if (!number) return E_POINTER;
    number->vt = VT_EMPTY;
    if (!connected_) return RPC_E_DISCONNECTED;
    if (ReaderAnswers* answers = Own(child)) {
        if (const std::optional<long> answer = (answers->*own)()) {
            SetLong(number, *answer);
            return S_OK;
        }
    }
    return standard_ ? (standard_->*standard)(child, number) : DISP_E_MEMBERNOTFOUND;
}

HRESULT Accessible::get_accRole(VARIANT child, VARIANT* role) {
    return Number(child, &ReaderAnswers::Role, &IAccessible::get_accRole, role);
}

HRESULT Accessible::get_accState(VARIANT child, VARIANT* state) {
    return Number(child, &ReaderAnswers::State, &IAccessible::get_accState, state);
}

HRESULT Accessible::accDoDefaultAction(VARIANT child) {
    if (!connected_) return RPC_E_DISCONNECTED;
    if (ReaderAnswers* answers = Own(child)) {
        if (const std::optional<HRESULT> answer = answers->DoDefaultAction()) return *answer;
    }
    return standard_ ? standard_->accDoDefaultAction(child) : DISP_E_MEMBERNOTFOUND;
}

// The rest is the standard object's alone.

HRESULT Accessible::get_accParent(IDispatch** parent) {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!connected_) return RPC_E_DISCONNECTED;
    return standard_ ? standard_->get_accParent(parent) : S_FALSE;
}

HRESULT Accessible::get_accChildCount(LONG* count) {
    if (!count) return E_POINTER;
    *count = 0;
    if (!connected_) return RPC_E_DISCONNECTED;
    return standard_ ? standard_->get_accChildCount(count) : S_OK;
}

HRESULT Accessible::get_accChild(VARIANT child, IDispatch** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (!connected_) return RPC_E_DISCONNECTED;
    return standard_ ? standard_->get_accChild(child, object) : E_INVALIDARG;
}

HRESULT Accessible::get_accHelp(VARIANT child, BSTR* help) {
    if (!help) return E_POINTER;
    *help = nullptr;
    if (!connected_) return RPC_E_DISCONNECTED;
    return standard_ ? standard_->get_accHelp(child, help) : S_FALSE;
}

HRESULT Accessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
    if (!connected_) return RPC_E_DISCONNECTED;
    return standard_ ? standard_->get_accHelpTopic(file, child, topic) : DISP_E_MEMBERNOTFOUND;
}

HRESULT Accessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    if (!shortcut) return E_POINTER;
    *shortcut = nullptr;
    if (!connected_) return RPC_E_DISCONNECTED;
    return standard_ ? standard_->get_accKeyboardShortcut(child, shortcut) : S_FALSE;
}

HRESULT Accessible::get_accFocus(VARIANT* child) {
    if (!child) return E_POINTER;
    child->vt = VT_EMPTY;
    if (!connected_) return RPC_E_DISCONNECTED;
    return standard_ ? standard_->get_accFocus(child) : S_FALSE;
}

HRESULT Accessible::get_accSelection(VARIANT* children) {
    if (!children) return E_POINTER;
    children->vt = VT_EMPTY;
    if (!connected_) return RPC_E_DISCONNECTED;
    return standard_ ? standard_->get_accSelection(children) : S_FALSE;
}

HRESULT Accessible::accSelect(LONG flags, VARIANT child) {
    if (!connected_) return RPC_E_DISCONNECTED;
    return standard_ ? standard_->accSelect(flags, child) : DISP_E_MEMBERNOTFOUND;
}

HRESULT Accessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    if (!connected_) return RPC_E_DISCONNECTED;
    return standard_ ? standard_->accLocation(left, top, width, height, child)
                     : DISP_E_MEMBERNOTFOUND;
}

HRESULT Accessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    if (!end) return E_POINTER;
    end->vt = VT_EMPTY;
    if (!connected_) return RPC_E_DISCONNECTED;
    return standard_ ? standard_->accNavigate(direction, start, end) : S_FALSE;
}

HRESULT Accessible::accHitTest(LONG left, LONG top, VARIANT* child) {
    if (!child) return E_POINTER;
    child->vt = VT_EMPTY;
    if (!connected_) return RPC_E_DISCONNECTED;
    return standard_ ? standard_->accHitTest(left, top, child) : S_FALSE;
}

HRESULT Accessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT Accessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }
