#include "NativeButton.h"

#include "NativeForm.h"

namespace native {

namespace {

bool IsArrow(WPARAM key) {
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

} // namespace

Button::Button(Form& form, const char* name, const TBounds& bounds) : Control(form, name, bounds) {
    Subclass(Create(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON));
}

void Button::SetCaption(const std::string& caption) {
    SetWindowTextW(Handle(), WideOf(caption).c_str());
}

void Button::Command(WORD code) {
    if (code == BN_CLICKED) {
        Click();
    }
}

void Button::ClearEvents() {
    onClick = nullptr;
}

void Button::Click() {
    if (onClick) {
        onClick();
    }
}

// The dialog keys would take Enter to the form and the arrows to the next
// control of the group; the button handles both itself.
LRESULT Button::Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE: {
        // Null when the system asks in general and not about one message.
        const auto* keyMessage = reinterpret_cast<const MSG*>(lParam);
        if (keyMessage != nullptr && keyMessage->message == WM_KEYDOWN &&
            keyMessage->wParam == VK_RETURN) {
            return DLGC_WANTMESSAGE;
        }
        return Default(window, message, wParam, lParam) | DLGC_WANTARROWS;
    }
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            Click();
            return 0;
        }
        if (IsArrow(wParam)) {
            const bool previous = wParam == VK_LEFT || wParam == VK_UP;
            // The search wraps around, so Right on the last tab stop goes to the first.
            SetFocus(GetNextDlgTabItem(form_.Handle(), window, previous));
            return 0;
        }
        break;
    // The Enter press handled above still yields this character, which stops here.
    case WM_CHAR:
        if (wParam == L'\r') {
            return 0;
        }
        break;
    case WM_SETFOCUS:
        form_.ControlFocused(window);
        break;
    default:
        break;
    }
    return Default(window, message, wParam, lParam);
}

} // namespace native
