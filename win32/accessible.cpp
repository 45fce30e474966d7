#include "accessible.h"

// The identifiers are defined here rather than taken from oleacc's import library, so that
// only ole32 is imported.
#include <initguid.h>
// initguid.h first
#include <oleacc.h>

#include <string>

namespace win32 {

AccessibleNames::AccessibleNames() {
    m_com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (!m_com) return;
    void* service = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, &service)))
        m_service = static_cast<IAccPropServices*>(service);
}

AccessibleNames::~AccessibleNames() {
    clear();
    if (m_service) m_service->Release();
    if (m_com) CoUninitialize();
}

void AccessibleNames::set(HWND control, std::wstring_view name) {
    if (!m_service || !control) return;
    const std::wstring text(name);
    if (SUCCEEDED(m_service->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                            PROPID_ACC_NAME, text.c_str())))
        m_named.push_back(control);
}

void AccessibleNames::clear() {
    if (m_service)
        for (HWND control : m_named) {
            MSAAPROPID name = PROPID_ACC_NAME;
            m_service->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                      &name, 1);
        }
    m_named.clear();
}

}  // namespace win32
