#include "NativeControl.h"

#include "NativeForm.h"
#include "internal/Win1252.h"

#include <commctrl.h>

namespace native {

std::wstring WideOf(std::string_view win1252) {
    const std::u16string text = Utf16FromWin1252(win1252);
    return {text.begin(), text.end()};
}

std::string Win1252Of(std::wstring_view wide) {
    return Win1252FromUtf16(std::u16string(wide.begin(), wide.end()));
}

std::wstring WindowText(HWND window) {
    // One more for the terminating null. The reported length can exceed the real one, so the text
    // is cut to what was copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

Font MakeFont(const std::wstring& face, int height, int dpi) {
    // The sign survives the scaling: -12 at 144 dpi gives -18, still a character height.
    return Font(CreateFontW(Scaled(height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
}

int Scaled(int pixels, int dpi) {
    // MulDiv rounds to the nearest pixel: 15 at 120 dpi is 18.75 and gives 19.
    return MulDiv(pixels, dpi, USER_DEFAULT_SCREEN_DPI);
}

Control::Control(Form& form, const char* name, const TBounds& bounds)
    : form_(form), bounds_(bounds), name_(name) {}

void Control::AppendWindows(std::vector<HWND>& windows) const {
    windows.push_back(window_);
}

RECT Control::Extent(const Placement& placement) const {
    const int left = Scaled(bounds_.Left, placement.dpi) - placement.scrolled.x;
    const int top = Scaled(bounds_.Top, placement.dpi) - placement.scrolled.y;
    // Width and height are scaled on their own, so controls of equal size stay equal wherever they
    // stand. Left 100 and width 50 at 144 dpi, scrolled by 30, give 120 to 195.
    return {left, top, left + Scaled(bounds_.Width, placement.dpi),
            top + Scaled(bounds_.Height, placement.dpi)};
}

void Control::Place(const Placement& placement) {
    const RECT extent = Extent(placement);
    SetWindowPos(window_, nullptr, extent.left, extent.top, extent.right - extent.left,
                 extent.bottom - extent.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::SetFont(HFONT formFont, int /*dpi*/) {
    // The control only uses the font; the form owns it and must keep it alive.
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(formFont), TRUE);
}

HWND Control::Create(const wchar_t* windowClass, DWORD style, DWORD exStyle) {
    window_ = CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                              form_.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    return window_;
}

void Control::Subclass(HWND window) {
    // The window holds a bare pointer to the control, so the control must live until its window is
    // destroyed.
    SetWindowSubclass(window, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT Control::Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Default(window, message, wParam, lParam);
}

LRESULT Control::Default(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK Control::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR /*id*/, DWORD_PTR control) {
    // The last message a window gets: the subclass has to come off before the window is gone, and
    // Message never sees this one.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, SubclassProc, 0);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return reinterpret_cast<Control*>(control)->Message(window, message, wParam, lParam);
}

} // namespace native
