#include "NativeSpinEdit.h"

#include "AccessibleDescription.h"
#include "NativeForm.h"
#include "internal/FocusCorrection.h"
#include "internal/TypedText.h"

#include <commctrl.h>
#include <cwchar>
#include <string>
#include <windowsx.h>

namespace native {

namespace {

constexpr UINT_PTR kRepeatTimer = 0x5350; // apart from the up-down's own timers
constexpr int kUpDownWidth = 17;          // at 96 pixels per inch

std::u16string DecimalSeparator() {
    wchar_t separator[8] = L".";
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    return {separator, separator + wcslen(separator)};
}

} // namespace

SpinEdit::SpinEdit(Form& form, const char* name, const TBounds& bounds) : Edit(form, name, bounds) {
    upDown_ =
        CheckedWindow(CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                      form.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr),
                      UPDOWN_CLASSW);
    // A position away from both ends, so that the control never draws a
    // button as disabled; the field keeps it there (Form answers UDN_DELTAPOS).
    SendMessageW(upDown_, UDM_SETRANGE32, static_cast<WPARAM>(-100), 100);
    SendMessageW(upDown_, UDM_SETPOS32, 0, 0);
    Subclass(upDown_);
}

std::int32_t SpinEdit::Value() const {
    return SpinValueOf(Text(), range_);
}

void SpinEdit::SetValue(std::int64_t value) {
    SetText(SpinTextOf(value, range_));
}

void SpinEdit::CorrectValue() {
    SetValue(Value());
}

bool SpinEdit::Owns(HWND window) const {
    return window == Handle() || window == upDown_;
}

void SpinEdit::AppendWindows(std::vector<HWND>& windows) const {
    windows.push_back(Handle());
    windows.push_back(upDown_);
}

void SpinEdit::Place(const Placement& placement) {
    const RECT extent = Extent(placement);
    const int upDownWidth = Scaled(kUpDownWidth, placement.dpi);
    const int height = extent.bottom - extent.top;
    const int editWidth = extent.right - extent.left - upDownWidth;
    SetWindowPos(Handle(), nullptr, extent.left, extent.top, editWidth, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(upDown_, nullptr, extent.left + editWidth, extent.top, upDownWidth, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The up-down stands after the field's text area, away from the label.
void SpinEdit::NameParts(const std::wstring& name) {
    SetAccessibleName(upDown_, name);
}

bool SpinEdit::Refuses(wchar_t typed) const {
    return SpinRefuses(std::u16string(1, static_cast<char16_t>(typed)), DecimalSeparator());
}

bool SpinEdit::KeyDown(WPARAM key) {
    if (key == VK_UP || key == VK_DOWN) {
        StepBy(key == VK_UP ? 1 : -1);
        return true;
    }
    return false;
}

// The dialog keys would swallow Enter; here it reaches the filter, which
// refuses it with a beep.
LRESULT SpinEdit::DialogCode(HWND window, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (message != nullptr && message->message == WM_KEYDOWN && message->wParam == VK_RETURN) {
        return DLGC_WANTMESSAGE;
    }
    return Edit::DialogCode(window, wParam, lParam);
}

// The focus has already moved when this arrives: the correction waits until
// the new control holds it (Form::PostCorrection).
void SpinEdit::FocusLeft(HWND next) {
    Release();
    const bool staysInWindow =
        next != nullptr && next != Handle() && GetAncestor(next, GA_ROOT) == form_.Handle();
    if (CorrectsOnFocusLoss(staysInWindow, Value(), range_)) {
        form_.PostCorrection(*this);
    }
}

LRESULT SpinEdit::Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == upDown_) {
        return UpDownMessage(window, message, wParam, lParam);
    }
    return Edit::Message(window, message, wParam, lParam);
}

// The control still gets the mouse messages, to draw its pressed button and
// hold the capture; its own steps never change the text.
LRESULT SpinEdit::UpDownMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (pressed_ == Button::None && ButtonAt(lParam) != Button::None) {
            if (GetFocus() != Handle()) {
                SetFocus(Handle());
            }
            Press(ButtonAt(lParam));
        }
        break;
    case WM_MOUSEMOVE:
        if (pressed_ != Button::None) {
            pointerOnPressed_ = ButtonAt(lParam) == pressed_;
        }
        break;
    case WM_LBUTTONUP:
        if (pressed_ != Button::None) {
            const Button button = pressed_;
            const bool onPressed = ButtonAt(lParam) == button;
            Release();
            if (onPressed) {
                Step(button);
            }
        }
        break;
    case WM_TIMER:
        if (wParam == kRepeatTimer) {
            Repeat();
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        Release();
        break;
    default:
        break;
    }
    return Default(window, message, wParam, lParam);
}

SpinEdit::Button SpinEdit::ButtonAt(LPARAM position) const {
    RECT client;
    GetClientRect(upDown_, &client);
    const POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    if (!PtInRect(&client, point)) {
        return Button::None;
    }
    return point.y < (client.top + client.bottom) / 2 ? Button::Up : Button::Down;
}

void SpinEdit::StepBy(int steps) {
    SetValue(SteppedValue(Value(), steps, increment_));
}

void SpinEdit::Step(Button button) {
    StepBy(button == Button::Up ? 1 : -1);
}

void SpinEdit::Press(Button button) {
    pressed_ = button;
    pointerOnPressed_ = true;
    pressedAt_ = GetTickCount64();
    heldRepeat_ = {};
    SetTimer(upDown_, kRepeatTimer, static_cast<UINT>(MsUntilNextStep(0)), nullptr);
}

// Each step falls due by the time since the press; steps missed while the
// pointer was off the button, or by a late timer, are not made up.
void SpinEdit::Repeat() {
    if (pressed_ == Button::None) {
        return;
    }
    const auto held = static_cast<int>(GetTickCount64() - pressedAt_);
    if (heldRepeat_.StepFallsDue(held) && pointerOnPressed_) {
        Step(pressed_);
    }
    SetTimer(upDown_, kRepeatTimer, static_cast<UINT>(MsUntilNextStep(held)), nullptr);
}

void SpinEdit::Release() {
    if (pressed_ == Button::None) {
        return;
    }
    KillTimer(upDown_, kRepeatTimer);
    pressed_ = Button::None;
}

} // namespace native
