#include "Handles.h"

#include <cstdlib>
#include <string>

namespace native {

namespace {

// The system's message for an error code, "" when it has none.
std::wstring SystemMessage(DWORD error) {
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring text(message != nullptr ? message : L"", length);
    LocalFree(message);
    return text;
}

} // namespace

void EndForFailure(const wchar_t* what) {
    const DWORD error = GetLastError();
    std::wstring text = std::wstring(what) + L" fehlgeschlagen (Fehler " + std::to_wstring(error) +
                        L"): " + SystemMessage(error);
    MessageBoxW(nullptr, text.c_str(), nullptr, MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(EXIT_FAILURE);
}

HWND Checked(HWND window, const wchar_t* what) {
    if (window == nullptr) {
        EndForFailure(what);
    }
    return window;
}

} // namespace native
