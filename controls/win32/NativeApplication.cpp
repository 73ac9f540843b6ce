#include "NativeApplication.h"

#include "NativeForm.h"
#include "internal/ProgramName.h"

#include <commctrl.h>
#include <objbase.h>
#include <string>

namespace native {

namespace {

constexpr wchar_t kWindowClass[] = L"UmrechnenApplication";

// The system's lower case, by its Unicode tables.
std::u16string LowerCaseOf(std::u16string_view text) {
    std::wstring lower(text.begin(), text.end());
    CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return {lower.begin(), lower.end()};
}

std::wstring ProgramName() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    const std::u16string name =
        ProgramNameOf(std::u16string(path.begin(), path.end()), LowerCaseOf);
    return {name.begin(), name.end()};
}

// The form that the application window stands for: it gets the activation
// and the close request from the task bar.
Form* FormOf(HWND window) {
    // Null before AddForm has linked a form and again after that form is destroyed, so callers
    // test it.
    return reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

} // namespace

Application::~Application() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
    // Balances only a start that succeeded; COM already running on the thread counts as success
    // and needs its own CoUninitialize.
    if (comStarted_) {
        CoUninitialize();
    }
}

// COM for the forms' accessible descriptions (AccessibleDescription.h).
void Application::Initialize() {
    comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
    window_ = CreateWindowExW(0, kWindowClass, ProgramName().c_str(),
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void Application::AddForm(Form& form) {
    if (mainForm_ != nullptr) {
        return;
    }
    mainForm_ = &form;
    form.onDestroyed = [this] {
        // The owner outlives the form and still gets messages, so it must not keep the pointer.
        if (window_ != nullptr) {
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        }
        PostQuitMessage(0);
    };
    if (window_ == nullptr) {
        return;
    }
    // On a top-level window this index sets the owner, not a parent.
    SetWindowLongPtrW(form.Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(window_));
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&form));
    // The owner shows the form's own icon handles; the form still destroys them.
    for (const int size : {ICON_BIG, ICON_SMALL}) {
        const LRESULT icon = SendMessageW(form.Handle(), WM_GETICON, static_cast<WPARAM>(size), 0);
        SendMessageW(window_, WM_SETICON, static_cast<WPARAM>(size), icon);
    }
}

int Application::Run() {
    if (window_ != nullptr) {
        ShowWindow(window_, SW_SHOWNOACTIVATE);
    }
    mainForm_->Show();
    MSG message{};
    // Ends on WM_QUIT, which gives 0, and on an error, which gives -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (root != nullptr && IsDialogMessageW(root, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

LRESULT CALLBACK Application::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Form* form = FormOf(window);
    switch (message) {
    case WM_ACTIVATE:
        // The high word is nonzero while the owner is minimized; then, or while the form is
        // hidden, the default handling applies.
        if (form != nullptr && LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 &&
            IsWindowVisible(form->Handle())) {
            SetActiveWindow(form->Handle());
            return 0;
        }
        break;
    case WM_CLOSE:
        if (form != nullptr) {
            form->Close();
        }
        // The default handling would destroy the owner here, ahead of the form's own closing.
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace native
