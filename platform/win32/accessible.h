#pragma once
// A screen reader's object for one window or control. The program decides what the system
// cannot know (a cell's name from its grid and place, its caption as its value, the words for
// its look, a label's press); the system's standard object for the window answers the rest
// (parent, navigation, location, a button's own role and action). Readers, perhaps in another
// process, may hold it after the control has gone: it then answers every call with an error.

#include "win32api.h"

#include <oleacc.h>

#include <optional>
#include <string>

// What the program decides of one object, for itself (not its children); nothing: the
// standard object's answer.
class ReaderAnswers {
public:
    virtual ~ReaderAnswers() = default;
    virtual std::optional<std::wstring> Name() const { return std::nullopt; }
    virtual std::optional<std::wstring> Value() const { return std::nullopt; }
    virtual std::optional<std::wstring> Description() const { return std::nullopt; }
    virtual std::optional<long> Role() const { return std::nullopt; }
    virtual std::optional<long> State() const { return std::nullopt; }
    // An empty text: it has none.
    virtual std::optional<std::wstring> DefaultAction() const { return std::nullopt; }
    // S_OK once the press is on its way, an error when it is refused.
    virtual std::optional<HRESULT> DoDefaultAction() { return std::nullopt; }
};

class Accessible final : public IAccessible {
public:
    // Holds a reference to standard, which may be null. Starts with one reference.
    Accessible(ReaderAnswers* answers, IAccessible* standard);
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    // From now on every call fails; readers in other processes are let go.
    void Disconnect();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    ~Accessible();
    // The program's answers for a call about the object itself; null when it is about a child
    // or the object is gone.
    ReaderAnswers* Own(const VARIANT& child) const;
    HRESULT Text(const VARIANT& child, std::optional<std::wstring> (ReaderAnswers::*own)() const,
                 HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT, BSTR*), BSTR* text);
    HRESULT Number(const VARIANT& child, std::optional<long> (ReaderAnswers::*own)() const,
                   HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT, VARIANT*),
                   VARIANT* number);

    LONG references_ = 1;
    ReaderAnswers* answers_;
    IAccessible* standard_;
    bool connected_ = true;
};
