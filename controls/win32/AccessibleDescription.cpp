#include "AccessibleDescription.h"

// The annotation's GUIDs are defined here, where they are used.
#include <initguid.h>
#include <oleacc.h>

namespace native {

namespace {

// The annotation service, or null where the system has none; released by
// the caller.
IAccPropServices* AnnotationService() {
    IAccPropServices* service = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&service)))) {
        return nullptr;
    }
    return service;
}

} // namespace

void SetAccessibleDescription(HWND window, const std::wstring& description) {
    if (description.empty()) {
        return;
    }
    if (IAccPropServices* service = AnnotationService()) {
        service->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                PROPID_ACC_DESCRIPTION, description.c_str());
        service->Release();
    }
}

void ClearAccessibleDescription(HWND window) {
    if (IAccPropServices* service = AnnotationService()) {
        MSAAPROPID description = PROPID_ACC_DESCRIPTION;
        service->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                &description, 1);
        service->Release();
    }
}

} // namespace native
