#pragma once
// What assistive technology reads of a window beyond what the system finds
// itself: its description (what the window is for), for a window that no
// label before it names its name, and for a window whose text the form reads
// already (its description) that it is not there to read. All go through the system's dynamic
// annotation of the window's accessible object; COM is started on the thread
// (native::Application::Initialize).

#include <string>
#include <windows.h>

namespace native {

void SetAccessibleDescription(HWND window, const std::wstring& description);
void SetAccessibleName(HWND window, const std::wstring& name);
void HideFromAccessibility(HWND window);
// Before the window goes: the system keeps its annotations until then.
void ClearAccessibleAnnotations(HWND window);

} // namespace native
