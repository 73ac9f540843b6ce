#include "Handles.h"

#include <cstdlib>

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
    // The system's messages end in a line break.
    text.erase(text.find_last_not_of(L" \r\n") + 1);
    return text;
}

} // namespace

void EndForFailure(DWORD error, const std::wstring& what) {
    const std::wstring text =
        what + L" (Fehler " + std::to_wstring(error) + L"): " + SystemMessage(error);
    MessageBoxW(nullptr, text.c_str(), nullptr, MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ExitProcess(EXIT_FAILURE);
}

ATOM CheckedClass(ATOM atom, const wchar_t* windowClass) {
    if (atom == 0) {
        // Read before anything else can set the thread's last error.
        const DWORD error = GetLastError();
        EndForFailure(error, L"Die Fensterklasse " + std::wstring(windowClass) +
                                 L" lie\u00DF sich nicht anmelden");
    }
    return atom;
}

HWND CheckedWindow(HWND window, const wchar_t* windowClass) {
    if (window == nullptr) {
        const DWORD error = GetLastError();
        EndForFailure(error, L"Ein Fenster der Klasse " + std::wstring(windowClass) +
                                 L" lie\u00DF sich nicht anlegen");
    }
    return window;
}

} // namespace native
