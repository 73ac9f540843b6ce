#include "AccessibleDescription.h"

// The annotation's GUIDs are defined here, where they are used.
#include <initguid.h>
#include <iterator>
#include <oleacc.h>
#include <wrl/client.h>

namespace native {

namespace {

using Microsoft::WRL::ComPtr;

// The annotation service, or null where the system has none.
ComPtr<IAccPropServices> AnnotationService() {
    ComPtr<IAccPropServices> service;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices,
                                reinterpret_cast<void**>(service.GetAddressOf())))) {
        return nullptr;
    }
    return service;
}

void Annotate(HWND window, const MSAAPROPID& property, const std::wstring& text) {
    if (text.empty()) {
        return;
    }
    if (const ComPtr<IAccPropServices> service = AnnotationService()) {
        service->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                                text.c_str());
    }
}

} // namespace

void SetAccessibleDescription(HWND window, const std::wstring& description) {
    Annotate(window, PROPID_ACC_DESCRIPTION, description);
}

void SetAccessibleName(HWND window, const std::wstring& name) {
    Annotate(window, PROPID_ACC_NAME, name);
}

void HideFromAccessibility(HWND window) {
    if (const ComPtr<IAccPropServices> service = AnnotationService()) {
        VARIANT state{};
        state.vt = VT_I4;
        state.lVal = STATE_SYSTEM_INVISIBLE;
        service->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             PROPID_ACC_STATE, state);
    }
}

void ClearAccessibleAnnotations(HWND window) {
    if (const ComPtr<IAccPropServices> service = AnnotationService()) {
        const MSAAPROPID annotated[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_STATE};
        service->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, annotated,
                                static_cast<int>(std::size(annotated)));
    }
}

} // namespace native
