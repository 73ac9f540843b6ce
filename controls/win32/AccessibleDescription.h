#pragma once
// The description of a window that assistive technology reads (what the
// window is for), through the system's dynamic annotation of its accessible
// object; COM is started on the thread (native::Application::Initialize).

#include <string>
#include <windows.h>

namespace native {

void SetAccessibleDescription(HWND window, const std::wstring& description);
// Before the window goes: the system keeps the annotation until then.
void ClearAccessibleDescription(HWND window);

} // namespace native
