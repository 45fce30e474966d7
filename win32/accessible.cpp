/*
 * Gives windows an accessible name, description, role, checked state and focusability that screen
 * readers hear in place of the system's own answers. setaccessible keeps a heap copy of the facts
 * as a window property and, on its first call for a window, subclasses the window with annotating,
 * keeping the old procedure in a process-wide map. annotating answers a client-area WM_GETOBJECT
 * by wrapping the system's standard object in Annotated, which reads the facts again at each query
 * and forwards everything else. At WM_NCDESTROY the old procedure comes back and the facts are
 * freed. Later setaccessible calls overwrite the facts and raise change events.
 */
#include "accessible.h"

// The interface identifiers are defined here rather than taken from an import library; oleacc
// itself is loaded when first needed, so that the program imports only what every Windows has.
#include <initguid.h>
// initguid.h first
#include <oleacc.h>

#include <memory>
#include <unordered_map>

namespace win32 {

namespace {

// The property under which each annotated window holds the pointer to its heap-allocated facts;
// setaccessible sets it, and annotating removes it and frees the facts.
constexpr wchar_t kFactsProperty[] = L"VirtualTuvik.AccessibleFacts";

// The procedure each annotated window had before, kept in the program rather than as a window
// property: every message of such a window (the dot screen's paint on each tick) looks it up,
// and a property is asked of the window server.
std::unordered_map<HWND, WNDPROC>& previousprocedures() {
    // Built on first use and keyed by window; an entry lasts from the first setaccessible call
    // until WM_NCDESTROY erases it.
    static std::unordered_map<HWND, WNDPROC> procedures;
    return procedures;
}

using CreateStd = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using FromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);

// Either pointer stays null when the library or the function is missing, and annotating then
// leaves WM_GETOBJECT to the window's previous procedure.
struct Oleacc {
    CreateStd createstd = nullptr;
    FromObject fromobject = nullptr;
};

const Oleacc& oleacc() {
    // The lambda runs once, on the first call; the library is never freed, so the function
    // pointers stay valid for the rest of the process.
    static const Oleacc loaded = [] {
        Oleacc o;
        if (HMODULE dll = LoadLibraryW(L"oleacc.dll")) {
            o.createstd = reinterpret_cast<CreateStd>(
                reinterpret_cast<void*>(GetProcAddress(dll, "CreateStdAccessibleObject")));
            o.fromobject = reinterpret_cast<FromObject>(
                reinterpret_cast<void*>(GetProcAddress(dll, "LresultFromObject")));
        }
        return o;
    }();
    return loaded;
}

// Null when setaccessible was never called for the window, or after WM_NCDESTROY has removed the
// property.
const AccessibleFacts* factsof(HWND window) {
    return static_cast<const AccessibleFacts*>(GetPropW(window, kFactsProperty));
}

// The facts describe only the object itself, so a query that names a child id gets the system's
// answer.
bool isself(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's object for a window's client area, with the window's facts in place of its own.
// The facts are read at every call, so that a screen reader holding the object hears what
// holds now; once the window is gone the system's object answers alone.
class Annotated final : public IAccessible {
  public:
    // Takes over the caller's reference to inner, which the destructor releases; the count starts
    // at one for the creator.
    Annotated(HWND window, IAccessible* inner) : m_window(window), m_inner(inner) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        // Only these three interfaces are answered by the wrapper; any other goes to the inner
        // object and returns its pointer, so queries through that interface do not see the facts.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // Children to enumerate and the window behind the object come from the system's.
        return m_inner->QueryInterface(iid, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = InterlockedDecrement(&m_references);
        // The destructor is private, so the object is deleted only here, when the last reference
        // goes.
        if (left == 0) delete this;
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
        return m_inner->GetTypeInfoCount(n);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override {
        return m_inner->GetTypeInfo(i, l, t);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l,
                                            DISPID* d) override {
        return m_inner->GetIDsOfNames(r, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v,
                                     EXCEPINFO* e, UINT* a) override {
        return m_inner->Invoke(d, r, l, f, p, v, e, a);
    }

    // IAccessible: the facts
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const AccessibleFacts* f = facts(child);
        // An empty name counts as unset and leaves the system's name, as does a query for a child
        // or for a window that no longer exists.
        if (!f || f->name.empty()) return m_inner->get_accName(child, name);
        if (!name) return E_POINTER;
        *name = SysAllocString(f->name.c_str());
        // SysAllocString returns null when memory runs out.
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        const AccessibleFacts* f = facts(child);
        if (!f || f->description.empty()) return m_inner->get_accDescription(child, text);
        if (!text) return E_POINTER;
        *text = SysAllocString(f->description.c_str());
        return *text ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        const AccessibleFacts* f = facts(child);
        // A role of zero counts as no role given.
        if (!f || !f->role) return m_inner->get_accRole(child, role);
        if (!role) return E_POINTER;
        VariantInit(role);
        role->vt = VT_I4;
        role->lVal = f->role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        // The system's state is fetched first and the facts only adjust its bits; a failed call or
        // a non-integer answer passes through unchanged.
        const HRESULT result = m_inner->get_accState(child, state);
        const AccessibleFacts* f = facts(child);
        if (!f || FAILED(result) || !state || state->vt != VT_I4) return result;
        if (f->checkable) {
            // Clears checked and pressed from the system's answer before setting checked from the
            // facts; for example, a system state of pressed and focusable with checked true
            // becomes checked and focusable.
            state->lVal &= ~static_cast<LONG>(STATE_SYSTEM_CHECKED | STATE_SYSTEM_PRESSED);
            if (f->checked) state->lVal |= STATE_SYSTEM_CHECKED;
        }
        // Focusable is only ever added, never removed.
        if (f->focusable) state->lVal |= STATE_SYSTEM_FOCUSABLE;
        return result;
    }

    // IAccessible: the system's
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override {
        return m_inner->get_accParent(p);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override {
        return m_inner->get_accChildCount(n);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** d) override {
        return m_inner->get_accChild(c, d);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT c, BSTR* v) override {
        return m_inner->get_accValue(c, v);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* h) override {
        return m_inner->get_accHelp(c, h);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, long* t) override {
        return m_inner->get_accHelpTopic(f, c, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* k) override {
        return m_inner->get_accKeyboardShortcut(c, k);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* c) override { return m_inner->get_accFocus(c); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* c) override {
        return m_inner->get_accSelection(c);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* a) override {
        return m_inner->get_accDefaultAction(c, a);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT c) override {
        return m_inner->accSelect(f, c);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* l, long* t, long* w, long* h, VARIANT c) override {
        return m_inner->accLocation(l, t, w, h, c);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long n, VARIANT s, VARIANT* e) override {
        return m_inner->accNavigate(n, s, e);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* c) override {
        return m_inner->accHitTest(x, y, c);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override {
        return m_inner->accDoDefaultAction(c);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR n) override {
        return m_inner->put_accName(c, n);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR v) override {
        return m_inner->put_accValue(c, v);
    }

  private:
    // Reached only through Release; it gives back the reference to the system's object.
    ~Annotated() { m_inner->Release(); }

    const AccessibleFacts* facts(const VARIANT& child) const {
        // The IsWindow check keeps GetPropW off a handle that has been destroyed while a client
        // still holds the object.
        return isself(child) && IsWindow(m_window) ? factsof(m_window) : nullptr;
    }

    HWND m_window;
    IAccessible* m_inner;
    // The creator's reference; annotating drops it once LresultFromObject has taken its own.
    LONG m_references = 1;
};

// The subclass procedure; a window missing from the map falls back to DefWindowProcW.
LRESULT CALLBACK annotating(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const auto found = previousprocedures().find(window);
    const WNDPROC previous = found != previousprocedures().end() ? found->second : DefWindowProcW;
    // The cast compares lparam as a 32-bit object id, so a sign-extended value still matches
    // OBJID_CLIENT.
    if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == OBJID_CLIENT &&
        oleacc().createstd && oleacc().fromobject) {
        void* inner = nullptr;
        // Each request gets a new wrapper; if the system's object cannot be made, the message goes
        // on to the previous procedure.
        if (SUCCEEDED(oleacc().createstd(window, OBJID_CLIENT, IID_IAccessible, &inner))) {
            auto* object = new Annotated(window, static_cast<IAccessible*>(inner));
            // LresultFromObject keeps a reference for the client, so the wrapper lives as long as
            // the client holds it after the Release below.
            const LRESULT result = oleacc().fromobject(IID_IAccessible, wparam, object);
            object->Release();
            return result;
        }
    }
    // The window's last message: the old procedure is restored and the map entry and facts are
    // freed, and the message itself still reaches the old procedure below.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        previousprocedures().erase(window);
        delete static_cast<AccessibleFacts*>(RemovePropW(window, kFactsProperty));
    }
    return CallWindowProcW(previous, window, message, wparam, lparam);
}

}  // namespace

// Success is recorded so that the destructor calls CoUninitialize only to balance an
// initialisation that succeeded; S_FALSE, for a thread already initialised, counts as success and
// is balanced too.
ComApartment::ComApartment()
    : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
    if (m_initialised) CoUninitialize();
}

void setaccessible(HWND window, const AccessibleFacts& facts) {
    // A null window is ignored, so nothing is stored for it.
    if (!window) return;
    auto* held = static_cast<AccessibleFacts*>(GetPropW(window, kFactsProperty));
    if (!held) {
        auto fresh = std::make_unique<AccessibleFacts>(facts);
        // The window's own procedure is known before the first message can reach ours.
        const LONG_PTR previous = GetWindowLongPtrW(window, GWLP_WNDPROC);
        // If the property cannot be set, the unique_ptr frees the copy and the window is not
        // subclassed.
        if (!SetPropW(window, kFactsProperty, fresh.get())) return;
        // Ownership passes to the window property; annotating deletes the facts at WM_NCDESTROY.
        fresh.release();
        // The map entry is written before the procedure is swapped, so annotating finds it on the
        // very first message.
        previousprocedures()[window] = reinterpret_cast<WNDPROC>(previous);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&annotating));
        // The first call for a window raises no change events.
        return;
    }
    // These are compared before the overwrite; only a change of name or checked state raises an
    // event, and other changes show at the next query.
    const bool renamed = held->name != facts.name;
    const bool restated = held->checked != facts.checked;
    *held = facts;
    // The events go out after the facts are replaced, so a screen reader that asks at once hears
    // the new values.
    if (renamed) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
    if (restated) NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace win32
