#include "NativeEdit.h"

#include "NativeForm.h"
#include "internal/ArrivingText.h"
#include "internal/TypedText.h"

namespace native {

Edit::Edit(Form& form, const char* name, const TBounds& bounds) : Control(form, name, bounds) {
    const HWND window = Create(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE);
    // Without it the control stops at 32767 characters.
    SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
    Subclass(window);
}

std::string Edit::Text() const {
    return Win1252Of(WindowText(Handle()));
}

bool Edit::SetText(const std::string& text) {
    if (text == Text()) {
        return false;
    }
    writing_ = true;
    SetWindowTextW(Handle(), WideOf(text).c_str());
    writing_ = false;
    SendMessageW(Handle(), EM_SETSEL, 0, 0);
    SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
    return true;
}

bool Edit::Focused() const {
    return GetFocus() == Handle();
}

// The control reports every write, even one that leaves the text as it was.
void Edit::Command(WORD code) {
    if (code != EN_CHANGE) {
        return;
    }
    if (!realChange_(WindowText(Handle()))) {
        return;
    }
    if (!writing_) {
        TakeFocusForEdit();
    }
    if (onChange && !form_.Destroying()) {
        onChange();
    }
}

// A change that SetText did not make is the user's, even when it reaches the
// field without the focus (a write by assistive technology): the field takes
// the focus first, as a click would, so that the handler finds it focused.
void Edit::TakeFocusForEdit() {
    if (GetFocus() == Handle() || !IsWindowVisible(Handle())) {
        return;
    }
    if (GetForegroundWindow() != form_.Handle()) {
        SetForegroundWindow(form_.Handle());
    }
    clickFocus_ = true;
    SetFocus(Handle());
    clickFocus_ = false;
}

void Edit::ClearEvents() {
    onChange = nullptr;
}

LRESULT Edit::Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CHAR:
        return Typed(window, wParam, lParam);
    case WM_PASTE:
        if (PastedFirstLineOfLines()) {
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (KeyDown(wParam)) {
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return LeftPress(window, message, wParam, lParam);
    case WM_SETFOCUS:
        return FocusArrived(window, wParam, lParam);
    case WM_KILLFOCUS:
        FocusLeft(reinterpret_cast<HWND>(wParam));
        break;
    case WM_GETDLGCODE:
        return DialogCode(window, wParam, lParam);
    default:
        break;
    }
    return Default(window, message, wParam, lParam);
}

LRESULT Edit::DialogCode(HWND window, WPARAM wParam, LPARAM lParam) {
    return Default(window, WM_GETDLGCODE, wParam, lParam);
}

// Upper-cased here, not by ES_UPPERCASE, which would convert pasted text too.
LRESULT Edit::Typed(HWND window, WPARAM typed, LPARAM lParam) {
    auto c = static_cast<wchar_t>(typed);
    if (Refuses(c)) {
        MessageBeep(MB_OK);
        return 0;
    }
    if (charCase_ == ecUpperCase) {
        c = static_cast<wchar_t>(UpperCaseTyped(static_cast<char16_t>(c)));
    }
    return Default(window, WM_CHAR, c, lParam);
}

// A clipboard text of one line goes in by the control's own paste; of more
// lines, only its first line goes in, in place of the selection.
bool Edit::PastedFirstLineOfLines() {
    if (!OpenClipboard(Handle())) {
        return false;
    }
    std::u16string clip;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const char16_t*>(GlobalLock(data))) {
            clip = text;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    const std::u16string firstLine = FirstLine(clip);
    if (firstLine.size() == clip.size()) {
        return false;
    }
    const std::wstring wide(firstLine.begin(), firstLine.end());
    SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
    return true;
}

LRESULT Edit::LeftPress(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    clickFocus_ = GetFocus() != window;
    const LRESULT result = Default(window, message, wParam, lParam);
    clickFocus_ = false;
    return result;
}

// The whole text is selected unless a left click brings the focus or the
// window gives back the focus the field had when it was deactivated.
LRESULT Edit::FocusArrived(HWND window, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = Default(window, WM_SETFOCUS, wParam, lParam);
    if (!clickFocus_ && !form_.RestoringFocus()) {
        SendMessageW(window, EM_SETSEL, 0, -1);
    }
    form_.ControlFocused(window);
    return result;
}

} // namespace native
